#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "server/core/form.h"
#include "tests/server/testing/core_migrations.h"
#include "tests/server/http/probe_endpoints.h"
#include "tests/server/http/raw_connection.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::BodyOf;
using testing::PostRequest;
using testing::RawConnection;
using testing::TestServer;

constexpr auto kBound = 5s;
constexpr char kEcho[] = R"([{"status":1,"message":"x"}])";
constexpr char kTooLarge[] = R"([{"status":0,"message":"Request too large"}])";

// The server's own count of open connections, from its metrics.
long OpenConnections(TestServer& server) {
  return testing::MetricSample(server.Get("/metrics").body, "matka_http_open_connections");
}

// 1,000 silent connections and 100 that trickle header lines are all held open by the
// server, and a normal client still gets each of its answers within a second.
TEST(TransportTest, IdleAndSlowConnectionsDoNotHoldUpOtherClients) {
  HttpOptions http;
  http.caps = {.total = 5000, .per_address = 5000};
  http.limits = {.request_deadline = 120s, .idle_timeout = 120s};
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  std::vector<std::unique_ptr<RawConnection>> idle;
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 1000; ++i) {
    idle.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(idle.back()->connected()) << i;
  }
  for (int i = 0; i < 100; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(slow.back()->Send("POST /api/echo.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
  }
  // Every one of them has been accepted before the normal client starts.
  auto deadline = std::chrono::steady_clock::now() + 30s;
  while (OpenConnections(server) < 1100 && std::chrono::steady_clock::now() < deadline) {
  }
  ASSERT_GE(OpenConnections(server), 1100);

  httplib::Client client("127.0.0.1", server.port());
  client.set_keep_alive(true);
  client.set_connection_timeout(1s);
  client.set_read_timeout(1s);
  client.set_write_timeout(1s);
  for (int i = 0; i < 20; ++i) {
    for (auto& connection : slow)
      connection->Send("X-Line-" + std::to_string(i) + ": slow\r\n");
    httplib::Result reply =
        client.Post("/api/echo.php", "name=x", "application/x-www-form-urlencoded");
    ASSERT_TRUE(reply) << "request " << i << ": " << httplib::to_string(reply.error());
    EXPECT_EQ(reply->body, kEcho);
  }
}

// The idle timeout ends a silent or finished connection; the request deadline ends a
// request whose headers or body trickle in, however often a byte arrives.
TEST(TransportTest, DeadlinesEndIdleAndTricklingConnections) {
  HttpOptions http;
  http.limits = {.request_deadline = 400ms, .idle_timeout = 200ms};
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  struct Case {
    const char* name;
    std::string opening;  // sent at once
    bool answered;        // the opening is a whole request
    bool trickle;         // then one byte every 50 ms
  } cases[] = {
      {"silent", "", false, false},
      {"kept alive after an answer", PostRequest("/api/echo.php", "name=x"), true, false},
      {"headers trickling in", "POST /api/echo.php HTTP/1.1\r\nX-Slow: ", false, true},
      {"body trickling in",
       "POST /api/echo.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\nname=",
       false, true},
  };
  for (const Case& c : cases) {
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.Send(c.opening)) << c.name;
    if (c.answered) {
      EXPECT_EQ(BodyOf(connection.ReadReply(kBound)), kEcho) << c.name;
    }
    bool closed = false;
    auto deadline = std::chrono::steady_clock::now() + kBound;
    while (!closed && std::chrono::steady_clock::now() < deadline) {
      closed = connection.ClosedWithin(c.trickle ? 50ms : kBound);
      if (!closed && c.trickle)
        connection.Send("x");
    }
    EXPECT_TRUE(closed) << c.name;
  }
}

// Past the total cap or the cap for one address, a new connection is closed at once
// without an answer; one from another address, or after a close, is served.
TEST(TransportTest, ConnectionsPastACapAreClosedAtOnce) {
  HttpOptions http;
  http.caps = {.total = 4, .per_address = 2};
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  auto served = [&](RawConnection& connection) {
    return connection.Send(PostRequest("/api/echo.php", "name=x")) &&
           BodyOf(connection.ReadReply(kBound)) == kEcho;
  };
  auto refused = [&](RawConnection& connection) {
    connection.Send(PostRequest("/api/echo.php", "name=x"));
    return connection.ClosedWithin(kBound);
  };
  RawConnection first(server.port());
  RawConnection second(server.port());
  ASSERT_TRUE(served(first));
  ASSERT_TRUE(served(second));
  RawConnection third_from_same(server.port());
  EXPECT_TRUE(refused(third_from_same));

  RawConnection other_first(server.port(), "127.0.0.2");
  RawConnection other_second(server.port(), "127.0.0.2");
  EXPECT_TRUE(served(other_first));
  EXPECT_TRUE(served(other_second));
  RawConnection past_total(server.port(), "127.0.0.3");
  EXPECT_TRUE(refused(past_total));

  // The server sees the close in its own time; a new connection is served once it has.
  first.Close();
  other_first.Close();
  bool served_again = false;
  auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!served_again && std::chrono::steady_clock::now() < deadline) {
    RawConnection again(server.port());
    served_again = served(again);
  }
  EXPECT_TRUE(served_again);

  // Each cap has turned connections away; retries made before the server saw a close
  // may have added more.
  second.Close();
  other_second.Close();
  std::string metrics;
  for (int host = 10; metrics.empty() && host < 200; ++host) {
    RawConnection reader(server.port(), ("127.0.0." + std::to_string(host)).c_str());
    reader.Send("GET /metrics HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    metrics = BodyOf(reader.ReadReply(kBound));
  }
  EXPECT_GE(
      testing::MetricSample(metrics, "matka_http_connections_rejected_total{cap=\"per_address\"}"),
      1)
      << metrics;
  EXPECT_GE(testing::MetricSample(metrics, "matka_http_connections_rejected_total{cap=\"total\"}"),
            1)
      << metrics;
}

// The body cap holds for every content type and for chunked bodies; below it, a body
// of any type and far beyond a few kilobytes is read as the form it is.
TEST(TransportTest, BodyCapAppliesToEveryContentType) {
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes);
  const std::string over = "name=" + std::string(kMaxBodyBytes, 'x');
  const std::string doc = "doc=" + std::string(150'000, 'd');
  auto chunked = [](const std::string& body) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += 16'000) {
      std::string chunk = body.substr(at, 16'000);
      char size[16];
      std::snprintf(size, sizeof size, "%zx", chunk.size());
      out += std::string(size) + "\r\n" + chunk + "\r\n";
    }
    return out + "0\r\n\r\n";
  };
  struct Case {
    const char* name;
    std::string request;
    std::string expected;
  } cases[] = {
      {"form over the cap", PostRequest("/api/echo.php", over), kTooLarge},
      {"json over the cap",
       "POST /api/echo.php HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(over.size()) + "\r\n\r\n" + over,
       kTooLarge},
      {"no content type over the cap",
       "POST /api/echo.php HTTP/1.1\r\nContent-Length: " + std::to_string(over.size()) +
           "\r\n\r\n" + over,
       kTooLarge},
      {"chunked over the cap",
       "POST /api/echo.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(over),
       kTooLarge},
      {"object endpoint over the cap", PostRequest("/api/length.php", over),
       R"({"status":0,"message":"Request too large"})"},
      {"large form", PostRequest("/api/length.php", doc), R"({"status":1,"length":150000})"},
      {"large text/plain form",
       "POST /api/length.php HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(doc.size()) + "\r\n\r\n" + doc,
       R"({"status":1,"length":150000})"},
      {"large chunked form",
       "POST /api/length.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + chunked(doc),
       R"({"status":1,"length":150000})"},
  };
  for (const Case& c : cases) {
    RawConnection connection(server.port());
    ASSERT_TRUE(connection.Send(c.request)) << c.name;
    std::string reply = connection.ReadReply(kBound);
    EXPECT_EQ(reply.substr(0, 15), "HTTP/1.1 200 OK") << c.name;
    EXPECT_EQ(BodyOf(reply), c.expected) << c.name;
  }
}

// An answer larger than the socket takes at once arrives whole and in order, and the
// connection goes on to the next request.
TEST(TransportTest, LargeAnswersArriveWhole) {
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes);
  RawConnection connection(server.port());
  for (size_t size : {size_t{16}, size_t{8} << 20, size_t{16}}) {
    ASSERT_TRUE(connection.Send(PostRequest("/api/large.php", "size=" + std::to_string(size))));
    EXPECT_EQ(BodyOf(connection.ReadReply(std::chrono::seconds(20))), std::string(size, 'L'));
  }
}

// A client that asks before sending its body (libcurl does, for larger bodies) is told
// to go on at once instead of waiting for its own timeout.
TEST(TransportTest, ExpectContinueIsAnsweredBeforeTheBody) {
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes);
  RawConnection connection(server.port());
  std::string request = PostRequest("/api/echo.php", "name=x", "Expect: 100-continue\r\n");
  size_t body_at = request.size() - 6;
  ASSERT_TRUE(connection.Send(request.substr(0, body_at)));
  EXPECT_EQ(connection.ReadReply(kBound).substr(0, 25), "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(connection.Send(request.substr(body_at)));
  EXPECT_EQ(BodyOf(connection.ReadReply(kBound)), kEcho);
}

}  // namespace
}  // namespace server
