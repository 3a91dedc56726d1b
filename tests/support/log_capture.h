// Collects what the code under test logs while it lives.
//
//   LogCapture log;
//   RunTheCode();
//   EXPECT_TRUE(log.Contains("Response: "));
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"
#include "platform/log/memory_sink.h"

namespace test_support {

class LogCapture {
 public:
  LogCapture() { platform::Log::Instance().AddSink(sink_); }
  ~LogCapture() { platform::Log::Instance().RemoveSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // "warning: text" per line, oldest first.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const platform::MemoryLogLine& line : sink_->LinesSince(0)) {
      lines.push_back(std::string(platform::LogLevelName(line.level)) + ": " + line.text);
    }
    return lines;
  }

  // Whether some line's text contains `text`.
  bool Contains(std::string_view text) const {
    const auto lines = sink_->LinesSince(0);
    return std::any_of(lines.begin(), lines.end(), [&](const platform::MemoryLogLine& line) {
      return line.text.find(text) != std::string::npos;
    });
  }
  // How many lines read exactly `text`.
  int CountExactly(std::string_view text) const {
    const auto lines = sink_->LinesSince(0);
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(),
                      [&](const platform::MemoryLogLine& line) { return line.text == text; }));
  }

 private:
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

}  // namespace test_support
