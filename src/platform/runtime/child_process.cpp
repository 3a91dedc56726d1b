#include "platform/runtime/child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

pid_t ForkTiedToThisThread() {
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);  // the parent ended before the request took
  }
  return pid;
}

bool WaitForChildExit(pid_t pid, std::chrono::milliseconds timeout, int* status) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const pid_t done = ::waitpid(pid, status, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD))
      return true;
    if (std::chrono::steady_clock::now() >= deadline)
      return false;
    // The child has no descriptor to poll on; a short nap between checks is the
    // portable way to bound the wait.
    ::usleep(10'000);
  }
}

void StopChild(pid_t pid, std::chrono::milliseconds timeout) {
  ::kill(pid, SIGTERM);
  if (!WaitForChildExit(pid, timeout)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
}

}  // namespace platform
