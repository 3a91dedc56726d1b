// The values a preferences key can hold: text, a 32-bit integer or a 32-bit float, and the
// names of those types as the preferences file and the driver write them.
//
//   PrefsValue value = std::int32_t{5000};
//   PrefsTypeName(TypeOf(value));  // "int"
//
// Threads: plain values; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

enum class PrefsType { kString, kInt, kFloat };

using PrefsValue = std::variant<std::string, std::int32_t, float>;

struct PrefsEntry {
  std::string key;
  PrefsValue value;
  bool operator==(const PrefsEntry&) const = default;
};

inline PrefsType TypeOf(const PrefsValue& value) {
  return static_cast<PrefsType>(value.index());
}

// "string", "int" or "float".
std::string_view PrefsTypeName(PrefsType type);
std::optional<PrefsType> PrefsTypeFromName(std::string_view name);

}  // namespace platform
