// The two programs of `matka-server`: serving the API and running one admin command.
// Each returns the process exit code.
//
//   return RunServe(*ParseServeOptions(args));
//
// Threads: the main thread.
#pragma once

#include "server/app/program_options.h"

namespace server {

int RunServe(const ServeOptions& options);
int RunAdmin(const AdminOptions& options);

}  // namespace server
