// Whole files of the private data folder: read with a size cap, so a huge file is refused
// before it is read, and replaced atomically (a temporary file beside it, synced and
// renamed over the old one), owner-only, so a crash never leaves half a picture.
//
//   std::optional<std::string> bytes = ReadFileCapped(path, kMaxPictureFileBytes, &error);
//   if (auto error = ReplaceFile(path, png)) LogError(*error);
//
// Threads: any thread; one writer at a time per file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes; nothing when it is missing, unreadable or larger than `max_bytes`,
// with the reason in `error`.
std::optional<std::string> ReadFileCapped(const std::filesystem::path& path,
                                          std::size_t max_bytes,
                                          std::string* error);

// Replaces `path` with `bytes`; nothing on success, else the reason.
std::optional<std::string> ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
