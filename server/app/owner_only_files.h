// Keeps the server's files to the user that runs it: the database with its WAL and
// shared-memory files at 0600 and the images folder at 0700. A database that other
// users can write to is refused, since anyone who can write it can move money.
//
//   RestrictNewFilesToOwner();                      // first thing in main()
//   Status s = SecureDataFiles("matka.db", "matka-images");
//
// Threads: the main thread, before serving.
#pragma once

#include <filesystem>

#include "server/core/result.h"

namespace server {

// Sets the process's umask so that every file and folder it creates is owner-only.
void RestrictNewFilesToOwner();

// Refuses a database file that group or others may write; otherwise makes the
// database's files and the images folder (creating it if missing) owner-only. A
// database that does not exist yet is left for SQLite to create under the umask.
Status SecureDataFiles(const std::filesystem::path& db, const std::filesystem::path& images_dir);

}  // namespace server
