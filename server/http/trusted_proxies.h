// The peers allowed to name the client they pass a request on for, and the client
// address read from what they send. Only the operator's own load balancers belong here:
// a trusted proxy decides the address every per-address limit counts by.
//
// A trusted proxy appends the address it took the request from to X-Forwarded-For, so
// the list is read from the right: entries that are trusted proxies themselves are
// passed over, and the first that is not is the client. What lies left of it came from
// the client and is never read. A malformed entry on the way (not an IP address) or no
// header at all leaves the proxy's own address; when every entry is a trusted proxy, the
// leftmost is the client. Empty list elements are skipped, as HTTP lists allow them.
//
//   TrustedProxies proxies;
//   Status added = proxies.Add("10.1.0.0/16");
//   std::optional<std::string> client =
//       ForwardedClient(proxies, {"198.51.100.4, 10.1.2.3"});  // "198.51.100.4"
//
// Threads: Add() before serving; the rest from any thread.
#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/result.h"

namespace server {

class TrustedProxies {
 public:
  // One address ("10.0.0.7", "2001:db8::7") or network ("10.1.0.0/16", "2001:db8::/48").
  Status Add(std::string_view spec);

  bool empty() const { return networks_.empty(); }
  bool Contains(const boost::asio::ip::address& address) const;

 private:
  struct Network {
    bool v4 = false;
    std::array<uint8_t, 16> bytes{};
    int prefix_bits = 0;
  };

  std::vector<Network> networks_;
};

// The address as the limits and the access log know it: an IPv4 address mapped into
// IPv6 is the IPv4 address, and an IPv6 address carries no scope.
boost::asio::ip::address NormalisedAddress(boost::asio::ip::address address);

// The client a trusted proxy names in its X-Forwarded-For `headers` (their values, in
// the order they came), as normalised address text; nullopt when there is no header
// or an entry read is malformed, so the proxy's own address stands.
std::optional<std::string> ForwardedClient(const TrustedProxies& proxies,
                                           const std::vector<std::string_view>& headers);

}  // namespace server
