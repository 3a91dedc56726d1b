// The pieces the driver's command handlers share: one parsed command line with typed
// access to its fields, and the refusal answer.
#pragma once

#include <simdjson.h>

#include <optional>
#include <string>
#include <string_view>

#include "desktop/driver.h"

namespace desktop {

struct Driver::Command {
  simdjson::dom::element root;
  std::string cmd;

  std::optional<std::string> String(const char* key) const {
    std::string_view value;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return std::string(value);
  }
  // Integers and fractions alike.
  std::optional<double> Number(const char* key) const {
    double value = 0;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
  }
  std::optional<bool> Bool(const char* key) const {
    bool value = false;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
  }
};

// {"ok":false,"error":"<error>"}
std::string ErrorReply(std::string_view error);

}  // namespace desktop
