// The files an operator keeps beside the database: the settings file ("payout.jodi = 95"
// lines) and the images folder. Beside a database file they are named after it
// ("matka.db" gives "matka.settings" and "matka-images"); a PostgreSQL database has no
// file, so they are "matka.settings" and "matka-images" in the working folder, the same
// on every machine that serves it.
//
//   std::filesystem::path settings = SettingsFileFor(options.db);
//
// Threads: any thread.
#pragma once

#include <filesystem>
#include <string>

namespace server {

std::filesystem::path SettingsFileFor(const std::string& db);
std::filesystem::path ImagesFolderFor(const std::string& db);

}  // namespace server
