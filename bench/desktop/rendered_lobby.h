// The Lobby as a person sees it, for the benchmarks of what a panel costs on screen: a
// client on a manual clock whose network never answers (nothing changes the tree between
// frames), signed in with a list of markets, market 1 entered for its open half, drawn by
// the Qt renderer into the shared phone viewport.
//
//   bench_support::RenderedLobby lobby(100);
//   lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(3);
//   lobby.Frame();
//
// Threads: the benchmark's main thread.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "desktop/qt_renderer.h"
#include "platform/net/http_client.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/screen.h"
#include "screens/client_app.h"

namespace bench_support {

// A network that never answers.
class SilentHttpClient : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback) override { return ++last_; }
  void Cancel(platform::RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return last_ > 0; }

 private:
  platform::RequestId last_ = 0;
};

class RenderedLobby {
 public:
  // `markets` markets, which are also the special range.
  explicit RenderedLobby(int markets);
  ~RenderedLobby();

  platform::ui::Screen& screen() { return *app->host().current(); }
  // The tick and the renderer's pass, as the window's frame timer runs them.
  void Render();
  // A whole frame: Render(), then what the window's event loop does before the next
  // tick: the posted events, layout and paint, and the deletion of dropped widgets.
  void Frame();

  std::unique_ptr<QWidget> viewport;  // first: it makes the application the rest needs
  std::filesystem::path dir;
  platform::ManualClock clock;
  SilentHttpClient http;
  std::unique_ptr<screens::ClientApp> app;
  std::unique_ptr<desktop::QtRenderer> renderer;
};

}  // namespace bench_support
