// The largest generated set (mera panna with every kind on: 220 numbers, the whole panna set)
// and the single panna grid's 140 cells, each built within a frame's budget many times over.
#include <benchmark/benchmark.h>

#include "client/betting/bet_grid.h"
#include "client/betting/cross_numbers.h"
#include "client/betting/generate_records.h"
#include "client/foundation/panna_tables.h"

namespace {

void BM_MeraPannaEveryKind(benchmark::State& bench) {
  const client::GeneratorChoices choices{{true, true, true}, "", "", ""};
  for (auto _ : bench) {
    client::CrossResult result = client::CroseNumbers(8, "", choices);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_MeraPannaEveryKind);

// The whole press of generate: checks, the set, the sorted rows and the totals.
void BM_GenerateRecordsMeraPanna(benchmark::State& bench) {
  client::DigitPanelEntry entry;
  entry.inputFieldPoint = "10";
  entry.choices.kinds = {true, true, true};
  client::BettingState state;
  state.ANkNUmber = 8;
  state.AddMarketbett = {31};
  for (auto _ : bench) {
    client::GenerationReport report = client::GenerateRecords(entry, state);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_GenerateRecordsMeraPanna);

void BM_SinglePannaGridCells(benchmark::State& bench) {
  for (auto _ : bench) {
    std::vector<client::GridCell> cells =
        client::BuildGridCells(3, client::singlepanna, client::NumberWriting::kThreeDigits);
    benchmark::DoNotOptimize(cells);
  }
}
BENCHMARK(BM_SinglePannaGridCells);

}  // namespace
