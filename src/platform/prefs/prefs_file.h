// The preferences file: its JSON form (each key with its type and value) and how it is read
// and replaced. A replacement never leaves a half-written file: the text goes to a temporary
// file beside it, which is synced and renamed over the old one, and the folder is synced.
// Files are created owner-only (0600), a missing folder owner-only too (0700).
//
//   PrefsFile file(data_dir / "prefs.json");
//   PrefsMap values = file.Load();  // {} when missing; a damaged file is moved aside
//
// Threads: one caller at a time per file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/prefs_value.h"

namespace platform {

using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// What a test hook tells the writer to do once the temporary file is complete.
enum class WriteFault {
  kNone,
  // Stop as a crash there would: the temporary file stays, the old file is untouched.
  kCrashBeforeRename,
};
using BeforeRenameHook = std::function<WriteFault()>;

enum class ReplaceOutcome { kWritten, kFailed, kCrashed };

class PrefsFile {
 public:
  explicit PrefsFile(std::filesystem::path path);

  // The stored values. A temporary file left by an interrupted write is never read and is
  // removed. A file that cannot be parsed, or holds other shapes or types than this class
  // writes, is renamed to "<name>.damaged-<n>" (first free n from 1) with a warning in the
  // log, and the result is empty.
  PrefsMap Load() const;

  // Replaces the file with `text`. Failures are logged with their reason.
  ReplaceOutcome Replace(std::string_view text, const BeforeRenameHook& before_rename) const;

  static std::string Serialize(const PrefsMap& values);
  // The values of a file's text, or the reason the text is not a preferences file.
  static std::optional<PrefsMap> Parse(std::string_view text, std::string* reason);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path TempPath() const;

 private:
  void SetAside(std::string_view reason) const;

  std::filesystem::path path_;
};

}  // namespace platform
