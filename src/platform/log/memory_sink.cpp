/*
 * Numbers entries as they arrive and turns an index back into a deque position, under the sink's
 * own mutex because readers do not go through Log.
 */
#include "platform/log/memory_sink.h"

namespace platform {

void MemorySink::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({next_index_++, level, std::string(text)});
  while (lines_.size() > capacity_)
    lines_.pop_front();
}

std::vector<MemoryLogLine> MemorySink::LinesSince(std::uint64_t since) const {
  std::lock_guard lock(mutex_);
  std::vector<MemoryLogLine> out;
  if (lines_.empty() || since >= next_index_)
    return out;
  const std::uint64_t first = lines_.front().index;
  // Kept indices are consecutive, so the distance is the position: with 5 at the front, since 8
  // skips 3 and since 2 skips none.
  const std::size_t skip = since > first ? static_cast<std::size_t>(since - first) : 0;
  out.assign(lines_.begin() + static_cast<std::ptrdiff_t>(skip), lines_.end());
  return out;
}

}  // namespace platform
