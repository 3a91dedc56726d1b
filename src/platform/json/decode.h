// Decodes JSON text into bound records (see record_binding.h), or into a std::vector of them
// when the text is a bare top-level array.
//
//   Decoded<std::vector<Marketdata>> markets = Decode<std::vector<Marketdata>>(body);
//   Decoded<DepositeResponse> page = Decode<DepositeResponse>(body);
//
// Rules, applied at every level:
// - Keys match exactly, case included. Unknown keys are ignored; a missing key, or null,
//   leaves the member's default. When a key repeats, the last one wins.
// - Numeric members take a JSON number or a string that holds one, as PHP servers often quote
//   numbers: the whole string must be the number ("12", "-3", "12.5", "1e3"); no spaces, no
//   leading '+'. An integer member takes an integral value in its range (12.0 reads 12); 12.7,
//   an out-of-range value or a non-finite one does not. A float member takes any finite number
//   that fits.
// - A bool member takes true, false, or the numbers 0 and 1 (quoted or not).
// - A string member takes a string, or a number as its text.
// - Anything else leaves the default and adds a warning naming the key, which is also logged;
//   an array item that cannot be read keeps its place with the default value.
// - The text itself must be JSON, with an object at the top for a record and an array for a
//   vector; otherwise the result is an error.
// A std::string whose capacity leaves the parser's padding past its end (as an HTTP reply's
// body does) is parsed where it is; any other text is first copied into a padded buffer.
// Threads: any thread; each thread reuses its own parser.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/decoded.h"
#include "platform/json/record_binding.h"

namespace platform::json {
namespace internal {

enum class TopLevel { kObject, kArray };
using ReadTop = void (*)(void* target, const Element& value, const KeyPath& path);

// Parses `text` and, when its top level has the expected kind, reads it through `read`.
// `readable` is how many bytes from the start of `text` may be read; the parser reads
// the text in place when that leaves it its padding. Returns the error text, empty on
// success.
std::string DecodeText(std::string_view text,
                       std::size_t readable,
                       TopLevel expected,
                       void* target,
                       ReadTop read,
                       std::vector<std::string>& warnings);

}  // namespace internal

template <typename T>
requires JsonRecord<T> || internal::IsVector<T>::value Decoded<T> DecodeReadable(
    std::string_view text, std::size_t readable) {
  T value{};
  std::vector<std::string> warnings;
  std::string error = internal::DecodeText(
      text, readable, JsonRecord<T> ? internal::TopLevel::kObject : internal::TopLevel::kArray,
      &value,
      [](void* target, const Element& top, const KeyPath& path) {
        ReadInto(top, path, *static_cast<T*>(target));
      },
      warnings);
  if (!error.empty()) {
    return Decoded<T>::Failure(std::move(error));
  }
  return Decoded<T>(std::move(value), std::move(warnings));
}

template <typename T>
requires JsonRecord<T> || internal::IsVector<T>::value Decoded<T> Decode(std::string_view text) {
  return DecodeReadable<T>(text, text.size());
}

// A string's spare capacity is readable memory, so a padded one needs no copy.
template <typename T, typename Text>
requires(JsonRecord<T> || internal::IsVector<T>::value) &&
    std::same_as<Text, std::string> Decoded<T> Decode(const Text& text) {
  return DecodeReadable<T>(text, text.capacity());
}

}  // namespace platform::json
