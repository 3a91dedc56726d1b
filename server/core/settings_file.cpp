/*
 * Loads the settings text whole, then picks out the lines of one prefix as trimmed key and value
 * pairs.
 */
#include "server/core/settings_file.h"

#include <fstream>
#include <sstream>

#include "server/core/trimmed.h"

namespace server {

Result<std::string> ReadSettingsFile(const std::filesystem::path& settings_file) {
  // With an error code argument, exists returns false on failure and does not throw.
  std::error_code missing;
  if (!std::filesystem::exists(settings_file, missing))
    return std::string();
  std::ifstream file(settings_file);
  if (!file)
    return Error{"cannot open " + settings_file.string(), ""};
  std::stringstream text;
  text << file.rdbuf();
  if (file.bad())
    return Error{"cannot read " + settings_file.string(), ""};
  return text.str();
}

Result<std::vector<SettingLine>> SettingLines(std::string_view text, std::string_view prefix) {
  std::vector<SettingLine> found;
  size_t line_number = 0;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    // Counted before any line is skipped, so reported numbers match the file.
    ++line_number;
    std::string_view line = raw;
    // Without a '#', find returns npos and substr keeps the whole line.
    line = Trimmed(line.substr(0, line.find('#')));
    // Tested before the search for '=', so a malformed line of another prefix is no error here.
    if (line.substr(0, prefix.size()) != prefix)
      continue;
    std::string where = "settings line " + std::to_string(line_number);
    // The first '=' splits the line: "a = b=c" has the value "b=c".
    size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      return Error{where + ": expected key = value", ""};
    found.push_back(SettingLine{std::move(where), std::string(Trimmed(line.substr(0, equals))),
                                std::string(Trimmed(line.substr(equals + 1)))});
  }
  return found;
}

}  // namespace server
