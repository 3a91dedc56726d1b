// The command lines of `matka-server`:
//   serve --db FILE|postgresql://... --listen HOST:PORT [--demo]
//         [--demo-password P | --demo-password-file F] [--now ISO] [--images DIR] [--tls-cert F --tls-key F] [--max-connections N]
//         [--max-connections-per-address N] [--request-timeout S] [--idle-timeout S]
//         [--trusted-proxy ADDR[/BITS]]...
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
#include "server/http/trusted_proxies.h"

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
  // Past these, new connections are closed at once.
  size_t max_connections = 10000;
  size_t max_connections_per_address = 256;
  // The whole of a request (headers and body) must arrive within the request timeout;
  // a kept-alive connection may wait the idle timeout for its next request.
  size_t request_timeout_seconds = 10;
  size_t idle_timeout_seconds = 30;
  // The load balancers whose X-Forwarded-For names the client; none unless given.
  TrustedProxies trusted_proxies;
};

struct AdminOptions {
  std::string db;
  std::optional<std::string> now;
  std::vector<std::string> command;  // the command name and its arguments; empty lists them
};

Result<ServeOptions> ParseServeOptions(const std::vector<std::string>& args);
Result<AdminOptions> ParseAdminOptions(const std::vector<std::string>& args);

inline constexpr char kUsage[] =
    "usage: matka-server serve --db FILE|postgresql://... --listen HOST:PORT [--demo]\n"
    "                          [--demo-password P | --demo-password-file F]\n"
    "                          [--now ISO-8601] [--images DIR] [--tls-cert F --tls-key F]\n"
    "                          [--max-connections N] [--max-connections-per-address N]\n"
    "                          [--request-timeout SECONDS] [--idle-timeout SECONDS]\n"
    "                          [--trusted-proxy ADDR[/BITS]]...\n"
    "       matka-server admin --db FILE|postgresql://... [--now ISO-8601] <command>\n"
    "                          [--name value ...]\n";

}  // namespace server
