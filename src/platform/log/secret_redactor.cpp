/*
 * Finds the byte ranges of the secrets in the original text first, then sorts and merges them and
 * copies the text between them around the masks. Searching the original rather than a partly
 * masked copy makes the result independent of the order in which secrets were added.
 */
#include "platform/log/secret_redactor.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kMask = "***";

std::size_t CodePointCount(std::string_view text) {
  // Continuation bytes of UTF-8 have the form 10xxxxxx.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

bool SecretRedactor::Add(std::string_view secret) {
  // This also keeps out the empty string, which Redact would find at every position.
  if (CodePointCount(secret) < kMinimumLength)
    return false;
  if (std::find(secrets_.begin(), secrets_.end(), secret) != secrets_.end())
    return false;
  secrets_.emplace_back(secret);
  return true;
}

std::string SecretRedactor::Redact(std::string_view text) const {
  // Collect every occurrence of every secret (also overlapping ones of the same secret),
  // then mask the union of those ranges.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const std::string& secret : secrets_) {
    for (std::size_t at = text.find(secret); at != std::string_view::npos;
         at = text.find(secret, at + 1)) {
      ranges.emplace_back(at, at + secret.size());
    }
  }
  if (ranges.empty())
    return std::string(text);
  std::sort(ranges.begin(), ranges.end());

  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t i = 0;
  while (i < ranges.size()) {
    const std::size_t begin = ranges[i].first;
    std::size_t end = ranges[i].second;
    // Ranges are half-open, so [2,6) and [6,10) touch and share one mask. The maximum matters for
    // nested ranges: [2,10) followed by [4,8) still ends at 10.
    for (++i; i < ranges.size() && ranges[i].first <= end; ++i) {
      end = std::max(end, ranges[i].second);
    }
    out.append(text.substr(copied, begin - copied));
    out.append(kMask);
    copied = end;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace platform
