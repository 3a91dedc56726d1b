// A program run by a test: its stdout and stderr are collected by a reader thread, so the
// child never blocks on a full pipe and the test can wait for a line without sleeping.
// Destroying it ends the child (SIGTERM, then SIGKILL when it has not ended in 5 s).
//
//   ChildProcess xvfb({"/usr/bin/Xvfb", ":7"}, {});
//   std::optional<std::string> line = xvfb.WaitForLine("ready", std::chrono::seconds(10));
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace desktop {

class ChildProcess {
 public:
  // `env` holds NAME=value entries that replace or add to this process's environment.
  ChildProcess(std::vector<std::string> args,
               const std::vector<std::string>& env,
               std::vector<int> inherited_fds = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // The first output line containing `needle`, once it arrives within `timeout`.
  std::optional<std::string> WaitForLine(const std::string& needle,
                                         std::chrono::milliseconds timeout);
  // Everything the child printed so far.
  std::string Output();
  // Ends the child and waits for it; its exit status, or -1 when a signal ended it.
  int Stop();
  // The exit status once the child has ended by itself within `timeout`; otherwise it is
  // ended as by Stop() and the answer is -1.
  int WaitForExit(std::chrono::milliseconds timeout);

 private:
  // Waits for the ended child and collects its status.
  int Reap();

  pid_t pid_ = -1;
  int output_fd_ = -1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string output_;
  bool closed_ = false;
  std::jthread reader_;
};

// Runs a short tool to its end and returns its stdout (stderr is dropped); nothing when it
// did not end within `timeout` or failed.
std::optional<std::string> RunTool(std::vector<std::string> args,
                                   const std::vector<std::string>& env,
                                   std::chrono::milliseconds timeout);

}  // namespace desktop
