// The command lines of `matka-server`:
//   serve --db FILE|postgresql://... --listen HOST:PORT [--demo] [--demo-password P] [--now ISO]
//         [--images DIR] [--tls-cert F --tls-key F]
//   admin --db FILE|postgresql://... [--now ISO] <command> ...
//
//   Result<ServeOptions> options = ParseServeOptions({"--db", "x.db", "--listen", ...});
//
// Threads: any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/core/result.h"

namespace server {

struct ServeOptions {
  std::string db;
  std::string host;
  int port = 0;
  bool demo = false;
  std::optional<std::string> demo_password;
  std::optional<std::string> now;
  std::string images;
  std::string tls_cert;
  std::string tls_key;
};

struct AdminOptions {
  std::string db;
  std::optional<std::string> now;
  std::vector<std::string> command;  // the command name and its arguments
};

Result<ServeOptions> ParseServeOptions(const std::vector<std::string>& args);
Result<AdminOptions> ParseAdminOptions(const std::vector<std::string>& args);

inline constexpr char kUsage[] =
    "usage: matka-server serve --db FILE|postgresql://... --listen HOST:PORT [--demo]\n"
    "                          [--demo-password P] [--now ISO-8601] [--images DIR]\n"
    "                          [--tls-cert F --tls-key F]\n"
    "       matka-server admin --db FILE|postgresql://... [--now ISO-8601] <command>\n"
    "                          [--name value ...]\n";

}  // namespace server
