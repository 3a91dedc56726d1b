/*
 * Turns the argument lists of both programs into option structs, or into an error at the first
 * argument that does not fit. Each parser walks its list with one index, which ValueOf moves past
 * a flag's value. Checks that involve several flags, or a flag that must be present, wait until
 * the loop has ended, so flags may come in any order. When a single-value flag is repeated, the
 * last one wins.
 */
#include "server/app/program_options.h"

#include <fstream>

namespace server {
namespace {

// Moves i onto the value, so the caller's own ++i then lands on the next flag. The value is taken
// as it stands, even if it looks like a flag.
Result<std::string> ValueOf(const std::vector<std::string>& args, size_t& i) {
  if (i + 1 >= args.size()) return Error{"missing value for " + args[i], ""};
  return args[++i];
}

Result<int> ParsePort(const std::string& text) {
  // Five digits at most keep the sum below 100000, so it cannot overflow an int before the range
  // check.
  if (text.empty() || text.size() > 5) return Error{"invalid port \"" + text + "\"", ""};
  int port = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return Error{"invalid port \"" + text + "\"", ""};
    port = port * 10 + (c - '0');
  }
  if (port > 65535) return Error{"invalid port \"" + text + "\"", ""};
  return port;
}

// A whole number from 1 to `max`, for a flag's value.
Result<int64_t> ParseCount(const std::string& flag, const std::string& text, int64_t max) {
  int64_t value = 0;
  for (char c : text) {
    // Testing value before it grows stops a long run of digits early, so it cannot overflow. With
    // max 3600, "360000" reaches 36000 and is refused at the last digit.
    if (c < '0' || c > '9' || value > max) return Error{flag + " must be a whole number", ""};
    value = value * 10 + (c - '0');
  }
  if (text.empty() || value < 1 || value > max) {
    return Error{flag + " must be a whole number from 1 to " + std::to_string(max), ""};
  }
  return value;
}

// The flags that take a count, with the field each sets and its largest value.
struct CountFlag {
  const char* flag;
  // A pointer to member, so one branch of the parser can fill whichever field the matching row
  // names.
  size_t ServeOptions::*field;
  int64_t max;
};
constexpr CountFlag kCountFlags[] = {
    {"--max-connections", &ServeOptions::max_connections, 1'000'000},
    {"--max-connections-per-address", &ServeOptions::max_connections_per_address, 1'000'000},
    {"--request-timeout", &ServeOptions::request_timeout_seconds, 3600},
    {"--idle-timeout", &ServeOptions::idle_timeout_seconds, 3600},
};

}  // namespace

Result<ServeOptions> ParseServeOptions(const std::vector<std::string>& args) {
  ServeOptions options;
  std::string listen;
  for (size_t i = 0; i < args.size(); ++i) {
    // A reference into args, not to i, so it still names the flag after ValueOf has moved i.
    const std::string& flag = args[i];
    if (flag == "--demo") {
      options.demo = true;
      continue;
    }
    // Flags that simply store their text share the code at the end of the loop; a null target
    // there means that no branch knew the flag.
    std::string* target = flag == "--db"              ? &options.db
                          : flag == "--listen"        ? &listen
                          : flag == "--images"        ? &options.images
                          : flag == "--tls-cert"      ? &options.tls_cert
                          : flag == "--tls-key"       ? &options.tls_key
                                                      : nullptr;
    const CountFlag* count = nullptr;
    for (const CountFlag& known : kCountFlags) {
      if (flag == known.flag) count = &known;
    }
    if (count != nullptr) {
      Result<std::string> text = ValueOf(args, i);
      if (!text.ok()) return text.error();
      Result<int64_t> value = ParseCount(flag, *text, count->max);
      if (!value.ok()) return value.error();
      options.*(count->field) = static_cast<size_t>(*value);
      continue;
    }
    // Repeatable: one address or network per flag.
    if (flag == "--trusted-proxy") {
      Result<std::string> value = ValueOf(args, i);
      if (!value.ok())
        return value.error();
      if (Status added = options.trusted_proxies.Add(*value); !added.ok()) {
        return Error{"--trusted-proxy: " + added.error().message, ""};
      }
      continue;
    }
    if (flag == "--demo-password" || flag == "--now") {
      Result<std::string> value = ValueOf(args, i);
      if (!value.ok()) return value.error();
      (flag == "--now" ? options.now : options.demo_password) = *value;
      continue;
    }
    // The password read from a file keeps it out of the process list, where every local
    // user could read a --demo-password argument.
    if (flag == "--demo-password-file") {
      Result<std::string> value = ValueOf(args, i);
      if (!value.ok()) return value.error();
      std::ifstream file(*value);
      std::string password;
      // Only the first line counts, without its newline; a missing file and an empty first line
      // give the same error.
      if (!file || !std::getline(file, password) || password.empty()) {
        return Error{"--demo-password-file: cannot read a password from " + *value, ""};
      }
      options.demo_password = password;
      continue;
    }
    if (target == nullptr) return Error{"unknown option " + flag, ""};
    Result<std::string> value = ValueOf(args, i);
    if (!value.ok()) return value.error();
    *target = *value;
  }
  if (options.db.empty()) return Error{"--db FILE is required", ""};
  // The last colon splits host from port, so a host may contain colons itself: "[::1]:8080" gives
  // "[::1]" and 8080. A colon in first place means the host is missing.
  size_t colon = listen.rfind(':');
  if (listen.empty() || colon == std::string::npos || colon == 0) {
    return Error{"--listen HOST:PORT is required", ""};
  }
  options.host = listen.substr(0, colon);
  Result<int> port = ParsePort(listen.substr(colon + 1));
  if (!port.ok()) return port.error();
  options.port = *port;
  // The two differ only when exactly one of them was given; both empty means plain HTTP.
  if (options.tls_cert.empty() != options.tls_key.empty()) {
    return Error{"--tls-cert and --tls-key go together", ""};
  }
  // Checked after the loop, so it covers a password from the flag and one from the file alike.
  if (options.demo_password && options.demo_password->size() < 5) {
    return Error{"--demo-password must be at least 5 characters", ""};
  }
  return options;
}

// Reads options only up to the first argument that is neither --db nor --now; from there on
// everything belongs to the command, even a later --now.
Result<AdminOptions> ParseAdminOptions(const std::vector<std::string>& args) {
  AdminOptions options;
  size_t i = 0;
  for (; i < args.size(); ++i) {
    if (args[i] == "--db" || args[i] == "--now") {
      Result<std::string> value = ValueOf(args, i);
      if (!value.ok()) return value.error();
      // ValueOf has already moved i to the value, so the flag is one place back.
      if (args[i - 1] == "--db") {
        options.db = *value;
      } else {
        options.now = *value;
      }
      continue;
    }
    break;
  }
  if (options.db.empty()) return Error{"--db FILE is required", ""};
  // For {"--db", "x.db", "user", "--mobile", "5"} the loop stops at i = 2, and the command is
  // "user" with its two arguments.
  options.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  return options;
}

}  // namespace server
