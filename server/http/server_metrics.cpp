/*
 * Counts requests, latencies, bets and turned-away connections in memory and writes them out as
 * Prometheus text. The Record methods add to maps and plain counters, and Render walks the same
 * members; one mutex covers them all, so a scrape never sees a request half recorded. CountAsBets
 * should run before requests arrive, since it does not count earlier ones again. Counts only grow
 * and start from zero with each new object.
 */
#include "server/http/server_metrics.h"

#include <cstdio>

namespace server {
namespace {

// A label value with the exposition format's escapes: backslash, quote and newline.
std::string Label(std::string_view value) {
  // Without the escapes, a quote in a refusal message would end the label early and spoil the
  // line: a"b becomes a\"b.
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Nine significant digits keep the bucket bounds short and exact to read: 0.0025 prints as
// "0.0025" and 1 as "1". The longest result fits well within the 32 bytes.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// The format wants these two lines once per metric name, ahead of its samples, so callers write
// them outside their loops.
void Header(std::string& out, std::string_view name, std::string_view type, std::string_view help) {
  out.append("# HELP ").append(name).append(" ").append(help).append("\n");
  out.append("# TYPE ").append(name).append(" ").append(type).append("\n");
}

void Gauge(std::string& out, std::string_view name, std::string_view help, size_t value) {
  Header(out, name, "gauge", help);
  out.append(name).append(" ").append(std::to_string(value)).append("\n");
}

// Returns a reference into the map, adding the key at 0 when it is new. The caller must hold the
// mutex while using it.
uint64_t& Count(ServerMetrics::Counts& counts, std::string_view key) {
  auto it = counts.find(key);
  if (it == counts.end())
    it = counts.emplace(key, 0).first;
  return it->second;
}

}  // namespace

void ServerMetrics::CountAsBets(std::string endpoint) {
  std::lock_guard<std::mutex> lock(mutex_);
  bet_endpoints_.insert(std::move(endpoint));
}

void ServerMetrics::RecordRequest(std::string_view endpoint,
                                  std::string_view outcome,
                                  std::string_view refusal,
                                  double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The map's transparent comparison finds a string_view without building a string; one is built
  // only for an endpoint's first request.
  auto by_endpoint = requests_.find(endpoint);
  if (by_endpoint == requests_.end())
    by_endpoint = requests_.emplace(endpoint, Counts{}).first;
  ++Count(by_endpoint->second, outcome);

  auto latency = latency_.find(endpoint);
  if (latency == latency_.end())
    latency = latency_.emplace(std::string(endpoint), Latency{}).first;
  // Buckets are cumulative: a request adds to every bucket whose bound it does not exceed. 0.004 s
  // misses 0.001 and 0.0025 and adds to the ten from 0.005 up. One of 6 s adds to none and appears
  // only in count and sum.
  for (size_t i = 0; i < kLatencyBuckets.size(); ++i) {
    if (seconds <= kLatencyBuckets[i])
      ++latency->second.buckets[i];
  }
  ++latency->second.count;
  latency->second.sum += seconds;

  // Bets are counted on top of the request counters above, not instead of them.
  if (bet_endpoints_.find(endpoint) == bet_endpoints_.end())
    return;
  // The refusal text decides here, not the outcome: empty means an accepted bet.
  if (refusal.empty()) {
    ++bets_accepted_;
    return;
  }
  ++Count(bets_refused_, refusal);
}

void ServerMetrics::RecordRejectedConnection(CapReached cap) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A value other than these two changes no counter.
  if (cap == CapReached::kTotal)
    ++rejected_total_cap_;
  if (cap == CapReached::kPerAddress)
    ++rejected_address_cap_;
}

std::string ServerMetrics::Render(const TransportGauges& gauges) const {
  // Held until the whole text is built, so recording threads wait for a scrape. The gauges arrive
  // as finished values, so nothing outside is called under the lock.
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  Header(out, "matka_http_requests_total", "counter",
         "Requests answered, by endpoint and outcome.");
  // Before the first request only the header lines appear. The maps are sorted, so the series keep
  // the same order from scrape to scrape.
  for (const auto& [endpoint, outcomes] : requests_) {
    for (const auto& [outcome, count] : outcomes) {
      out += "matka_http_requests_total{endpoint=\"" + Label(endpoint) + "\",outcome=\"" +
             Label(outcome) + "\"} " + std::to_string(count) + "\n";
    }
  }

  Header(out, "matka_http_request_duration_seconds", "histogram",
         "Time from a whole request read to its answer ready, by endpoint.");
  for (const auto& [endpoint, latency] : latency_) {
    std::string prefix = "matka_http_request_duration_seconds";
    std::string label = "endpoint=\"" + Label(endpoint) + "\"";
    for (size_t i = 0; i < kLatencyBuckets.size(); ++i) {
      // The stored counts are already cumulative, as the format requires, so they are written
      // without adding them up.
      out += prefix + "_bucket{" + label + ",le=\"" + Number(kLatencyBuckets[i]) + "\"} " +
             std::to_string(latency.buckets[i]) + "\n";
    }
    // The +Inf bucket must equal the total count, so it is written from count and needs no slot in
    // the array.
    out += prefix + "_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(latency.count) + "\n";
    out += prefix + "_sum{" + label + "} " + Number(latency.sum) + "\n";
    out += prefix + "_count{" + label + "} " + std::to_string(latency.count) + "\n";
  }

  Header(out, "matka_bets_accepted_total", "counter", "Bets accepted.");
  out += "matka_bets_accepted_total " + std::to_string(bets_accepted_) + "\n";
  Header(out, "matka_bets_refused_total", "counter", "Bets refused, by the refusal's message.");
  // A reason has a series only once it has occurred.
  for (const auto& [reason, count] : bets_refused_) {
    out += "matka_bets_refused_total{reason=\"" + Label(reason) + "\"} " + std::to_string(count) +
           "\n";
  }

  Header(out, "matka_http_connections_rejected_total", "counter",
         "New connections closed at once because a cap was reached.");
  // Both caps are written even at zero, so their series exist from the first scrape.
  out += "matka_http_connections_rejected_total{cap=\"total\"} " +
         std::to_string(rejected_total_cap_) + "\n";
  out += "matka_http_connections_rejected_total{cap=\"per_address\"} " +
         std::to_string(rejected_address_cap_) + "\n";

  // The gauges describe the moment just before this call and are not stored here.
  Gauge(out, "matka_http_open_connections", "Connections open now.", gauges.open_connections);
  Gauge(out, "matka_worker_pool_threads",
        "Handler threads; the database pool has one connection for each.", gauges.workers);
  Gauge(out, "matka_worker_pool_busy", "Handler threads running a request now.",
        gauges.workers_busy);
  Gauge(out, "matka_worker_pool_queued", "Requests read and waiting for a handler thread.",
        gauges.jobs_queued);
  return out;
}

}  // namespace server
