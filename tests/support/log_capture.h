// Collects what the code under test logs while it lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/log/memory_sink.h"

namespace test_support {

class LogCapture {
 public:
  LogCapture() { platform::Log::Instance().AddSink(sink_); }
  ~LogCapture() { platform::Log::Instance().RemoveSink(sink_); }

  // "warning: text" per line, oldest first.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const platform::MemoryLogLine& line : sink_->LinesSince(0)) {
      lines.push_back(std::string(platform::LogLevelName(line.level)) + ": " + line.text);
    }
    return lines;
  }

 private:
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

}  // namespace test_support
