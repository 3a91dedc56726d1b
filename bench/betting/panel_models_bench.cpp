// The betting panels' heaviest changes to the widget model, without any Qt widget: the single
// panna grid's 140 cell nodes replacing the previous grid, and a press of generate for the
// largest set (mera panna with every kind on: 220 numbers) with the frame after it, and one
// amount typed into that grid with every total recomputed. What the same grid costs on Qt
// widgets is desktop_qt_renderer_bench's.
//
//   build/release/bench/betting/betting_panel_models_bench
#include <benchmark/benchmark.h>

#include <filesystem>

#include "client/betting/bet_grid.h"
#include "client/betting/betting_layout.h"
#include "client/betting/digit_panel_layout.h"
#include "client/betting/get_number.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/panna_tables.h"
#include "platform/net/http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace {

// No server: these frames send nothing.
class NoNetwork : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback) override { return 0; }
  void Cancel(platform::RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return false; }
};

void BM_SinglePannaGridCellNodes(benchmark::State& bench) {
  platform::ui::Panel container("BetInputcontainer");
  for (auto _ : bench) {
    const std::vector<client::GridCell> cells =
        client::BuildGridCells(3, client::singlepanna, client::NumberWriting::kThreeDigits);
    client::ShowGridCells(container, client::GridColumns(3), cells);
    benchmark::DoNotOptimize(container.ChildCount());
  }
}
BENCHMARK(BM_SinglePannaGridCellNodes)->Unit(benchmark::kMicrosecond);

void BM_GenerateMeraPannaEveryKindOnThePanel(benchmark::State& bench) {
  NoNetwork http;
  platform::FrameLoop loop(http);
  platform::ManualClock clock(*platform::ParseIso8601("2026-05-01T10:00:00+05:30"));
  const std::filesystem::path prefs_file =
      std::filesystem::temp_directory_path() / "betting_panel_models_bench_prefs.json";
  platform::Prefs prefs(prefs_file);
  platform::ui::ScreenHost screens(loop);
  client::RunState state;
  client::AppContext context{loop, clock, prefs, screens, {}, state};
  client::DigitPanelWidgets digits;
  screens.Register("Lobby", [&](platform::ui::Screen& screen) {
    digits = client::BuildDigitPanel(screen);
    screen.Attach<client::GetNumber>(context, digits);
  });
  screens.Load("Lobby");
  state.betting.ANkNUmber = 8;
  state.betting.AddMarketbett = {31};
  digits.toggleDP->SetIsOn(true);
  digits.toggleTP->SetIsOn(true);
  digits.inputFieldPoint->SetText("10");
  auto& get_number = *screens.current()->FindComponent<client::GetNumber>();
  for (auto _ : bench) {
    get_number.GenerateRecords();
    // The next frame adds the second row and lets the replaced list's task end.
    loop.Tick(0.016);
    benchmark::DoNotOptimize(state.betting.FinalBettArray.size());
  }
  if (state.betting.FinalBettArray.size() != 220)
    bench.SkipWithError("expected 220 numbers");
  std::filesystem::remove(prefs_file);
}
BENCHMARK(BM_GenerateMeraPannaEveryKindOnThePanel)->Unit(benchmark::kMicrosecond);

// One amount typed into the single panna grid with the betting controller on the screen: the
// change event and the grid's total worked out again over all 120 fields.
void BM_AmountTypedOnSinglePannaGrid(benchmark::State& bench) {
  NoNetwork http;
  platform::FrameLoop loop(http);
  platform::ManualClock clock(*platform::ParseIso8601("2026-05-01T10:00:00+05:30"));
  const std::filesystem::path prefs_file =
      std::filesystem::temp_directory_path() / "betting_amount_bench_prefs.json";
  platform::Prefs prefs(prefs_file);
  platform::ui::ScreenHost screens(loop);
  client::RunState state;
  client::AppContext context{loop, clock, prefs, screens, {}, state};
  client::ManageBettingWidgets widgets;
  screens.Register("Lobby", [&](platform::ui::Screen& screen) {
    widgets.grid = client::BuildBettingGridPanel(screen);
    widgets.digits = client::BuildDigitPanel(screen);
    widgets.preview = client::BuildBetPreviewPanel(screen);
    screen.Attach<client::ManageBettingPanel>(context, widgets);
  });
  screens.Load("Lobby");
  state.SelectMarketl = 3;
  state.openclose = 1;
  screens.current()->FindComponent<client::ManageBettingPanel>()->getumber(3);
  platform::ui::TextField& amount = *widgets.grid.BetInputcontainer->TextFields().at(60);
  bool ten = false;
  for (auto _ : bench) {
    ten = !ten;
    amount.UserSet(ten ? "10" : "20");
    benchmark::DoNotOptimize(widgets.grid.TotalPoint1->text());
  }
  if (widgets.grid.TotalPoint1->text() != (ten ? "10" : "20"))
    bench.SkipWithError("the total did not follow the amount");
  std::filesystem::remove(prefs_file);
}
BENCHMARK(BM_AmountTypedOnSinglePannaGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
