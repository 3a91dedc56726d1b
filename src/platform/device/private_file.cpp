/*
 * Reads whole files under a size cap and replaces files through a synced temporary one. Both
 * functions report failures as text, but in opposite ways: ReadFileCapped fills `error` and
 * returns nothing, while ReplaceFile returns the reason itself and nothing on success.
 */
#include "platform/device/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/log/write_all.h"

namespace platform {

namespace {

// Reads errno, so it must be called before another system call can change it.
std::string Reason(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

std::optional<std::string> ReadFileCapped(const std::filesystem::path& path,
                                          std::size_t max_bytes,
                                          std::string* error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "cannot read " + path.string() + ": " + ec.message();
    return std::nullopt;
  }
  if (size > max_bytes) {
    *error = path.string() + " is " + std::to_string(size) + " bytes, more than the " +
             std::to_string(max_bytes) + " allowed";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  // One byte past the size tells a file that grew since its size was read.
  std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  // Hitting the end early sets only failbit, so bad() singles out real read errors. With a cap and
  // a size of 10, the buffer holds 11, and a file that has grown gives 11 and is refused.
  if (in.bad() || got > max_bytes) {
    *error = "cannot read " + path.string();
    return std::nullopt;
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // Same folder as the target, so the rename stays on one file system.
  const std::filesystem::path temp = path.string() + ".tmp";
  ::unlink(temp.c_str());
  // O_EXCL guarantees a new file, so the 0600 mode applies and no existing file or link is written
  // through.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return Reason("cannot create", temp);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  std::optional<std::string> error;
  if (!written)
    error = Reason("cannot write", temp);
  // Closed even after a failed write, but the first error is the one kept.
  if (::close(fd) != 0 && !error)
    error = Reason("cannot write", temp);
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0)
    error = Reason("cannot replace", path);
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder.
  const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the new file is already in place, so a failure here is not reported.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

}  // namespace platform
