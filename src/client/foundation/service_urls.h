// The three base addresses the client is configured with, and their validation at start.
// Every request appends a name directly to its base, so each base must end in "/"; a base
// that would carry passwords or tokens in clear text (http to another machine) is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

struct ServiceUrls {
  std::string api_url;    // ends in "api/"; endpoint names are appended to it
  std::string image_url;  // QR code and slider pictures are appended to it
  std::string chat_url;   // the chat link: the operator's number is appended to it
};

// Why `url` cannot serve as the base named `setting`, or nothing when it can: it must be
// an absolute https URL (http only for a loopback host) whose path ends in "/".
std::optional<std::string> CheckBaseUrl(std::string_view setting, std::string_view url);

// The first problem among the three bases, as a one-line reason.
std::optional<std::string> CheckServiceUrls(const ServiceUrls& urls);

// Whether `host` (as written in a URL, brackets kept for IPv6) is this machine's loopback.
bool IsLoopbackHost(std::string_view host);

}  // namespace client
