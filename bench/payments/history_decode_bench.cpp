// Decoding a payment history reply of 1,000 requests into its records, as the history
// list does with every page it loads.
//
//   build/release/bench/payments/payments_history_decode_bench
#include <benchmark/benchmark.h>

#include "bench/payments/history_reply.h"
#include "client/payments/payment_records.h"
#include "platform/json/decode.h"

namespace {

void BM_DecodeThousandRecordHistoryReply(benchmark::State& state) {
  const std::string body = bench_payments::HistoryReply(1000);
  for (auto _ : state) {
    auto page = platform::json::Decode<client::DepositeResponse>(body);
    if (!page || page.value().Depositehistory.size() != 1000) {
      state.SkipWithError("the reply did not decode to 1000 records");
      return;
    }
    benchmark::DoNotOptimize(page.value().Depositehistory.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
}
BENCHMARK(BM_DecodeThousandRecordHistoryReply)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
