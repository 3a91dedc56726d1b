// A log sink that appends each entry as one line to a file in the data folder. The
// file is created owner-only (0600) and narrowed to that if it already existed; each
// line goes to the file in one write, so nothing waits in a buffer if the app dies.
//
//   auto sink = FileSink::Open(folder.FilePath("matka.log"));
//   if (auto* file = std::get_if<std::shared_ptr<FileSink>>(&sink)) Log::Instance().AddSink(*file);
//
// Threads: any; Log serialises calls to Write.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "platform/log/log.h"

namespace platform {

class FileSink : public LogSink {
 public:
  // The sink, or a one-line reason why the file cannot be opened.
  static std::variant<std::shared_ptr<FileSink>, std::string> Open(
      const std::filesystem::path& path);

  ~FileSink() override;
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Write(LogLevel level, std::string_view text) override;

 private:
  explicit FileSink(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
