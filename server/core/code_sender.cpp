/*
 * Prints each code as one complete stdout line, built before the lock is taken.
 */
#include "server/core/code_sender.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace server {

Status ConsoleCodeSender::Send(std::string_view mobile, std::string_view code,
                               CodePurpose purpose) {
  // Shared by all ConsoleCodeSender objects, so lines from concurrent calls do not mix.
  static std::mutex mutex;
  std::string line = std::string(purpose == CodePurpose::kRegister ? "registration" : "recovery") +
                     " code for " + std::string(mobile) + ": " + std::string(code) + "\n";
  std::lock_guard<std::mutex> lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
  return Status::Ok();
}

}  // namespace server
