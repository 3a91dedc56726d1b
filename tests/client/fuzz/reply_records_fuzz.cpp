// libFuzzer entry for the reply envelopes and the record binder, over the client's own
// reply records. With clang it builds as a fuzzer; every build replays the corpus folder.
//
// Input: the first byte picks the record (its value modulo the number of records, so '0'
// to '7' pick them in the order below), the rest is the reply body. Invariants besides
// "never crashes":
// - the bare-array envelope reads exactly what a plain decode of the array reads, so no
//   body the array decoder refuses is taken as a reply;
// - what the writer writes reads back to the same text, in both envelopes, so every value
//   the client keeps survives being stored and sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "client/account/live_wallet.h"
#include "client/betting/bet_records.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/user_data_manager.h"
#include "client/foundation/market_records.h"
#include "platform/json/decode.h"
#include "platform/json/encode.h"

namespace {

using platform::json::Decode;
using platform::json::Encode;

void Check(bool invariant) {
  if (!invariant)
    std::abort();
}

// Encode(value) is what Encode writes again after reading it back.
template <typename T>
void CheckRoundTrip(const T& value) {
  const std::string text = Encode(value);
  auto back = Decode<T>(text);
  Check(back.has_value() && back.warnings().empty() && Encode(back.value()) == text);
}

template <typename T>
void CheckReply(std::string_view body) {
  const std::vector<T> items = client::JsonHelper::FromJson<T>(body);
  auto array = Decode<std::vector<T>>(body);
  Check(Encode(items) == (array ? Encode(array.value()) : "[]"));
  CheckRoundTrip(items);

  for (bool pretty : {false, true}) {
    const std::string listed = client::JsonHelper1::ToJson(items, pretty);
    Check(client::JsonHelper1::ToJson(client::JsonHelper1::FromJson<T>(listed), pretty) == listed);
  }
  (void)client::JsonHelper1::FromJson<T>(body);

  if (auto record = Decode<T>(body))
    CheckRoundTrip(record.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 8) {
    case 0:
      CheckReply<client::ChangePassResponse>(body);
      break;
    case 1:
      CheckReply<client::ResponseData>(body);
      break;
    case 2:
      CheckReply<client::AllResonseData>(body);
      break;
    case 3:
      CheckReply<client::walletdataApi>(body);
      break;
    case 4:
      CheckReply<client::WalletData>(body);
      break;
    case 5:
      CheckReply<client::Marketdata>(body);
      break;
    case 6:
      CheckReply<client::PananData>(body);
      break;
    case 7:
      CheckReply<client::BetNumberList>(body);
      break;
  }
  return 0;
}
