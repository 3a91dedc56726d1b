/*
 * Checks TLS from both sides: a server with a freshly made certificate answers a form POST from a
 * Beast client, and a second server whose certificate path does not exist fails to bind. The
 * Certificate object owns the temporary folder that holds the key, the certificate and the second
 * server's database. It is declared first in the test, so it is destroyed last, after the servers
 * and the pool that use those files.
 */
#include <gtest/gtest.h>

#include <utility>  // Asio 1.74's awaitable.hpp uses std::exchange without including it

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <cstdlib>
#include <filesystem>

#include "tests/server/testing/core_migrations.h"
#include "tests/server/http/probe_endpoints.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// A throw-away self-signed certificate for 127.0.0.1.
struct Certificate {
  Certificate() {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("matka-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // With -nodes the key is written unencrypted, so loading it needs no passphrase.
    std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -keyout " +
        (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string() + " 2>/dev/null";
    // A missing openssl also gives a nonzero status, so made stays false and the test stops at its
    // first assertion.
    made = std::system(command.c_str()) == 0;
  }
  ~Certificate() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  bool made = false;
};

// POSTs a form over TLS and returns the status and body.
std::pair<int, std::string> PostOverTls(int port,
                                        const std::string& target,
                                        const std::string& body) {
  asio::io_context io;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.set_verify_mode(asio::ssl::verify_none);  // the certificate is the test's own
  beast::ssl_stream<beast::tcp_stream> stream(io, tls);
  beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(5));
  beast::get_lowest_layer(stream).connect(
      asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<uint16_t>(port)));
  // The handshake needs the connected socket and must finish before the request is written.
  stream.handshake(asio::ssl::stream_base::client);
  // The 11 is Beast's notation for HTTP/1.1.
  http::request<http::string_body> request{http::verb::post, target, 11};
  request.set(http::field::host, "127.0.0.1");
  request.set(http::field::content_type, "application/x-www-form-urlencoded");
  request.body() = body;
  // Derives Content-Length from the body, so it has to follow the assignment above; "name=secure"
  // gives 11.
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  return {response.result_int(), response.body()};
}

// With a certificate the same API is served over TLS; a certificate that cannot be
// loaded stops the server from listening.
TEST(TlsTest, ServesTheApiOverTlsWhenConfigured) {
  Certificate certificate;
  ASSERT_TRUE(certificate.made);
  HttpOptions http;
  http.tls_cert = (certificate.folder / "cert.pem").string();
  http.tls_key = (certificate.folder / "key.pem").string();
  testing::TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  auto [status, body] = PostOverTls(server.port(), "/api/echo.php", "name=secure");
  EXPECT_EQ(status, 200);
  EXPECT_EQ(body, R"([{"status":1,"message":"secure"}])");

  auto pool = DatabasePool::Open((certificate.folder / "refused.db").string(), 1);
  ASSERT_TRUE(pool.ok());
  Router router(**pool, server.clock());
  HttpOptions missing;
  missing.tls_cert = (certificate.folder / "none.pem").string();
  // The key is the valid one, which leaves the missing certificate as the only reason for the
  // failure.
  missing.tls_key = http.tls_key;
  HttpServer refused(router, missing);
  // Port 0 lets the system pick a free port, so a port already in use cannot be what makes Bind
  // fail.
  Result<int> port = refused.Bind("127.0.0.1", 0);
  ASSERT_FALSE(port.ok());
  EXPECT_EQ(port.error().message, "TLS certificate or key could not be loaded");
}

}  // namespace
}  // namespace server
