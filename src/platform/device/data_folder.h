// The app's private data folder: preferences, the profile picture, the demo database.
// Opening creates it (and missing parents) with owner-only permissions.
//
//   auto folder = DataFolder::Open(DataFolder::DefaultPath(getenv("HOME"), getenv("XDG_DATA_HOME")));
//   std::string prefs_file = folder->FilePath("prefs.json");
//
// Threads: any thread; the object is immutable once opened.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace platform {

class DataFolder {
 public:
  // The folder, or a one-line reason why it cannot be used.
  static std::variant<DataFolder, std::string> Open(const std::filesystem::path& path);

  // "<data home>/matka": $XDG_DATA_HOME when set and absolute, else "<home>/.local/share".
  // Either argument may be null.
  static std::filesystem::path DefaultPath(const char* home, const char* xdg_data_home);

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path FilePath(const std::string& name) const { return path_ / name; }

 private:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace platform
