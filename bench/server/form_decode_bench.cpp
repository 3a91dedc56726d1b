// Time to decode one request body of N distinct fields, the work every request does
// before its handler runs. A hostile body holds as many short fields as the body cap
// allows (about 25,000), so the time must grow with N, not N squared.

#include <benchmark/benchmark.h>

#include <string>

#include "server/core/form.h"

namespace server {
namespace {

std::string BodyOfFields(int64_t count) {
  std::string body;
  for (int64_t i = 0; i < count; ++i) {
    if (i > 0)
      body += '&';
    body += 'f';
    body += std::to_string(i);
    body += "=1";
  }
  return body;
}

void BM_DecodeFormFields(benchmark::State& state) {
  const std::string body = BodyOfFields(state.range(0));
  for (auto _ : state) {
    Result<Form> form = Form::Decode(body);
    if (!form.ok())
      state.SkipWithError("body refused");
    benchmark::DoNotOptimize(form);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeFormFields)->RangeMultiplier(5)->Range(200, 25'000)->Complexity();

}  // namespace
}  // namespace server
