// A log sink that writes each entry as one line to standard error (never stdout, which
// belongs to the driver protocol).
//
//   Log::Instance().AddSink(std::make_shared<StderrSink>());
//   LogWarning("market list is empty");
//
// Threads: any; Log serialises calls to Write.
#pragma once

#include "platform/log/log.h"

namespace platform {

class StderrSink : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

}  // namespace platform
