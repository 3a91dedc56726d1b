// Endpoints that answer what the transport delivered, for the HTTP layer's tests.
//   "echo.php"      name → [{"status":1,"message":name}], refused without a name
//   "length.php"    doc (up to 200,000 characters) → {"status":1,"length":n}
//   "large.php"     size → that many bytes of text
//   "client.php"    → [{"status":1,"message":the client address the request counts by}]
//   "betplace.php"  amount up to 10 accepted, more refused "Insufficient balance"
//
//   TestServer server(CoreAndAccountsMigrations(), RegisterProbes, kTestNow, options);
//   std::string request = PostRequest("/api/echo.php", "name=x");
//
// Threads: handlers run on the server's workers.
#pragma once

#include <string>

#include "server/core/router.h"
#include "server/core/server_environment.h"

namespace server::testing {

inline constexpr char kTestNow[] = "2026-12-22T10:00:00+05:30";

void RegisterProbes(Router& router, const ServerEnvironment& env);

// A kept-alive form POST as a client writes it; `extra_headers` end in "\r\n" each.
std::string PostRequest(const std::string& path,
                        const std::string& body,
                        const std::string& extra_headers = "");

// The value of the unlabelled sample `name` in a /metrics text; -1 when it is missing.
long MetricSample(const std::string& metrics, const std::string& name);

}  // namespace server::testing
