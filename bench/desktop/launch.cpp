/*
 * Starts a program, waits for it to end and returns the text of the file it wrote. The file alone
 * decides success: an earlier report is removed first, so one found afterwards comes from this
 * run.
 */
#include "bench/desktop/launch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bench_support {

std::optional<std::string> LaunchForReport(const std::string& binary,
                                           std::vector<std::string> args,
                                           const std::string& report_variable,
                                           const std::filesystem::path& report) {
  std::filesystem::remove(report);
  std::vector<std::string> env_text = {report_variable + "=" + report.string()};
  for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    env_text.emplace_back("QT_QPA_PLATFORM=offscreen");
  }
  // These pointers refer into env_text's strings, so env_text must not change from here until the
  // spawn. The same holds for argv and args, and both arrays need their closing null.
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  args.insert(args.begin(), binary);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
    return std::nullopt;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream in(report);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace bench_support
