// What a person waits for when a panel's widgets change, through the Qt renderer: the
// model's change, the widgets built or updated, laid out and painted into an image.
// - the single panna game opened in the Lobby, its grid's 140 cells built into an empty
//   grid (opening the game), and the same cells replacing the previous grid (opening it
//   again);
// - a 100-row list rebuilt from its row template with new texts, as the market list is
//   every minute; the row template is a parameter, so any list can be measured the same way.
//
//   build/release/bench/desktop/desktop_qt_renderer_bench
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "bench/desktop/offscreen_qt.h"
#include "bench/desktop/rendered_lobby.h"
#include "client/betting/manage_betting_panel.h"
#include "client/foundation/game_catalog.h"
#include "client/markets/market_list_layout.h"
#include "desktop/qt_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace {

using platform::ui::Node;
using platform::ui::Panel;

// The single panna game opened in the Lobby: the controller fills its grid with 140 cells.
void OpenSinglePanna(bench_support::RenderedLobby& lobby) {
  lobby.screen().FindComponent<client::ManageBettingPanel>()->getumber(client::game_code::kSinglePana);
}

void BM_SinglePannaGridBuiltLaidOutAndPainted(benchmark::State& state) {
  bench_support::RenderedLobby lobby(10);
  OpenSinglePanna(lobby);
  lobby.Frame();
  auto& grid = *lobby.screen().FindAs<Panel>("BetInputcontainer");
  for (auto _ : state) {
    state.PauseTiming();
    grid.RemoveAllChildren();
    lobby.Frame();
    state.ResumeTiming();
    OpenSinglePanna(lobby);
    lobby.Frame();
  }
  if (grid.ChildCount() != 140) state.SkipWithError("expected 140 cells");
}
BENCHMARK(BM_SinglePannaGridBuiltLaidOutAndPainted)->Unit(benchmark::kMillisecond);

void BM_SinglePannaGridReplacedLaidOutAndPainted(benchmark::State& state) {
  bench_support::RenderedLobby lobby(10);
  OpenSinglePanna(lobby);
  lobby.Frame();
  for (auto _ : state) {
    OpenSinglePanna(lobby);
    lobby.Frame();
  }
}
BENCHMARK(BM_SinglePannaGridReplacedLaidOutAndPainted)->Unit(benchmark::kMillisecond);

// Writes row `index`'s texts for rebuild `round`, so every rebuild shows new texts.
using FillRow = std::function<void(Node& row, int index, int round)>;

void ListRebuiltWithTheSameTemplate(benchmark::State& state, platform::ui::RowTemplate row_template,
                                    FillRow fill) {
  constexpr int kRows = 100;
  Panel root("Root");
  auto& scroll = platform::ui::Styled(root.Add<platform::ui::ScrollView>("ListScroll"), "list-scroll");
  auto& list = platform::ui::Styled(
      scroll.Add<platform::ui::ListContainer>("List", std::move(row_template)), "list");
  std::unique_ptr<QWidget> viewport = bench_support::ShownPhoneViewport();
  desktop::QtRenderer renderer(*viewport);
  int round = 0;
  auto rebuild = [&] {
    list.RemoveAllRows();
    for (int i = 0; i < kRows; ++i) fill(*list.AddRow(), i, round);
    ++round;
    renderer.Render(&root);
    bench_support::LayOutAndPaint(renderer);
  };
  renderer.Render(&root);
  rebuild();
  for (auto _ : state) rebuild();
  renderer.Render(nullptr);
}

void FillMarketRow(Node& row, int index, int round) {
  const std::vector<platform::ui::Label*> texts = row.TextElements();
  texts[0]->SetText("MARKET " + std::to_string(index));
  texts[1]->SetText("10:" + std::to_string(10 + index % 50) + " AM - 11:00 AM");
  texts[2]->SetText(std::to_string((index * 37 + round) % 1000) + "-" + std::to_string(round % 10));
  texts[3]->SetText(round % 2 ? "Market is open" : "Market closed");
  texts[4]->SetText(std::to_string(index + 1));
}

BENCHMARK_CAPTURE(ListRebuiltWithTheSameTemplate, MarketList100Rows,
                  [] { return client::BuildMarketRow({}); }, FillMarketRow)
    ->Unit(benchmark::kMillisecond);

}  // namespace
