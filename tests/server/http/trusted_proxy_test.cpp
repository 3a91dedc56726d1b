#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/accounts/accounts_endpoints.h"
#include "tests/server/http/probe_endpoints.h"
#include "tests/server/http/raw_connection.h"
#include "tests/server/testing/core_migrations.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::BodyOf;
using testing::PostRequest;
using testing::RawConnection;
using testing::ReplyProbe;
using testing::TestServer;

constexpr auto kBound = 5s;
// Loopback stands in for the network: the balancers connect from these.
constexpr char kProxy[] = "127.0.0.2";
constexpr char kInnerProxy[] = "127.0.0.3";
constexpr char kDirect[] = "127.0.0.1";

HttpOptions BehindProxies() {
  HttpOptions http;
  for (const char* spec : {kProxy, kInnerProxy, "10.1.0.0/16"}) {
    Status added = http.trusted_proxies.Add(spec);
    EXPECT_TRUE(added.ok()) << spec << ": " << added.error().message;
  }
  return http;
}

std::string Get(const std::string& path, const std::string& headers) {
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n";
}

// Each request is counted by the address X-Forwarded-For names only when a trusted proxy
// sent it, read from the right past the trusted hops; anything else leaves the peer. A
// proxy's kept-alive connection carries one client after another, and the access log
// records the address each was counted by.
TEST(TrustedProxyTest, ClientAddressComesFromTrustedProxiesOnly) {
  std::mutex mutex;
  std::vector<std::string> lines;
  HttpOptions http = BehindProxies();
  http.access_log = [&](std::string_view line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.emplace_back(line);
  };
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  struct Case {
    const char* name;
    const char* peer;
    std::string headers;
    std::string client;
  } cases[] = {
      {"forged header from an untrusted peer", kDirect, "X-Forwarded-For: 203.0.113.9\r\n",
       kDirect},
      {"forged chain through a trusted address from an untrusted peer", kDirect,
       "X-Forwarded-For: 203.0.113.9, 127.0.0.2\r\n", kDirect},
      {"one trusted hop", kProxy, "X-Forwarded-For: 203.0.113.9\r\n", "203.0.113.9"},
      {"trusted hops passed over, entries left of the client never read", kProxy,
       "X-Forwarded-For: not-an-address, 198.51.100.1, 203.0.113.9,10.1.2.3 ,\t127.0.0.3\r\n",
       "203.0.113.9"},
      {"list over two headers, read from the last", kInnerProxy,
       "X-Forwarded-For: 198.51.100.1, 203.0.113.10\r\nx-forwarded-for: 10.1.0.7,\r\n",
       "203.0.113.10"},
      {"IPv6 written long", kProxy, "X-Forwarded-For: 2001:DB8:0:0::1\r\n", "2001:db8::1"},
      {"IPv4 mapped into IPv6", kProxy, "X-Forwarded-For: ::ffff:203.0.113.11\r\n", "203.0.113.11"},
      {"every entry a trusted proxy", kProxy, "X-Forwarded-For: 10.1.0.1, 127.0.0.3\r\n",
       "10.1.0.1"},
      {"no header", kProxy, "", kProxy},
      {"empty header", kProxy, "X-Forwarded-For: \r\n", kProxy},
      {"malformed entry", kProxy, "X-Forwarded-For: 203.0.113.9, \"><script>\r\n", kProxy},
      {"address with a port", kProxy, "X-Forwarded-For: 203.0.113.9:4711\r\n", kProxy},
      {"malformed entry past a trusted hop", kProxy,
       "X-Forwarded-For: 203.0.113.9, 10.1.0.300, 10.1.0.7\r\n", kProxy},
  };
  std::map<std::string, std::unique_ptr<RawConnection>> connections;
  for (const Case& c : cases) {
    std::unique_ptr<RawConnection>& connection = connections[c.peer];
    if (!connection)
      connection = std::make_unique<RawConnection>(server.port(), c.peer);
    ASSERT_TRUE(connection->Send(PostRequest("/api/client.php", "", c.headers))) << c.name;
    EXPECT_EQ(ReplyProbe(BodyOf(connection->ReadReply(kBound))).Text("message"), c.client)
        << c.name;
  }
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(ReplyProbe(lines[i]).Text("client"), cases[i].client) << cases[i].name;
}

// Behind a balancer the hourly guest cap holds for each forwarded client, not for the
// balancer; a client that connects directly is counted as itself whatever it forwards.
TEST(TrustedProxyTest, GuestCapCountsEachForwardedClient) {
  TestServer server(CoreAndAccountsMigrations(), RegisterAccountsEndpoints, testing::kTestNow,
                    BehindProxies());
  std::ofstream(server.env().settings_file) << "limits.guests_per_address_per_hour = 2\n";
  RawConnection proxy(server.port(), kProxy);
  RawConnection direct(server.port(), kDirect);
  auto guest = [&](RawConnection& connection, const std::string& forwarded) {
    connection.Send(Get("/api/playasguestlogin.php", "X-Forwarded-For: " + forwarded + "\r\n"));
    return ReplyProbe(BodyOf(connection.ReadReply(kBound))).Int("status");
  };
  struct Step {
    RawConnection& from;
    const char* forwarded;
    int status;
  } steps[] = {
      {proxy, "203.0.113.1", 1},  {proxy, "203.0.113.1", 1},  {proxy, "203.0.113.1", 0},
      {proxy, "203.0.113.2", 1},  {proxy, "203.0.113.2", 1},  {proxy, "203.0.113.2", 0},
      {direct, "203.0.113.3", 1}, {direct, "203.0.113.4", 1}, {direct, "203.0.113.5", 0},
  };
  for (size_t i = 0; i < std::size(steps); ++i)
    EXPECT_EQ(guest(steps[i].from, steps[i].forwarded), steps[i].status) << "step " << i;
  EXPECT_EQ(*server.db().QueryInt("SELECT COUNT(*) FROM users WHERE is_guest = 1"),
            std::optional<int64_t>(6));
}

// A trusted proxy may hold more connections than the per-address cap allows one client,
// but not more than the total cap; its closed connections free their places.
TEST(TrustedProxyTest, TrustedProxyIsHeldToTheTotalCapOnly) {
  HttpOptions http = BehindProxies();
  http.caps = {.total = 4, .per_address = 1};
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  auto served = [&](RawConnection& connection) {
    return connection.Send(PostRequest("/api/client.php", "")) &&
           !BodyOf(connection.ReadReply(kBound)).empty();
  };
  auto refused = [&](RawConnection& connection) {
    connection.Send(PostRequest("/api/client.php", ""));
    return connection.ClosedWithin(kBound);
  };
  RawConnection direct(server.port(), kDirect);
  ASSERT_TRUE(served(direct));
  RawConnection second_direct(server.port(), kDirect);
  EXPECT_TRUE(refused(second_direct));
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(server.port(), kProxy));
    ASSERT_TRUE(served(*held.back())) << i;
  }
  RawConnection past_total(server.port(), kProxy);
  EXPECT_TRUE(refused(past_total));

  // The server sees the close in its own time; a new connection is served once it has.
  held.front()->Close();
  bool served_again = false;
  auto deadline = std::chrono::steady_clock::now() + kBound;
  while (!served_again && std::chrono::steady_clock::now() < deadline) {
    RawConnection again(server.port(), kProxy);
    served_again = served(again);
  }
  EXPECT_TRUE(served_again);
}

}  // namespace
}  // namespace server
