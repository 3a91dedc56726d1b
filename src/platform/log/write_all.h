// Writes a whole buffer to a file descriptor, retrying short writes and EINTR.
//
//   if (!WriteAll(fd, line)) ...;  // the descriptor refused the rest
//
// Threads: any.
#pragma once

#include <string_view>

namespace platform {

bool WriteAll(int fd, std::string_view bytes);

}  // namespace platform
