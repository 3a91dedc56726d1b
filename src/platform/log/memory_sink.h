// A log sink that keeps entries in memory with a running index, for tests and the
// driver's "log" command. Only the newest `capacity` entries are kept; indices keep
// counting, so a reader that asks from index `since` on never sees an entry twice.
//
//   auto memory = std::make_shared<MemorySink>();
//   for (const MemoryLogLine& line : memory->LinesSince(next)) ...
//
// Threads: any; reading may happen while other threads log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log/log.h"

namespace platform {

struct MemoryLogLine {
  std::uint64_t index = 0;
  LogLevel level = LogLevel::kInfo;
  std::string text;
  bool operator==(const MemoryLogLine&) const = default;
};

class MemorySink : public LogSink {
 public:
  static constexpr std::size_t kDefaultCapacity = 10000;

  explicit MemorySink(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

  void Write(LogLevel level, std::string_view text) override;

  // Kept entries whose index is `since` or later, oldest first.
  std::vector<MemoryLogLine> LinesSince(std::uint64_t since) const;

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<MemoryLogLine> lines_;
  std::uint64_t next_index_ = 0;
};

}  // namespace platform
