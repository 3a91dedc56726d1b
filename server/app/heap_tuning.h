// Keeps the memory a thread frees for its next allocations instead of handing it back
// to the system at once. glibc gives back a thread's free heap top whenever it passes
// 128 KiB; a writer that commits group after group then frees and grows its heap on
// every statement, paying a system call and page faults each time (and, on a virtual
// machine, a flush of every CPU's address cache).
//
//   KeepFreedHeapForReuse();  // once, before serving
//
// Threads: call before other threads start.
#pragma once

namespace server {

void KeepFreedHeapForReuse();

}  // namespace server
