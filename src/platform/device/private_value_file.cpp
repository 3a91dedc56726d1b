#include "platform/device/private_value_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace platform {

namespace {

// Writes `text` to a new owner-only file; false when the file exists or cannot be made.
bool WriteNewPrivateFile(const std::filesystem::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

std::optional<std::string> LoadOrCreatePrivateValue(const std::filesystem::path& file,
                                                    const std::function<std::string()>& make) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::ifstream in(file);
    std::string value;
    if (in && std::getline(in, value) && !value.empty())
      return value;
    // O_EXCL: if another process made the file meanwhile, the next pass reads its value.
    if (WriteNewPrivateFile(file, make()))
      continue;
  }
  return std::nullopt;
}

std::string RandomHex(std::size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::string out;
  out.reserve(bytes * 2);
  for (std::size_t i = 0; i < bytes; ++i) {
    const unsigned value = device() & 0xFFu;
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xFu]);
  }
  return out;
}

}  // namespace platform
