// The server's diagnostic lines, through the platform log; the program installs a
// stderr sink (stdout carries only the listening line and the console code sender).
// Never pass a token, password or code to these.
//
//   ServerLogInfo("migrations applied");
//
// Threads: any thread; lines are written whole.
#pragma once

#include <string_view>

namespace server {

void ServerLogInfo(std::string_view text);
void ServerLogError(std::string_view text);

}  // namespace server
