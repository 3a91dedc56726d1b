/*
 * Forwards both kinds of line to the platform log with their text unchanged.
 */
#include "server/core/server_log.h"

#include "platform/log/log.h"

namespace server {

void ServerLogInfo(std::string_view text) { platform::LogInfo(text); }
void ServerLogError(std::string_view text) { platform::LogError(text); }

}  // namespace server
