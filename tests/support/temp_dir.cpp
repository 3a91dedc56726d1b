/*
 * Ties a uniquely named folder to the object's lifetime: failed creation throws, failed removal is
 * silent.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "matka-test-XXXXXX").string();
  // Overwrites the X's in place, so `pattern` then holds the real name.
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Takes filesystem errors that would otherwise throw and end the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform
