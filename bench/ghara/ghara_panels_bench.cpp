// The ghara game's heaviest frames drawn by the Qt renderer: the range panel built for a
// special range of 100 markets, and the ghara confirmation built for 50 links (the place
// button's checks, the lines and totals, the popup opened), each with the frame after it.
//
//   build/release/bench/ghara/ghara_panels_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/desktop/offscreen_qt.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/show_market_betting_panel.h"
#include "client/foundation/store_keys.h"
#include "client/ghara/betting_manager_ghara.h"
#include "client/ghara/ghara_betting.h"
#include "desktop/qt_renderer.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/list_container.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"
#include "screens/client_app.h"

namespace {

constexpr int kMarkets = 100;

// A network that never answers: nothing arrives to change the tree between frames.
class SilentHttpClient : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback) override {
    return ++last_;
  }
  void Cancel(platform::RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return last_ > 0; }

 private:
  platform::RequestId last_ = 0;
};

std::string HundredMarkets() {
  std::string body = "[";
  for (int id = 1; id <= kMarkets; ++id) {
    if (id > 1)
      body += ",";
    body += R"({"id":)" + std::to_string(id) + R"(,"marketname":"Market )" + std::to_string(id) +
            R"(","result":"","opentime":"23:00","closetime":"23:30"})";
  }
  return body + "]";
}

// The Lobby on the renderer, market 1 entered for its open half.
struct Lobby {
  Lobby()
      : viewport(bench_support::ShownPhoneViewport()),
        dir(std::filesystem::temp_directory_path() /
            ("matka-ghara-bench-" + std::to_string(getpid()))),
        clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30")) {
    std::filesystem::create_directories(dir);
    app = std::make_unique<screens::ClientApp>(
        client::ServiceUrls{"http://127.0.0.1:9/api/", "http://127.0.0.1:9/images/",
                            "https://wa.me/"},
        dir / "prefs.json", clock, http);
    app->Open();
    app->host().Load("Lobby");
    app->Tick(0);
    client::RunState& state = app->context().state;
    state.MarketsData = HundredMarkets();
    state.SelectMarketl = 1;
    state.openclose = 1;
    app->prefs().SetInt(client::keys::kStart, 1);
    app->prefs().SetInt(client::keys::kEnd, kMarkets);
    renderer = std::make_unique<desktop::QtRenderer>(*viewport);
  }
  ~Lobby() {
    renderer->Render(nullptr);
    renderer.reset();
    app.reset();
    std::filesystem::remove_all(dir);
  }
  platform::ui::Screen& screen() { return *app->host().current(); }
  void Frame() {
    app->Tick(1.0 / 60);
    renderer->Render(app->host().current());
  }

  std::unique_ptr<QWidget> viewport;  // first: it makes the application the rest needs
  std::filesystem::path dir;
  platform::ManualClock clock;
  SilentHttpClient http;
  std::unique_ptr<screens::ClientApp> app;
  std::unique_ptr<desktop::QtRenderer> renderer;
};

void BM_RangePanelForHundredMarkets(benchmark::State& bench) {
  Lobby lobby;
  lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(25);
  auto& pickers = *lobby.screen().FindComponent<client::ShowMarketBettingPanel>();
  auto* rows = lobby.screen().FindAs<platform::ui::ListContainer>("GharaBettingInpuContrainer1");
  lobby.Frame();
  for (auto _ : bench) {
    pickers.ShowMarket3();
    lobby.Frame();
  }
  if (rows == nullptr || rows->RowCount() != kMarkets)
    bench.SkipWithError("expected one row per market of the range");
}
BENCHMARK(BM_RangePanelForHundredMarkets)->Unit(benchmark::kMicrosecond);

// The same rows built on the widget model alone, without the frame: the controller's share.
void BM_RangeRowsOnTheModelForHundredMarkets(benchmark::State& bench) {
  Lobby lobby;
  lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(25);
  auto& pickers = *lobby.screen().FindComponent<client::ShowMarketBettingPanel>();
  for (auto _ : bench)
    pickers.ShowMarket3();
}
BENCHMARK(BM_RangeRowsOnTheModelForHundredMarkets)->Unit(benchmark::kMicrosecond);

void BM_GharaConfirmationWithFiftyLinks(benchmark::State& bench) {
  Lobby lobby;
  platform::ui::Screen& screen = lobby.screen();
  screen.FindComponent<client::ManageBettingPanel>()->getumber(11);
  screen.FindAs<platform::ui::TextField>("Input1")->UserSet("1");
  screen.FindAs<platform::ui::TextField>("Input2")->UserSet("2");
  auto& manager = *screen.FindComponent<client::BettingManagerGhara>();
  for (int market = 2; market <= 50; ++market)
    manager.GetMarketIdD(market);
  auto& added = *screen.FindAs<platform::ui::ListContainer>("GharaBettingInpuContrainer");
  for (std::size_t k = 0; k < added.RowCount(); ++k)
    added.Row(k)->TextFields()[0]->UserSet("3");
  screen.FindAs<platform::ui::TextField>("GharaBetting.AmountInput")->UserSet("10");
  auto& ghara = *screen.FindComponent<client::GharaBetting>();
  lobby.Frame();
  for (auto _ : bench) {
    ghara.StartBetPlace();
    lobby.Frame();
  }
  if (ghara.DataSave().size() != 50)
    bench.SkipWithError("expected 50 links");
}
BENCHMARK(BM_GharaConfirmationWithFiftyLinks)->Unit(benchmark::kMicrosecond);

}  // namespace
