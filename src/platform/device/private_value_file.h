// A short secret of this install kept in a file of the data folder: made once, read back
// on every later run. The file is created exclusively and owner-only, so two processes
// that start together still agree on one value.
//
//   std::optional<std::string> token =
//       LoadOrCreatePrivateValue(folder.FilePath("push_token"), [] { return RandomHex(32); });
//
// Threads: any thread; callers that share a file from one process serialise their calls.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The first line of `file`, or a new value from `make` written there when the file is
// missing or empty. Nothing when the file can be neither read nor made.
std::optional<std::string> LoadOrCreatePrivateValue(const std::filesystem::path& file,
                                                    const std::function<std::string()>& make);

// `bytes` random bytes from the system's source, as lower-case hex.
std::string RandomHex(std::size_t bytes);

}  // namespace platform
