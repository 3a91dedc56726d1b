// The operator's limits on what costs money or invites abuse, read from the settings
// file beside the database ("limits.guests_per_address_per_hour = 20"; keys below).
// Each is a whole number of at least 0; a missing key keeps its default.
//
//   Result<AccountLimits> limits = LoadAccountLimits(env.settings_file);
//
// Threads: plain values; any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "server/core/result.h"

namespace server {

struct AccountLimits {
  // limits.guests_per_address_per_hour: guest accounts made from one client address.
  int64_t guests_per_address_per_hour = 20;
  // limits.codes_per_hour: one-time codes sent to all numbers together; each is an SMS
  // the operator pays for.
  int64_t codes_per_hour = 1000;
  // limits.codes_per_address_per_hour: codes asked for from one client address.
  int64_t codes_per_address_per_hour = 10;
};

Result<AccountLimits> ParseAccountLimits(std::string_view settings_text);
Result<AccountLimits> LoadAccountLimits(const std::filesystem::path& settings_file);

}  // namespace server
