/*
 * Checks the configured base addresses by cutting the text apart in order: scheme, authority,
 * host, then the ending. CheckServiceUrls passes each base to CheckBaseUrl and stops at the first
 * reason; an empty result means accepted. IsLoopbackHost is asked only when the scheme is plain
 * http.
 */
#include "client/foundation/service_urls.h"

#include <arpa/inet.h>

#include <string>

namespace client {

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  in_addr addr{};
  // inet_pton reads up to a terminating null, which a string_view does not promise, hence the
  // copy.
  const std::string text(host);
  // Any 127.0.0.0/8 address, written in the dotted form inet_pton accepts.
  return inet_pton(AF_INET, text.c_str(), &addr) == 1 && (ntohl(addr.s_addr) >> 24) == 127;
}

std::optional<std::string> CheckBaseUrl(std::string_view setting, std::string_view url) {
  const std::string name(setting);
  std::string_view rest;
  bool https = false;
  if (url.starts_with("https://")) {
    https = true;
    rest = url.substr(8);
  } else if (url.starts_with("http://")) {
    rest = url.substr(7);
  } else {
    return name + " must start with https:// (got \"" + std::string(url) + "\")";
  }
  const size_t slash = rest.find('/');
  std::string_view authority = rest.substr(0, slash);
  // Tested before the port is cut off: "localhost:x@other" would otherwise shrink to "localhost"
  // and pass as loopback.
  if (authority.find('@') != std::string_view::npos) {
    return name + " must not carry a user name or password";
  }
  // Strip the port; an IPv6 host keeps its brackets.
  std::string_view host = authority;
  if (host.starts_with('[')) {
    // "[::1]:8080" gives "[::1]". Without a closing bracket, npos + 1 wraps to 0 and the empty
    // host is refused below.
    host = host.substr(0, host.find(']') + 1);
  } else if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  if (host.empty()) return name + " has no host";
  if (!https && !IsLoopbackHost(host)) {
    return name + " must use https unless the host is this machine (127.0.0.1, localhost, [::1])";
  }
  if (slash == std::string_view::npos || !url.ends_with('/')) {
    return name + " must end with \"/\" (names are appended to it directly)";
  }
  if (url.find_first_of("?# ") != std::string_view::npos) {
    return name + " must not hold a query, fragment or space";
  }
  return std::nullopt;
}

std::optional<std::string> CheckServiceUrls(const ServiceUrls& urls) {
  if (auto reason = CheckBaseUrl("api-url", urls.api_url)) return reason;
  if (auto reason = CheckBaseUrl("image-url", urls.image_url)) return reason;
  return CheckBaseUrl("chat-url", urls.chat_url);
}

}  // namespace client
