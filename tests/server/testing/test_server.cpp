/*
 * Builds a complete server around one test. The constructor opens a pool for the router and a
 * separate connection for the test on the same database target, applies the migrations, registers
 * the endpoints, and then binds and starts the HTTP transport. Post and Get go through a real
 * socket, while PostFrom calls the router directly so that the test can pick the client address.
 */
#include "tests/server/testing/test_server.h"

#include <gtest/gtest.h>

#include <atomic>

#include "tests/server/testing/test_storage.h"

namespace server::testing {
namespace {

// Process id plus a counter keeps parallel test processes and servers within one process apart.
// Leftovers of an earlier process with the same id are removed first.
std::filesystem::path FreshFolder() {
  static std::atomic<int> counter{0};
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("matka-server-test-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(counter++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "images");
  return folder;
}

HttpReply ToReply(const httplib::Result& result) {
  if (!result) return HttpReply{};
  return HttpReply{result->status, result->body};
}

}  // namespace

std::string EncodeForm(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // The separator goes before each pair but the first: {a,1},{b,2} becomes a=1&b=2.
    if (!body.empty()) body += '&';
    body += httplib::detail::encode_query_param(name) + "=" +
            httplib::detail::encode_query_param(value);
  }
  return body;
}

TestServer::TestServer(const std::vector<Migration>& migrations,
                       const Registration& registration, const std::string& now,
                       HttpOptions http)
    : folder_(FreshFolder()), clock_(*ServerClock::StartingAt(now)) {
  env_.mode = RunMode::kTest;
  env_.images_dir = folder_ / "images";
  env_.settings_file = folder_ / "settings.conf";
  std::string path = FreshDatabaseTarget(folder_);
  auto pool = DatabasePool::Open(path, kHttpWorkers);
  if (!pool.ok()) ADD_FAILURE() << pool.error().detail;
  pool_ = std::move(*pool);
  auto db = Database::Open(path);
  db_ = std::move(*db);
  Status migrated = ApplyMigrations(*db_, migrations);
  if (!migrated.ok()) ADD_FAILURE() << migrated.error().message << ": " << migrated.error().detail;
  router_ = std::make_unique<Router>(*pool_, clock_);
  registration(*router_, env_);
  http.images_dir = env_.images_dir.string();
  http_ = std::make_unique<HttpServer>(*router_, std::move(http));
  // Port 0 lets the system pick a free port, so servers running at once don't collide.
  Result<int> port = http_->Bind("127.0.0.1", 0);
  if (!port.ok()) ADD_FAILURE() << port.error().message;
  port_ = *port;
  http_->Start();
  // The clock ticks in real time; it starts again once the set-up (longer on
  // PostgreSQL) is done, so that the test's first request sees `now` to the second.
  clock_ = *ServerClock::StartingAt(now);
}

TestServer::~TestServer() {
  // The transport goes before the databases its requests use, and the folder last, since a SQLite
  // file lives in it.
  http_.reset();
  db_.reset();
  pool_.reset();
  std::filesystem::remove_all(folder_);
}

HttpReply TestServer::Post(const std::string& endpoint, const Fields& fields) {
  return PostRaw(endpoint, EncodeForm(fields));
}

HttpReply TestServer::PostRaw(const std::string& endpoint, const std::string& body,
                              const std::string& content_type) {
  httplib::Client client("127.0.0.1", port_);
  return ToReply(client.Post(("/api/" + endpoint).c_str(), body, content_type.c_str()));
}

HttpReply TestServer::Get(const std::string& path) {
  httplib::Client client("127.0.0.1", port_);
  return ToReply(client.Get(path.c_str()));
}

std::string TestServer::PostFrom(const std::string& client_address, const std::string& endpoint,
                                 const Fields& fields) {
  // An empty optional from the router becomes an empty body.
  std::optional<Reply> reply =
      router_->Dispatch(endpoint, HttpMethod::kPost, EncodeForm(fields), client_address);
  return reply ? reply->body : std::string();
}

}  // namespace server::testing
