/*
 * Works out where the app's data lives and opens that folder, creating it when missing. Open
 * reports each failed step as text through its variant, and a DataFolder is built only once the
 * folder exists, so holding one means it was there at opening.
 */
#include "platform/device/data_folder.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::variant<DataFolder, std::string> DataFolder::Open(const fs::path& path) {
  if (path.empty()) return std::string("the data folder is not set");
  std::error_code ec;
  // Made absolute so that a later change of working directory cannot move the folder.
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return "data folder " + path.string() + ": " + ec.message();
  if (fs::exists(absolute, ec) && !fs::is_directory(absolute, ec)) {
    return "data folder " + absolute.string() + " is not a folder";
  }
  if (!fs::exists(absolute, ec)) {
    fs::create_directories(absolute, ec);
    if (ec) return "cannot create data folder " + absolute.string() + ": " + ec.message();
    // Only a folder we created is narrowed: a folder the user chose keeps its permissions.
    fs::permissions(absolute, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec) return "cannot restrict data folder " + absolute.string() + ": " + ec.message();
  }
  return DataFolder(absolute);
}

fs::path DataFolder::DefaultPath(const char* home, const char* xdg_data_home) {
  fs::path data_home;
  // An empty or relative value such as "share" is not absolute, so it falls through to `home`.
  if (xdg_data_home != nullptr && fs::path(xdg_data_home).is_absolute()) {
    data_home = xdg_data_home;
  } else if (home != nullptr && *home != '\0') {
    data_home = fs::path(home) / ".local" / "share";
  } else {
    data_home = fs::current_path() / ".local" / "share";
  }
  return data_home / "matka";
}

}  // namespace platform
