/*
 * Starts programs with posix_spawn and collects what they print through a pipe. Spawn serves both
 * users: ChildProcess, whose reader thread gathers output while the test goes on, and RunTool,
 * which polls on the caller's thread until a deadline. The end of the pipe is taken as the end of
 * the child, and only then is its status collected. The reader and the callers share output_ and
 * closed_ under mutex_, with arrived_ announcing each change.
 */
#include "tests/e2e/desktop/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>

extern char** environ;

namespace desktop {

namespace {

// Keyed by the part before '=', so a later entry replaces an earlier one: "DISPLAY=:7" in
// overrides takes the place of an inherited DISPLAY.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
  std::map<std::string, std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    merged[text.substr(0, text.find('='))] = text;
  }
  for (const std::string& text : overrides)
    merged[text.substr(0, text.find('='))] = text;
  std::vector<std::string> result;
  for (auto& [name, text] : merged)
    result.push_back(std::move(text));
  return result;
}

// The result points into `strings`, which must outlive it unchanged. The closing null is how
// posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings)
    pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

enum class Stderr { kCollected, kDropped };

// Starts `args` with stdout (and stderr, when collected) on a new pipe; the read end is
// returned in `output`.
pid_t Spawn(std::vector<std::string> args,
            const std::vector<std::string>& env,
            const std::vector<int>& inherited_fds,
            Stderr stderr_output,
            int& output) {
  int pipe_fds[2];
  // With close-on-exec the child keeps just the copies made by dup2 below, not the pipe's original
  // ends.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  if (stderr_output == Stderr::kCollected) {
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // dup2 onto itself clears close-on-exec, so these stay open in the child.
  for (int fd : inherited_fds)
    posix_spawn_file_actions_adddup2(&actions, fd, fd);
  std::vector<std::string> environment = MergedEnvironment(env);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(environment);
  pid_t pid = -1;
  // posix_spawn doesn't search PATH, so the first argument must be a path to the program.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // As long as this process held the write end, reading would never report the end of the output.
  close(pipe_fds[1]);
  output = pipe_fds[0];
  return pid;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> args,
                           const std::vector<std::string>& env,
                           std::vector<int> inherited_fds) {
  pid_ = Spawn(std::move(args), env, inherited_fds, Stderr::kCollected, output_fd_);
  // Started last, because the thread uses output_fd_ straight away.
  reader_ = std::jthread([this] {
    char chunk[4096];
    while (true) {
      // Read without the lock, so callers can get at the output while the child is silent.
      const ssize_t n = read(output_fd_, chunk, sizeof chunk);
      std::lock_guard lock(mutex_);
      if (n <= 0) {
        closed_ = true;
        arrived_.notify_all();
        return;
      }
      output_.append(chunk, static_cast<size_t>(n));
      arrived_.notify_all();
    }
  });
}

// After an earlier Stop or WaitForExit has reaped the child, pid_ is -1 and this does nothing.
ChildProcess::~ChildProcess() {
  Stop();
}

std::optional<std::string> ChildProcess::WaitForLine(const std::string& needle,
                                                     std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::optional<std::string> line;
  // Each arrival scans the output from its beginning, so lines printed before the call count too.
  // A line without its newline is left for later: "rea" matches "ready" only once "dy\n" has come.
  arrived_.wait_for(lock, timeout, [&] {
    for (size_t start = 0; start < output_.size();) {
      const size_t end = output_.find('\n', start);
      if (end == std::string::npos)
        break;
      if (output_.substr(start, end - start).find(needle) != std::string::npos) {
        line = output_.substr(start, end - start);
        return true;
      }
      start = end + 1;
    }
    // A closed pipe ends the wait early, as no further line can come.
    return closed_;
  });
  return line;
}

std::string ChildProcess::Output() {
  std::lock_guard lock(mutex_);
  return output_;
}

int ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  if (pid_ <= 0)
    return -1;
  {
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, timeout, [this] { return closed_; })) {
      // Stop locks the same mutex, which can't be locked twice by one thread.
      lock.unlock();
      Stop();
      return -1;
    }
  }
  return Reap();
}

int ChildProcess::Stop() {
  if (pid_ <= 0)
    return -1;
  kill(pid_, SIGTERM);
  {
    // The pipe closes when the child (and any child holding it) has ended.
    std::unique_lock lock(mutex_);
    if (!arrived_.wait_for(lock, std::chrono::seconds(5), [this] { return closed_; })) {
      kill(pid_, SIGKILL);
    }
  }
  return Reap();
}

// Call without holding mutex_, since the reader needs it to finish. The descriptor is closed only
// after the join, so the reader never reads from a closed or reused number.
int ChildProcess::Reap() {
  int status = 0;
  waitpid(pid_, &status, 0);
  // Marks the child as collected, so that no later signal goes to a process number the system may
  // have given away.
  pid_ = -1;
  if (reader_.joinable())
    reader_.join();
  close(output_fd_);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::optional<std::string> RunTool(std::vector<std::string> args,
                                   const std::vector<std::string>& env,
                                   std::chrono::milliseconds timeout) {
  int output = -1;
  const pid_t pid = Spawn(std::move(args), env, {}, Stderr::kDropped, output);
  if (pid <= 0)
    return std::nullopt;
  std::string text;
  // One deadline for the whole run: a tool that keeps printing a little can't extend it.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool ended = false;
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      break;
    pollfd pfd{output, POLLIN, 0};
    // A timeout (0) and a poll error (negative) both leave `ended` false, so the tool is killed
    // below.
    if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
      break;
    char chunk[65536];
    const ssize_t n = read(output, chunk, sizeof chunk);
    if (n <= 0)
      ended = true;
    else
      text.append(chunk, static_cast<size_t>(n));
  }
  close(output);
  if (!ended)
    kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return text;
}

}  // namespace desktop
