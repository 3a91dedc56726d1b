/*
 * Derives the paths of the settings file and images folder from the database target, without
 * touching the disk.
 */
#include "server/app/data_files.h"

#include "server/core/database.h"

namespace server {
namespace {

// The path without the database file's extension.
std::filesystem::path Stem(const std::string& db) {
  if (Database::IsPostgresTarget(db))
    return "matka";
  std::filesystem::path file(db);
  // Drops only the last extension and keeps the folder: "data/matka.db" becomes "data/matka",
  // which then gives "data/matka.settings".
  return file.parent_path() / file.stem();
}

}  // namespace

std::filesystem::path SettingsFileFor(const std::string& db) {
  return Stem(db).string() + ".settings";
}

std::filesystem::path ImagesFolderFor(const std::string& db) {
  return Stem(db).string() + "-images";
}

}  // namespace server
