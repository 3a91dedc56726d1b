// Waiting for a child process that this process started (the demo server, a server or
// client under test): a bounded wait for its exit, and a stop that asks with SIGTERM and
// kills with SIGKILL when the child does not end in time.
//
//   int status = 0;
//   if (!WaitForChildExit(pid, std::chrono::seconds(5), &status)) StopChild(pid, 1s);
//
// Threads: any; each child is waited for by one thread.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace platform {

// Forks a child that is sent SIGTERM when the calling thread ends, so a parent killed
// outright (SIGKILL, a crash) leaves no child running; the request follows the forking
// thread (Linux). In the child it returns 0, once the request holds, and ends the child
// at once when the parent was gone before; until it execs, the child may make only
// async-signal-safe calls. In the parent it returns the child's pid, or -1 with errno.
pid_t ForkTiedToThisThread();

// Waits until `pid` has exited and is reaped, or `timeout` passed; true when it was reaped
// (or is no child of ours any more). `status` receives the wait status when given.
bool WaitForChildExit(pid_t pid, std::chrono::milliseconds timeout, int* status = nullptr);

// Sends SIGTERM and waits up to `timeout`; a child still running then is killed and reaped.
void StopChild(pid_t pid, std::chrono::milliseconds timeout);

}  // namespace platform
