#include "desktop/large_block_release.h"

#include <malloc.h>

namespace desktop {

namespace {
// glibc's own starting bound; setting it explicitly stops it from moving.
constexpr int kOwnMappingFrom = 128 * 1024;
}  // namespace

void KeepLargeBlocksOutOfTheHeap() { mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom); }

}  // namespace desktop
