// Replaces every occurrence of registered secrets in a text by "***". Occurrences that
// overlap or touch (two secrets, or a secret inside a longer one) merge into one "***",
// so no fragment of either secret is left beside the mask.
//
//   redactor.Add(token);
//   std::string safe = redactor.Redact("{\"vertoken\":\"" + token + "\"}");
//
// Threads: not synchronised; Log serialises its use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SecretRedactor {
 public:
  // Values shorter than this many characters (UTF-8 code points) are not registered. A
  // one- to three-character value ("1", "200", "ok") occurs all over ordinary log text, so
  // masking it would blank amounts, statuses and ids and make the log useless, while the
  // value itself is too short to be protected by masking anyway.
  static constexpr std::size_t kMinimumLength = 4;

  // Returns whether the value was registered (long enough, not already known).
  bool Add(std::string_view secret);

  std::string Redact(std::string_view text) const;

 private:
  std::vector<std::string> secrets_;
};

}  // namespace platform
