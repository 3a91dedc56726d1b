/*
 * Starts the server binary with `posix_spawn` and reads its output through pipes. A background
 * server is read only until its opening lines have arrived, and the pipe is then held until `Kill`
 * or `Terminate` reaps the process; `RunProgram` instead reads to the end and then collects the
 * exit code. In both cases the parent must close its own copy of the write end right after the
 * spawn, or a read would never see end of file.
 */
#include "tests/server/app/spawned_server.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace server {
namespace {

std::string ProgramPath() { return std::string(MATKA_BINARY_DIR) + "/server/app/main/matka-server"; }

pid_t Spawn(const std::vector<std::string>& args, int out_fd, int err_fd) {
  std::string program = ProgramPath();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  // A negative `err_fd` leaves the child's stderr joined to the test's own, so a background
  // server's errors show up in the test output.
  if (err_fd >= 0) posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers refer to the strings inside `all`, so the vector must be complete before this
  // loop and outlive the spawn call.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

SpawnedServer::SpawnedServer(const std::vector<std::string>& args) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  pid_ = Spawn(args, out[1], -1);
  close(out[1]);
  // Blocks until the server prints (or exits, closing the pipe).
  out_ = fdopen(out[0], "r");
  bool demo = false;
  for (const std::string& arg : args) demo |= arg == "--demo";
  char line[512];
  for (size_t wanted = demo ? 2 : 1; first_lines_.size() < wanted;) {
    // End of file means that the server exited early; the missing lines and a port of 0 then tell
    // the test.
    if (fgets(line, sizeof line, out_) == nullptr) break;
    first_lines_.emplace_back(line);
  }
  // The pipe stays open for the server's later output (the console code sender).
  if (!first_lines_.empty()) {
    const std::string& text = first_lines_.front();
    port_ = std::atoi(text.c_str() + text.rfind(':') + 1);
  }
}

void SpawnedServer::Kill() {
  // `pid_` is 0 once the process has been reaped, which makes the destructor's later call
  // harmless; `kill` with 0 would signal the test's own process group.
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = 0;
  if (out_ != nullptr) fclose(out_);
  out_ = nullptr;
}

int SpawnedServer::Terminate() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = 0;
  if (out_ != nullptr) fclose(out_);
  out_ = nullptr;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

CommandResult RunProgram(const std::vector<std::string>& args) {
  int out[2];
  int err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  pid_t pid = Spawn(args, out[1], err[1]);
  close(out[1]);
  close(err[1]);
  CommandResult result;
  result.out = ReadAll(out[0]);
  result.err = ReadAll(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace server
