// A fresh, empty folder under the system's temporary folder, removed with everything in
// it when the object goes out of scope.
//
//   TempDir dir;
//   std::filesystem::path file = dir.FilePath("prefs.json");
//
// Threads: any; the object is immutable after construction.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path FilePath(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
