/*
 * Converts between a preferences type and its written name, using the enumerator's number as the
 * index into one table.
 */
#include "platform/prefs/prefs_value.h"

namespace platform {

// Reordering or extending the variant stops the build here, because TypeOf casts the index
// unchecked.
static_assert(std::variant_size_v<PrefsValue> == 3 &&
                  std::is_same_v<std::variant_alternative_t<0, PrefsValue>, std::string> &&
                  std::is_same_v<std::variant_alternative_t<1, PrefsValue>, std::int32_t> &&
                  std::is_same_v<std::variant_alternative_t<2, PrefsValue>, float>,
              "TypeOf maps the variant's index onto PrefsType");

namespace {
// Same order as PrefsType: kInt is 1 and picks "int".
constexpr std::string_view kTypeNames[] = {"string", "int", "float"};
}  // namespace

std::string_view PrefsTypeName(PrefsType type) {
  return kTypeNames[static_cast<int>(type)];
}

std::optional<PrefsType> PrefsTypeFromName(std::string_view name) {
  for (int i = 0; i < 3; ++i) {
    if (kTypeNames[i] == name) {
      return static_cast<PrefsType>(i);
    }
  }
  return std::nullopt;
}

}  // namespace platform
