// The ghara game's heaviest frames drawn by the Qt renderer: the range panel built for a
// special range of 100 markets, and the ghara confirmation built for 50 links (the place
// button's checks, the lines and totals, the popup opened). Each is measured twice: built
// (the controller and the renderer's pass, as the frame timer runs them), and built, laid
// out and painted (the whole frame, with what the event loop does before the next tick).
//
//   build/release/bench/ghara/ghara_panels_bench
#include <benchmark/benchmark.h>

#include "bench/desktop/rendered_lobby.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/show_market_betting_panel.h"
#include "client/ghara/betting_manager_ghara.h"
#include "client/ghara/ghara_betting.h"
#include "platform/ui/list_container.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"

namespace {

constexpr int kMarkets = 100;

using bench_support::RenderedLobby;

enum class Measured { kBuilt, kBuiltLaidOutAndPainted };

void RunFrame(RenderedLobby& lobby, Measured measured) {
  if (measured == Measured::kBuilt)
    lobby.Render();
  else
    lobby.Frame();
}

void RangePanelForHundredMarkets(benchmark::State& bench, Measured measured) {
  RenderedLobby lobby(kMarkets);
  lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(25);
  auto& pickers = *lobby.screen().FindComponent<client::ShowMarketBettingPanel>();
  auto* rows = lobby.screen().FindAs<platform::ui::ListContainer>("GharaBettingInpuContrainer1");
  lobby.Frame();
  for (auto _ : bench) {
    pickers.ShowMarket3();
    RunFrame(lobby, measured);
  }
  if (rows == nullptr || rows->RowCount() != kMarkets)
    bench.SkipWithError("expected one row per market of the range");
}
BENCHMARK_CAPTURE(RangePanelForHundredMarkets, Built, Measured::kBuilt)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RangePanelForHundredMarkets, BuiltLaidOutAndPainted,
                  Measured::kBuiltLaidOutAndPainted)
    ->Unit(benchmark::kMicrosecond);

// The same rows built on the widget model alone, without the frame: the controller's share.
void BM_RangeRowsOnTheModelForHundredMarkets(benchmark::State& bench) {
  RenderedLobby lobby(kMarkets);
  lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(25);
  auto& pickers = *lobby.screen().FindComponent<client::ShowMarketBettingPanel>();
  for (auto _ : bench)
    pickers.ShowMarket3();
}
BENCHMARK(BM_RangeRowsOnTheModelForHundredMarkets)->Unit(benchmark::kMicrosecond);

void GharaConfirmationWithFiftyLinks(benchmark::State& bench, Measured measured) {
  RenderedLobby lobby(kMarkets);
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
    RunFrame(lobby, measured);
  }
  if (ghara.DataSave().size() != 50)
    bench.SkipWithError("expected 50 links");
}
BENCHMARK_CAPTURE(GharaConfirmationWithFiftyLinks, Built, Measured::kBuilt)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GharaConfirmationWithFiftyLinks, BuiltLaidOutAndPainted,
                  Measured::kBuiltLaidOutAndPainted)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
