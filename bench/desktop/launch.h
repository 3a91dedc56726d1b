// Runs a program to its end with one more environment variable, the off-screen Qt
// platform unless a display is there, and reads the report it leaves in a file.
//
//   std::optional<std::string> report = LaunchForReport(binary, {}, "MATKA_IDLE_REPORT", file);
//
// Threads: any.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench_support {

// The report's text, or nothing when the program could not start or wrote none.
std::optional<std::string> LaunchForReport(const std::string& binary,
                                           std::vector<std::string> args,
                                           const std::string& report_variable,
                                           const std::filesystem::path& report);

}  // namespace bench_support
