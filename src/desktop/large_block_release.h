// Makes the allocator give a large block's memory back to the system as soon as it is
// freed. A decoded picture or a reply's buffer of 128 KiB and more then gets a mapping of
// its own; glibc would otherwise raise that bound to the largest block freed so far and
// carve later large blocks out of the heap, whose pages stay resident once freed (the
// full-size pictures decoded while the Lobby opens, about 1 MB).
//
//   KeepLargeBlocksOutOfTheHeap();  // first thing in main
//
// Threads: call once, before other threads start.
#pragma once

namespace desktop {

void KeepLargeBlocksOutOfTheHeap();

}  // namespace desktop
