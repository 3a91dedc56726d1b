// The key-value preferences store: text, 32-bit integer and 32-bit float values kept in one
// file in the private data folder. Reads and writes act on memory at once; a writer thread
// puts every change on disk without being asked, starting at once and folding the changes
// made meanwhile into its next write, so no frame waits for an fsync. Flush() waits until
// everything written before it is on disk (sign-in and logout call it before changing screen).
//
//   Prefs prefs(data_dir / Prefs::kFileName);
//   prefs.SetString("Token", token); prefs.Flush();
//
// Threads: any thread may call any method.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/prefs/prefs_file.h"
#include "platform/prefs/prefs_value.h"

namespace platform {

class Prefs {
 public:
  static constexpr char kFileName[] = "prefs.json";

  // Loads `file` (see PrefsFile::Load for a damaged or half-written one).
  explicit Prefs(std::filesystem::path file);
  // Writes what is still pending and waits for it.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // A missing key, or one that holds another type, reads as `default_value`.
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;
  std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;

  // A key takes the type it is written with, whatever it held before.
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);

  bool HasKey(std::string_view key) const;
  void RemoveKey(std::string_view key);

  // Waits until every change made before the call is on disk; false when the file could not
  // be written (the reason is in the log).
  bool Flush();

  // Every key with its value, ordered by key.
  std::vector<PrefsEntry> Snapshot() const;

  // Runs on the writer thread once the temporary file is complete, before the rename.
  // After it answers kCrashBeforeRename the store writes nothing more, as if the process had
  // died there.
  void SetBeforeRenameHookForTesting(BeforeRenameHook hook);
  // Files replaced so far.
  int completed_writes() const;

 private:
  void Set(std::string_view key, PrefsValue value);
  void RunWriter();

  const PrefsFile file_;

  mutable std::mutex mutex_;
  std::condition_variable wake_writer_;
  std::condition_variable write_done_;
  PrefsMap values_;
  // Changes are numbered; the writer records the newest one it tried and the newest on disk.
  std::uint64_t generation_ = 0;
  std::uint64_t attempted_generation_ = 0;
  std::uint64_t disk_generation_ = 0;
  int completed_writes_ = 0;
  bool stopping_ = false;
  bool crashed_ = false;
  BeforeRenameHook before_rename_;

  std::thread writer_;  // last, so it starts after everything it uses exists
};

}  // namespace platform
