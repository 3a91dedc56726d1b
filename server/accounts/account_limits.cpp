/*
 * Turns the "limits." settings into an AccountLimits: parsing starts from the defaults and
 * overwrites a field for each line, found through a table of keys and field pointers. Loading
 * reads the file and passes its text to the parser. The first error ends the work, so a partly
 * filled result is never returned.
 */
#include "server/accounts/account_limits.h"

#include <utility>
#include <vector>

#include "server/core/settings_file.h"

namespace server {
namespace {

constexpr int64_t kMaxLimit = 1'000'000'000;

}  // namespace

Result<AccountLimits> ParseAccountLimits(std::string_view settings_text) {
  AccountLimits limits;
  const std::pair<std::string_view, int64_t*> keys[] = {
      {"limits.guests_per_address_per_hour", &limits.guests_per_address_per_hour},
      {"limits.codes_per_hour", &limits.codes_per_hour},
      {"limits.codes_per_address_per_hour", &limits.codes_per_address_per_hour},
  };
  Result<std::vector<SettingLine>> lines = SettingLines(settings_text, "limits.");
  if (!lines.ok())
    return lines.error();
  for (const SettingLine& line : *lines) {
    int64_t* target = nullptr;
    for (const auto& [key, field] : keys) {
      if (key == line.key)
        target = field;
    }
    if (target == nullptr)
      return Error{line.where + ": unknown key " + line.key, ""};
    int64_t value = 0;
    // Ten digits are enough for kMaxLimit and keep value at or below 9,999,999,999, so it cannot
    // overflow before the range check. A sign fails the digit test, which rules out negative
    // limits.
    bool digits = !line.value.empty() && line.value.size() <= 10;
    for (char c : line.value) {
      digits = digits && c >= '0' && c <= '9';
      if (digits)
        value = value * 10 + (c - '0');
    }
    if (!digits || value > kMaxLimit) {
      return Error{line.where + ": " + line.key + " must be a whole number such as 20", ""};
    }
    *target = value;
  }
  return limits;
}

Result<AccountLimits> LoadAccountLimits(const std::filesystem::path& settings_file) {
  Result<std::string> text = ReadSettingsFile(settings_file);
  if (!text.ok())
    return text.error();
  return ParseAccountLimits(*text);
}

}  // namespace server
