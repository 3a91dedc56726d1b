// The operator's settings file beside the database (`FILE` without its extension plus
// ".settings"): lines such as "payout.jodi = 95" or "limits.guests_per_address = 20",
// "#" starting a comment. Each area reads the keys of its own prefix and leaves the
// others alone; a missing file means every default.
//
//   Result<std::string> text = ReadSettingsFile(env.settings_file);
//   Result<std::vector<SettingLine>> lines = SettingLines(*text, "payout.");
//
// Threads: plain functions; any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/result.h"

namespace server {

struct SettingLine {
  std::string where;  // "settings line 3", for error messages
  std::string key;
  std::string value;
};

// The file's text; empty when there is no file.
Result<std::string> ReadSettingsFile(const std::filesystem::path& settings_file);

// The lines whose key starts with `prefix`, in order; a line of that prefix without
// "=" is an error.
Result<std::vector<SettingLine>> SettingLines(std::string_view text, std::string_view prefix);

}  // namespace server
