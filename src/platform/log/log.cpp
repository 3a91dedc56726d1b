/*
 * Passes each line from the free functions through one shared Log, which masks it once and hands
 * the same masked text to the sinks in the order they were added. One mutex guards both the sink
 * list and the redactor. It stays held while the sinks run, so a sink must not log from its own
 * Write.
 */
#include "platform/log/log.h"

#include <algorithm>

namespace platform {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  // Reached only by a value outside the enumerators.
  return "info";
}

Log& Log::Instance() {
  // Never destroyed, so threads that log during static destruction still find it.
  static Log* const instance = new Log();
  return *instance;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  if (!sink)
    return;
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(mutex_);
  std::erase(sinks_, sink);
}

void Log::RegisterSecret(std::string_view secret) {
  std::lock_guard lock(mutex_);
  redactor_.Add(secret);
}

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  // With no sink installed, the line is dropped before any masking work.
  if (sinks_.empty())
    return;
  const std::string redacted = redactor_.Redact(text);
  for (const auto& sink : sinks_)
    sink->Write(level, redacted);
}

void LogInfo(std::string_view text) {
  Log::Instance().Write(LogLevel::kInfo, text);
}
void LogWarning(std::string_view text) {
  Log::Instance().Write(LogLevel::kWarning, text);
}
void LogError(std::string_view text) {
  Log::Instance().Write(LogLevel::kError, text);
}

}  // namespace platform
