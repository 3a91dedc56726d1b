// Binding a 10,000-record reply into records, against the bare simdjson parse of the same
// text: the binding's own cost is the difference. Both read the reply as the HTTP client
// hands it over, a string with the parser's padding spare past its end, so neither copies
// it first. BM_FillRecords makes the same records from values already at hand, without
// JSON: the part of binding that is the records' own memory (the vector, each row's
// strings, freeing the last batch), which no parser can save.
//
//   build/release/bench/json/json_bind_bench
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <string>
#include <vector>

#include "platform/json/decode.h"
#include "platform/json/encode.h"
#include "platform/net/http_client.h"

namespace {

// The shape of a bet-history row: numbers and strings, some numbers quoted as PHP sends them.
struct HistoryRow {
  int status = 0;
  std::string marketname;
  float amount = 0;
  int panna = 0;
  int number = 0;
  std::string numberstring;
  int opneclose = 0;
  std::string time;
  float winning = 0;
};
MATKA_JSON_FIELDS(HistoryRow,
                  status,
                  marketname,
                  amount,
                  panna,
                  number,
                  numberstring,
                  opneclose,
                  time,
                  winning)

constexpr int kRecords = 10000;

std::string MakeReply() {
  platform::json::JsonWriter writer;
  writer.BeginArray();
  for (int i = 0; i < kRecords; ++i) {
    writer.BeginObject()
        .Key("status")
        .Int(1)
        .Key("marketname")
        .String(i % 2 ? "KALYAN MORNING" : "MILAN DAY")
        .Key("amount")
        .String(std::to_string(10 + i % 90))
        .Key("panna")
        .Int(1 + i % 26)
        .Key("number")
        .Int(i % 1000)
        .Key("numberstring")
        .String(std::to_string(i % 1000))
        .Key("opneclose")
        .Int(1 + i % 2)
        .Key("time")
        .String("2024-05-01 10:20:30")
        .Key("winning")
        .Double(i % 7 ? 0 : 95.5)
        .EndObject();
  }
  writer.EndArray();
  // As a reply read from the network: the same bytes with the padding spare.
  std::string text = writer.TakeText();
  std::string reply;
  reply.reserve(text.size() + platform::kReplyPadding);
  reply = text;
  return reply;
}

void BM_BareParse(benchmark::State& state) {
  const std::string text = MakeReply();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    simdjson::dom::element top;
    // simdjson's own check: the string is parsed in place when its capacity has the padding.
    if (parser.parse(text).get(top) != simdjson::SUCCESS) {
      state.SkipWithError("parse failed");
    }
    benchmark::DoNotOptimize(top);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_BindRecords(benchmark::State& state) {
  const std::string text = MakeReply();
  for (auto _ : state) {
    auto rows = platform::json::Decode<std::vector<HistoryRow>>(text);
    if (!rows.has_value() || rows->size() != kRecords) {
      state.SkipWithError("decode failed");
    }
    benchmark::DoNotOptimize(rows);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BindRecords)->Unit(benchmark::kMillisecond);

void BM_FillRecords(benchmark::State& state) {
  const std::vector<HistoryRow> source =
      platform::json::Decode<std::vector<HistoryRow>>(MakeReply()).value();
  // Each row starts as a copy of a default one, as the binder makes them: cheaper than
  // value-initialising each in place.
  static const HistoryRow kFresh{};
  for (auto _ : state) {
    std::vector<HistoryRow> rows;
    rows.reserve(source.size());
    for (const HistoryRow& from : source) {
      HistoryRow& row = rows.emplace_back(kFresh);
      row.status = from.status;
      row.marketname.assign(from.marketname.data(), from.marketname.size());
      row.amount = from.amount;
      row.panna = from.panna;
      row.number = from.number;
      row.numberstring.assign(from.numberstring.data(), from.numberstring.size());
      row.opneclose = from.opneclose;
      row.time.assign(from.time.data(), from.time.size());
      row.winning = from.winning;
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_FillRecords)->Unit(benchmark::kMillisecond);

void BM_EncodeRecords(benchmark::State& state) {
  auto rows = platform::json::Decode<std::vector<HistoryRow>>(MakeReply()).value();
  for (auto _ : state) {
    std::string text = platform::json::Encode(rows);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EncodeRecords)->Unit(benchmark::kMillisecond);

}  // namespace
