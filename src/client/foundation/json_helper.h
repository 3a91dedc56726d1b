// The two reply envelopes. Most endpoints answer a bare JSON array; records are decoded
// from objects, so `JsonHelper` encloses the body as {"Items":<body>} first. `JsonHelper1`
// reads and writes the same {"Items":[...]} shape directly, without the enclosing step.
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
// Decodes a wrapper object and returns its items; a text that does not decode gives none,
// and the reason goes to the log.
// `wrapped` is a std::string (parsed in place when it has the padding) or a string_view.
template <typename T, typename Text>
std::vector<T> ItemsOf(const Text& wrapped) {
  auto decoded = platform::json::Decode<ItemsWrapper<T>>(wrapped);
  if (!decoded) {
    platform::LogError("Reply could not be decoded: " + decoded.error());
    return {};
  }
  return std::move(decoded.value().Items);
}
}  // namespace internal

struct JsonHelper {
  static std::string WrapArray(std::string_view body) {
    std::string wrapped;
    // With the parser's padding spare, the enclosed text is parsed without another copy.
    wrapped.reserve(body.size() + 10 + platform::kReplyPadding);
    wrapped.append("{\"Items\":").append(body).append("}");
    return wrapped;
  }

  // The records of a bare-array reply. "[]", a single object, or a body that is not JSON all
  // give an empty list.
  template <typename T>
  static std::vector<T> FromJson(std::string_view body) {
    return internal::ItemsOf<T>(WrapArray(body));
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
    return internal::ItemsOf<T>(text);
  }
};

}  // namespace client
