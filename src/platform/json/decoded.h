// The outcome of decoding a JSON text: the value, or the reason the text could not be read.
// A decoded value may still carry warnings about fields that read as their defaults.
//
//   Decoded<Marketdata> market = Decode<Marketdata>(body);
//   if (!market.has_value()) LogError(market.error());
//
// Threads: a plain value; no sharing rules of its own.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::json {

template <typename T>
class Decoded {
 public:
  static Decoded Failure(std::string error) {
    Decoded result;
    result.error_ = std::move(error);
    return result;
  }
  Decoded(T value, std::vector<std::string> warnings)
      : value_(std::move(value)), warnings_(std::move(warnings)) {}

  bool has_value() const { return value_.has_value(); }
  explicit operator bool() const { return has_value(); }

  T& value() & {
    assert(has_value());
    return *value_;
  }
  const T& value() const& {
    assert(has_value());
    return *value_;
  }
  T&& value() && {
    assert(has_value());
    return std::move(*value_);
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  // Why the text was not decoded; empty when it was.
  const std::string& error() const { return error_; }
  // One line per field that was present but unreadable and read as its default.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  Decoded() = default;

  std::optional<T> value_;
  std::string error_;
  std::vector<std::string> warnings_;
};

}  // namespace platform::json
