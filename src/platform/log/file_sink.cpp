#include "platform/log/file_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/log/log_line_format.h"
#include "platform/log/write_all.h"

namespace platform {

std::variant<std::shared_ptr<FileSink>, std::string> FileSink::Open(
    const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    return "cannot open log file " + path.string() + ": " + std::strerror(errno);
  // A file left by an older build or another tool may be wider; the log can hold
  // reply bodies, so it is kept to the owner.
  if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
    const std::string reason = std::strerror(errno);
    ::close(fd);
    return "cannot restrict log file " + path.string() + ": " + reason;
  }
  return std::shared_ptr<FileSink>(new FileSink(fd));
}

FileSink::~FileSink() {
  ::close(fd_);
}

void FileSink::Write(LogLevel level, std::string_view text) {
  // A failed write has nowhere to be reported but the log itself; the entry is lost.
  WriteAll(fd_, FormatLogLine(level, text, std::chrono::system_clock::now()));
}

}  // namespace platform
