/*
 * Narrows file permissions in two ways: a process-wide umask for files yet to be created, and
 * explicit modes for those that already exist. SecureDataFiles first checks the database, then
 * restricts it and its companions, then the images folder, and stops at the first failure.
 */
#include "server/app/owner_only_files.h"

#include <sys/stat.h>

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWritableByOthers = fs::perms::group_write | fs::perms::others_write;

// SQLite gives the WAL and shared-memory files the database's own mode.
constexpr const char* kDatabaseCompanions[] = {"", "-wal", "-shm"};

Status Restrict(const fs::path& path, fs::perms mode) {
  std::error_code error;
  fs::permissions(path, mode, fs::perm_options::replace, error);
  if (error)
    return Error{"cannot make " + path.string() + " owner-only", error.message()};
  return Status::Ok();
}

}  // namespace

void RestrictNewFilesToOwner() {
  ::umask(S_IRWXG | S_IRWXO);
}

Status SecureDataFiles(const fs::path& db, const fs::path& images_dir) {
  std::error_code error;
  fs::file_status status = fs::status(db, error);
  if (fs::is_regular_file(status)) {
    // This must come before the modes are replaced, which would hide that others could write: 0664
    // is refused, while 0644 passes and becomes 0600.
    if ((status.permissions() & kWritableByOthers) != fs::perms::none) {
      return Error{"the database " + db.string() +
                       " can be written by other users; make it owner-only (chmod 600) first",
                   ""};
    }
    for (const char* suffix : kDatabaseCompanions) {
      fs::path file = db.string() + suffix;
      if (!fs::exists(file, error))
        continue;
      if (Status s = Restrict(file, fs::perms::owner_read | fs::perms::owner_write); !s.ok()) {
        return s;
      }
    }
  }
  // An existing folder is no error here, and its mode is still replaced below.
  fs::create_directories(images_dir, error);
  if (error)
    return Error{"cannot create " + images_dir.string(), error.message()};
  return Restrict(images_dir, fs::perms::owner_all);
}

}  // namespace server
