/*
 * Fills a lobby by hand, since no reply will arrive, and drives it frame by frame. The constructor
 * loads the screen before writing the markets into its state; Render() ticks, then draws, and
 * Frame() adds layout and paint.
 */
#include "bench/desktop/rendered_lobby.h"

#include <unistd.h>

#include <string>

#include "bench/desktop/offscreen_qt.h"
#include "client/foundation/store_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"

namespace bench_support {

namespace {

// Ids run from 1 to `markets`: 2 gives two objects with one comma between, 0 gives "[]".
std::string MarketList(int markets) {
  std::string body = "[";
  for (int id = 1; id <= markets; ++id) {
    if (id > 1)
      body += ",";
    body += R"({"id":)" + std::to_string(id) + R"(,"marketname":"Market )" + std::to_string(id) +
            R"(","result":"","opentime":"23:00","closetime":"23:30"})";
  }
  return body + "]";
}

}  // namespace

// The directory is named by process id, so lobbies alive together in one process would share it.
RenderedLobby::RenderedLobby(int markets)
    : viewport(ShownPhoneViewport()),
      dir(std::filesystem::temp_directory_path() / ("matka-lobby-bench-" + std::to_string(getpid()))),
      clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30")) {
  std::filesystem::create_directories(dir);
  app = std::make_unique<screens::ClientApp>(
      client::ServiceUrls{"http://127.0.0.1:9/api/", "http://127.0.0.1:9/images/", "https://wa.me/"},
      dir / "prefs.json", clock, http);
  app->Open();
  app->host().Load("Lobby");
  app->Tick(0);
  client::RunState& state = app->context().state;
  state.MarketsData = MarketList(markets);
  state.SelectMarketl = 1;
  state.openclose = 1;
  app->prefs().SetInt(client::keys::kStart, 1);
  app->prefs().SetInt(client::keys::kEnd, markets);
  renderer = std::make_unique<desktop::QtRenderer>(*viewport);
}

RenderedLobby::~RenderedLobby() {
  renderer->Render(nullptr);
  renderer.reset();
  // Reset here because members outlive the destructor's body, and the app was given a prefs file
  // in the directory removed next.
  app.reset();
  std::filesystem::remove_all(dir);
}

void RenderedLobby::Render() {
  app->Tick(1.0 / 60);
  renderer->Render(app->host().current());
}

void RenderedLobby::Frame() {
  Render();
  LayOutAndPaint(*renderer);
}

}  // namespace bench_support
