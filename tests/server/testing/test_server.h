// A server on loopback for tests: a fresh database in a temporary folder with the
// given migrations, the given endpoints, a clock that starts at the test's moment (the test may
// step it on), and a client.
//
//   TestServer server(AllMigrations(), RegisterAccountsEndpoints);
//   auto reply = server.Post("loginpass.php", {{"tokenver", "9876543210"}, {"password", "x"}});
//
// Threads: the test's thread; requests are served on the server's workers.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/core/database.h"
#include "server/core/database_pool.h"
#include "server/core/migrations.h"
#include "server/core/router.h"
#include "server/core/server_clock.h"
#include "server/core/server_environment.h"
#include "server/http/http_server.h"

namespace server::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;
using Registration = std::function<void(Router&, const ServerEnvironment&)>;

struct HttpReply {
  int http_status = 0;  // 0 when the transfer failed
  std::string body;
};

class TestServer {
 public:
  // The clock starts at `now` (ISO 8601 with an offset, so local times are fixed).
  // `http` sets the transport (caps, deadlines, access log); its images folder is the
  // test's own.
  TestServer(const std::vector<Migration>& migrations,
             const Registration& registration,
             const std::string& now = "2026-12-22T10:00:00+05:30",
             HttpOptions http = {});
  ~TestServer();

  // POSTs the fields form-encoded, in order.
  HttpReply Post(const std::string& endpoint, const Fields& fields);
  HttpReply PostRaw(const std::string& endpoint,
                    const std::string& body,
                    const std::string& content_type = "application/x-www-form-urlencoded");
  HttpReply Get(const std::string& path);
  // Runs one request through the router as the transport would for a client at
  // `client_address` (loopback requests all come from 127.0.0.1); returns the body.
  std::string PostFrom(const std::string& client_address,
                       const std::string& endpoint,
                       const Fields& fields);

  Database& db() { return *db_; }
  ServerClock& clock() { return clock_; }
  const ServerEnvironment& env() const { return env_; }
  int port() const { return port_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  ServerClock clock_;
  ServerEnvironment env_;
  std::unique_ptr<DatabasePool> pool_;
  std::unique_ptr<Database> db_;
  std::unique_ptr<Router> router_;
  std::unique_ptr<HttpServer> http_;
  int port_ = 0;
};

// Form-encodes fields in order (what the client sends).
std::string EncodeForm(const Fields& fields);

// Whether `text` is a time the server stamped during a test whose clock started at the
// default moment. The clock runs at real speed from there, so on a busy machine a stamp
// may come a few seconds after it.
inline ::testing::AssertionResult StampedSoonAfterTheStart(const std::string& text) {
  if (text.size() == 19 && text >= "2026-12-22 10:00:00" && text < "2026-12-22 10:01:00")
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << '"' << text << "\" is not a time within a minute of 2026-12-22 10:00:00";
}

}  // namespace server::testing
