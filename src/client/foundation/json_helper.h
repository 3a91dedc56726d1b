// The two reply envelopes. Most endpoints answer a bare JSON array, which `JsonHelper`
// reads as exactly one array. `JsonHelper1` reads and writes the
// {"Items":[...]} envelope directly.
//
//   std::vector<walletdataApi> replies = JsonHelper::FromJson<walletdataApi>(body);
//   std::string slip = JsonHelper1::ToJson(lines, /*prettyPrint=*/false);
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/decode.h"
#include "platform/json/encode.h"
#include "platform/log/log.h"
#include "platform/net/http_client.h"

namespace client {

template <typename T>
struct ItemsWrapper {
  std::vector<T> Items;
};

template <typename T>
std::span<const platform::json::FieldBinding> JsonFields(const ItemsWrapper<T>*) {
  static constexpr platform::json::FieldBinding kFields[] = {
      platform::json::Field<&ItemsWrapper<T>::Items>("Items")};
  return kFields;
}

namespace internal {
// Decodes `text` as `Shape`; a text that does not decode gives an empty `Shape`, and the
// reason goes to the log. A std::string is parsed in place when it has the parser's
// padding spare (as reply bodies do); a string_view is copied first.
template <typename Shape, typename Text>
Shape DecodedOrEmpty(const Text& text) {
  auto decoded = platform::json::Decode<Shape>(text);
  if (!decoded) {
    platform::LogError("Reply could not be decoded: " + decoded.error());
    return {};
  }
  return std::move(decoded).value();
}
}  // namespace internal

struct JsonHelper {
  // The records of a bare-array reply. "[]", a single object, or a body that is not JSON all
  // give an empty list. The body is read as one array, not pasted into the wrapper: text
  // after the array (such as a second "Items" key) would otherwise be read as well.
  template <typename T, typename Text>
  static std::vector<T> FromJson(const Text& body) {
    return internal::DecodedOrEmpty<std::vector<T>>(body);
  }
};

struct JsonHelper1 {
  template <typename T>
  static std::string ToJson(const std::vector<T>& items, bool prettyPrint) {
    return platform::json::Encode(
        ItemsWrapper<T>{items},
        prettyPrint ? platform::json::Indent::kPretty : platform::json::Indent::kNone);
  }

  // Reads exactly what `ToJson` writes; a bare array yields no items.
  template <typename T>
  static std::vector<T> FromJson(std::string_view text) {
    return internal::DecodedOrEmpty<ItemsWrapper<T>>(text).Items;
  }
};

}  // namespace client
