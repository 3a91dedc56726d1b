#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/server/testing/core_migrations.h"
#include "server/http/server_metrics.h"
#include "tests/server/http/probe_endpoints.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

using testing::TestServer;

bool Has(const std::string& text, const std::string& line) {
  return text.find("\n" + line + "\n") != std::string::npos;
}

// /healthz answers while the database does, and 503 once it cannot; /metrics counts requests by
// endpoint and outcome, bets by outcome and reason, and shows the open connections and the pool.
TEST(ObservabilityTest, HealthAndMetricsDescribeTheTraffic) {
  HttpOptions http;
  http.bet_endpoints = {"betplace.php"};
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  testing::HttpReply health = server.Get("/healthz");
  EXPECT_EQ(health.http_status, 200);
  EXPECT_EQ(health.body, "ok\n");

  server.Post("echo.php", {{"name", "x"}});
  server.Post("echo.php", {});
  server.Post("betplace.php", {{"amount", "10"}});
  server.Post("betplace.php", {{"amount", "50"}});
  server.Post("betplace.php", {{"amount", "60"}});
  server.Post("betplace.php", {{"amount", "none"}});
  EXPECT_EQ(server.Post("nothing.php", {}).http_status, 404);
  EXPECT_EQ(server.Get("/elsewhere").http_status, 404);

  testing::HttpReply metrics = server.Get("/metrics");
  EXPECT_EQ(metrics.http_status, 200);
  const std::string& text = metrics.body;
  for (const char* line : {
           R"(matka_http_requests_total{endpoint="echo.php",outcome="accepted"} 1)",
           R"(matka_http_requests_total{endpoint="echo.php",outcome="refused"} 1)",
           R"(matka_http_requests_total{endpoint="betplace.php",outcome="refused"} 3)",
           R"(matka_http_requests_total{endpoint="healthz",outcome="served"} 1)",
           R"(matka_http_requests_total{endpoint="unknown",outcome="not_found"} 2)",
           R"(matka_http_request_duration_seconds_count{endpoint="echo.php"} 2)",
           R"(matka_http_request_duration_seconds_bucket{endpoint="echo.php",le="+Inf"} 2)",
           R"(matka_bets_accepted_total 1)",
           R"(matka_bets_refused_total{reason="Insufficient balance"} 2)",
           R"(matka_bets_refused_total{reason="amount is not a valid number"} 1)",
           R"(matka_worker_pool_threads 32)",
       }) {
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
  }
  // The scrape itself is running and its connection open; the workers of the requests
  // before may still be finishing after their replies went out (on a busy machine,
  // several of them), but no more than the ten requests sent.
  EXPECT_GE(testing::MetricSample(text, "matka_worker_pool_busy"), 1);
  EXPECT_LE(testing::MetricSample(text, "matka_worker_pool_busy"), 10);
  EXPECT_GE(testing::MetricSample(text, "matka_worker_pool_queued"), 0);
  EXPECT_GE(testing::MetricSample(text, "matka_http_open_connections"), 1);

  // A database that cannot answer makes the health check fail.
  ASSERT_TRUE(server.db().ExecuteScript("DROP TABLE schema_migrations").ok());
  health = server.Get("/healthz");
  EXPECT_EQ(health.http_status, 503);
  EXPECT_EQ(health.body, "database unreachable\n");
  // Every line is a comment or a sample in the text format.
  std::regex sample(R"(^[a-z_]+(\{([a-z_]+="([^"\\]|\\.)*",?)+\})? [0-9.e+-]+$)");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# HELP ", 0) == 0 || line.rfind("# TYPE ", 0) == 0)
      continue;
    EXPECT_TRUE(std::regex_match(line, sample)) << line;
  }
}

// Label values are escaped, and histogram buckets count every sample at or below
// their bound.
TEST(ObservabilityTest, MetricsEscapeLabelsAndAccumulateBuckets) {
  ServerMetrics metrics;
  metrics.CountAsBets("bet.php");
  metrics.RecordRequest("bet.php", "refused", "Say \"no\"\\\nplease", 0.003);
  metrics.RecordRequest("bet.php", "refused", "Say \"no\"\\\nplease", 0.2);
  std::string text = metrics.Render({});
  for (const char* line : {
           R"(matka_bets_refused_total{reason="Say \"no\"\\\nplease"} 2)",
           R"(matka_http_request_duration_seconds_bucket{endpoint="bet.php",le="0.001"} 0)",
           R"(matka_http_request_duration_seconds_bucket{endpoint="bet.php",le="0.005"} 1)",
           R"(matka_http_request_duration_seconds_bucket{endpoint="bet.php",le="0.25"} 2)",
           R"(matka_http_request_duration_seconds_bucket{endpoint="bet.php",le="+Inf"} 2)",
           R"(matka_http_request_duration_seconds_sum{endpoint="bet.php"} 0.203)",
       }) {
    EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
  }
}

// Each answered request leaves one JSON line that names the exchange and holds no
// token, password, code or query string.
TEST(ObservabilityTest, AccessLogIsJsonLinesWithoutSecrets) {
  std::mutex mutex;
  std::vector<std::string> lines;
  HttpOptions http;
  http.access_log = [&](std::string_view line) {
    std::lock_guard<std::mutex> lock(mutex);
    lines.emplace_back(line);
  };
  TestServer server(CoreAndAccountsMigrations(), testing::RegisterProbes, testing::kTestNow, http);
  const std::vector<std::string> secrets = {"tok-5f1e9a7c", "pass-Secret-77", "483920"};
  server.Post("echo.php", {{"verToken", secrets[0]}, {"password", secrets[1]}, {"name", "x"}});
  server.Post("echo.php", {{"otp", secrets[2]}});
  server.Get("/api/echo.php?name=x&verToken=" + secrets[0]);
  server.Get("/healthz");

  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::string> keys = {"time",    "client", "method",   "path",     "status",
                                         "outcome", "micros", "bytes_in", "bytes_out"};
  for (const std::string& line : lines) {
    ASSERT_EQ(line.back(), '\n');
    testing::ReplyProbe record(line);
    ASSERT_TRUE(record.valid()) << line;
    EXPECT_EQ(record.Keys(), keys) << line;
    EXPECT_EQ(record.Text("client"), "127.0.0.1");
    for (const std::string& secret : secrets)
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
  testing::ReplyProbe post(lines[0]);
  EXPECT_EQ(post.Text("method"), "POST");
  EXPECT_EQ(post.Text("path"), "/api/echo.php");
  EXPECT_EQ(post.Int("status"), 200);
  EXPECT_EQ(post.Text("outcome"), "accepted");
  EXPECT_EQ(testing::ReplyProbe(lines[1]).Text("outcome"), "refused");
  EXPECT_EQ(testing::ReplyProbe(lines[2]).Text("path"), "/api/echo.php");
  EXPECT_EQ(testing::ReplyProbe(lines[3]).Text("path"), "/healthz");
}

}  // namespace
}  // namespace server
