#include "server/core/server_log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace server {
namespace {

void Write(std::string_view level, std::string_view text) {
  static std::mutex mutex;
  std::string line = std::string(level) + " " + std::string(text) + "\n";
  std::lock_guard<std::mutex> lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void ServerLogInfo(std::string_view text) { Write("[info]", text); }
void ServerLogError(std::string_view text) { Write("[error]", text); }

}  // namespace server
