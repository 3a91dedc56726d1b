// What every area's registration functions may need to know about the running server.
//
//   ServerEnvironment env{.mode = RunMode::kDemo, .images_dir = "/tmp/images"};
//   RegisterAccountsEndpoints(router, env);
//
// Threads: read-only after start; any thread.
#pragma once

#include <filesystem>

#include "server/core/code_sender.h"

namespace server {

// Demo and test servers write one-time codes to the console and keep them listable
// by `admin otps`; a production server hands them only to the configured sender.
enum class RunMode { kProduction, kDemo, kTest };

struct ServerEnvironment {
  RunMode mode = RunMode::kProduction;
  // Files served under /images/ (QR code, slides).
  std::filesystem::path images_dir;
  // The operator's settings file (payout rates and the like), beside the database.
  std::filesystem::path settings_file;
  // Where one-time codes go; null means the console sender in demo and test mode and
  // no delivery (codes refused) in production.
  CodeSender* code_sender = nullptr;
};

inline bool CodesAreVisible(const ServerEnvironment& env) { return env.mode != RunMode::kProduction; }

}  // namespace server
