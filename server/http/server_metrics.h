// What an operator watches, in the Prometheus text format: requests by endpoint and
// outcome, a latency histogram per endpoint, bets accepted and refused by reason,
// connections refused at a cap, and the gauges the HTTP layer reads at scrape time
// (open connections, worker pool use).
//
//   metrics.CountAsBets("betplace.php");
//   metrics.RecordRequest("betplace.php", "refused", "Insufficient balance", 0.004);
//   std::string text = metrics.Render({.open_connections = 3, ...});
//
// Endpoint labels are the server's own names (unknown paths share one label) and
// refusal reasons are the server's own messages, so the series stay few.
//
// Threads: any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "server/http/connection_gate.h"

namespace server {

struct TransportGauges {
  size_t open_connections = 0;
  size_t workers = 0;
  size_t workers_busy = 0;
  size_t jobs_queued = 0;
};

class ServerMetrics {
 public:
  using Counts = std::map<std::string, uint64_t, std::less<>>;

  // Upper bounds of the latency buckets, in seconds.
  static constexpr std::array<double, 12> kLatencyBuckets = {
      0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5};

  // Requests to `endpoint` are also counted as bets, by their outcome.
  void CountAsBets(std::string endpoint);

  // `refusal` is the refusal's message, empty when the request was not refused.
  void RecordRequest(std::string_view endpoint,
                     std::string_view outcome,
                     std::string_view refusal,
                     double seconds);
  void RecordRejectedConnection(CapReached cap);

  std::string Render(const TransportGauges& gauges) const;

 private:
  struct Latency {
    std::array<uint64_t, kLatencyBuckets.size()> buckets{};
    uint64_t count = 0;
    double sum = 0;
  };

  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> bet_endpoints_;
  // By endpoint, then by outcome.
  std::map<std::string, Counts, std::less<>> requests_;
  std::map<std::string, Latency, std::less<>> latency_;
  uint64_t bets_accepted_ = 0;
  Counts bets_refused_;
  uint64_t rejected_total_cap_ = 0;
  uint64_t rejected_address_cap_ = 0;
};

}  // namespace server
