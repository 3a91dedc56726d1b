// Drawing a page of 100 withdrawal requests: the rows replaced on the model (as a page
// change does), the renderer bringing its widgets up to date, and the viewport laid out
// and painted.
//
//   build/release/bench/payments/payments_history_draw_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <filesystem>

#include "bench/payments/history_reply.h"
#include "client/foundation/app_context.h"
#include "client/payments/payment_history.h"
#include "client/payments/withdrawal_layout.h"
#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/json/decode.h"
#include "platform/net/http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

namespace {

// No server: the page is shown from a reply already decoded.
class NoNetwork : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback) override { return 0; }
  void Cancel(platform::RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return false; }
};

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "payments_history_draw_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BM_DrawHundredRowHistoryPage(benchmark::State& state) {
  desktop::ApplyTheme(Qt());
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("matka-history-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    NoNetwork http;
    platform::FrameLoop loop(http);
    platform::ManualClock clock(*platform::ParseIso8601("2026-05-01T10:00:00+05:30"));
    platform::Prefs prefs(dir / "prefs.json");
    platform::ui::ScreenHost screens(loop);
    client::RunState run_state;
    client::AppContext context{loop, clock, prefs, screens, {}, run_state};
    client::WithdrawalWidgets widgets;
    screens.Register("Lobby", [&](platform::ui::Screen& screen) {
      widgets = client::BuildWithdrawalPanel(screen);
      widgets.WithdrawalPanel->SetActive(true);
      screen.Attach<client::Withdrawlarecords>(context, widgets.list);
    });
    screens.Load("Lobby");
    auto& history = *screens.current()->FindComponent<client::Withdrawlarecords>();
    const auto page =
        platform::json::Decode<client::DepositeResponse>(bench_payments::HistoryReply(100));
    QWidget viewport;
    viewport.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
    viewport.show();
    desktop::QtRenderer renderer(viewport);
    for (auto _ : state) {
      history.MarketShow(page.value().Depositehistory);
      renderer.Render(screens.current());
      benchmark::DoNotOptimize(renderer.Grab().constBits());
      // The replaced rows' widgets go as they would at the end of a frame of the event loop.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (widgets.list.container->RowCount() != 100)
      state.SkipWithError("expected 100 rows");
    renderer.Render(nullptr);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawHundredRowHistoryPage)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
