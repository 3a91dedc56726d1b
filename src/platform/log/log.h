// The diagnostic log: info, warning and error lines sent to every installed sink
// (stderr, a file in the data folder, memory for tests and the driver). Every line
// passes through the redactor last, so a registered secret never reaches a sink.
//
//   platform::LogInfo("Response: " + body);
//   platform::Log::Instance().RegisterSecret(token);  // later lines show it as ***
//
// Threads: any thread may log or register a secret; sinks are called under the log's lock.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/secret_redactor.h"

namespace platform {

enum class LogLevel { kInfo, kWarning, kError };

// "info", "warning" or "error": the names the driver and the text sinks use.
std::string_view LogLevelName(LogLevel level);

class LogSink {
 public:
  virtual ~LogSink() = default;
  // `text` is already redacted.
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
 public:
  // The process-wide log that the free functions below write to.
  static Log& Instance();

  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void AddSink(std::shared_ptr<LogSink> sink);
  // Removing a sink that was never added does nothing.
  void RemoveSink(const std::shared_ptr<LogSink>& sink);

  // From now on every occurrence of `secret` in a line is written as "***".
  // Values shorter than SecretRedactor::kMinimumLength characters are ignored.
  void RegisterSecret(std::string_view secret);

  void Write(LogLevel level, std::string_view text);

 private:
  std::mutex mutex_;
  SecretRedactor redactor_;
  std::vector<std::shared_ptr<LogSink>> sinks_;
};

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace platform
