/*
 * Parses address specs into fixed 16-byte networks and uses them to pick the client address out of
 * forwarded headers. Add() checks a spec and appends to networks_; Contains() scans that list, and
 * ForwardedClient() calls it for each entry it reads. Both sides of a comparison go through
 * NormalisedAddress() first, so an IPv4 address matches however it was written. Networks are
 * stored only after all checks pass, so the matching code can rely on prefix lengths that fit
 * their address family.
 */
#include "server/http/trusted_proxies.h"

#include <algorithm>

#include "server/core/trimmed.h"

namespace server {
namespace {

namespace ip = boost::asio::ip;

// Bytes of an IPv4 address come first, the rest stay zero.
std::array<uint8_t, 16> BytesOf(const ip::address& address) {
  std::array<uint8_t, 16> bytes{};
  if (address.is_v4()) {
    ip::address_v4::bytes_type v4 = address.to_v4().to_bytes();
    std::copy(v4.begin(), v4.end(), bytes.begin());
  } else {
    bytes = address.to_v6().to_bytes();
  }
  return bytes;
}

// Compares the whole bytes first, then the leading bits of the next one. For a /20, whole is 2 and
// rest is 4, so two bytes must be equal and the third is compared under the mask 0xf0. The early
// return when rest is 0 also keeps a[whole] in range for a /128, where whole is 16.
bool SamePrefix(const std::array<uint8_t, 16>& a, const std::array<uint8_t, 16>& b, int bits) {
  int whole = bits / 8;
  for (int i = 0; i < whole; ++i) {
    if (a[i] != b[i])
      return false;
  }
  int rest = bits % 8;
  if (rest == 0)
    return true;
  auto mask = static_cast<uint8_t>(0xff << (8 - rest));
  return (a[whole] & mask) == (b[whole] & mask);
}

std::optional<ip::address> ParseAddress(std::string_view text) {
  boost::system::error_code error;
  // The overload taking an error code reports bad text through it, so malformed input ends as
  // nullopt and not as an exception.
  ip::address address = ip::make_address(std::string(text), error);
  if (error)
    return std::nullopt;
  return address;
}

}  // namespace

ip::address NormalisedAddress(ip::address address) {
  if (address.is_v4())
    return address;
  ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped())
    return ip::make_address_v4(ip::v4_mapped, v6);
  // The scope takes part in comparing and printing an IPv6 address, so leaving it would give one
  // host several texts.
  v6.scope_id(0);
  return v6;
}

Status TrustedProxies::Add(std::string_view spec) {
  // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
  std::string quoted = "\"";
  quoted.append(spec).append("\"");
  const Error malformed{quoted + " is not an IP address or ADDRESS/BITS", ""};
  size_t slash = spec.find('/');
  // Without a slash, substr(0, npos) is the whole spec, which then stands for a single address
  // with the full width as its prefix.
  std::optional<ip::address> parsed = ParseAddress(spec.substr(0, slash));
  if (!parsed)
    return malformed;
  ip::address address = NormalisedAddress(*parsed);
  const int width = address.is_v4() ? 32 : 128;
  int bits = width;
  if (slash != std::string_view::npos) {
    std::string_view digits = spec.substr(slash + 1);
    // Digits only, and at most three of them, means std::stoi below can neither throw nor
    // overflow; signs and spaces are refused here too.
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
      return malformed;
    }
    bits = std::stoi(std::string(digits));
    // An IPv4 network written in its IPv6-mapped form counts the 96 bits of the mapping.
    if (parsed->is_v6() && address.is_v4())
      bits -= 96;
    if (bits < 1 || bits > width) {
      return Error{quoted + ": the prefix must be from 1 to " + std::to_string(width) +
                       " bits (0 would trust every address)",
                   ""};
    }
  }
  Network network{.v4 = address.is_v4(), .bytes = BytesOf(address), .prefix_bits = bits};
  // A network with bits set past its prefix is most likely a mistyped address.
  std::array<uint8_t, 16> kept{};
  for (int bit = 0; bit < bits; ++bit)
    kept[bit / 8] |= network.bytes[bit / 8] & static_cast<uint8_t>(0x80 >> (bit % 8));
  if (kept != network.bytes)
    return Error{quoted + " has address bits set past its prefix", ""};
  networks_.push_back(network);
  return Status::Ok();
}

bool TrustedProxies::Contains(const ip::address& address) const {
  ip::address normalised = NormalisedAddress(address);
  std::array<uint8_t, 16> bytes = BytesOf(normalised);
  for (const Network& network : networks_) {
    if (network.v4 == normalised.is_v4() && SamePrefix(network.bytes, bytes, network.prefix_bits))
      return true;
  }
  return false;
}

std::optional<std::string> ForwardedClient(const TrustedProxies& proxies,
                                           const std::vector<std::string_view>& headers) {
  std::optional<ip::address> leftmost;
  // Header values are walked last to first and each one from its right end, so several header
  // lines read as one joined list.
  for (auto header = headers.rbegin(); header != headers.rend(); ++header) {
    std::string_view rest = *header;
    for (;;) {
      size_t comma = rest.rfind(',');
      std::string_view entry =
          Trimmed(comma == std::string_view::npos ? rest : rest.substr(comma + 1));
      if (!entry.empty()) {
        std::optional<ip::address> address = ParseAddress(entry);
        if (!address)
          return std::nullopt;
        // Overwritten at each entry, so if the walk runs out with every entry trusted it holds the
        // last one read, the leftmost.
        leftmost = NormalisedAddress(*address);
        if (!proxies.Contains(*leftmost))
          return leftmost->to_string();
      }
      if (comma == std::string_view::npos)
        break;
      rest = rest.substr(0, comma);
    }
  }
  if (!leftmost)
    return std::nullopt;
  return leftmost->to_string();
}

}  // namespace server
