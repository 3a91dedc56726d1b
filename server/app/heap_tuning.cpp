#include "server/app/heap_tuning.h"

#include <malloc.h>

namespace server {
namespace {

// Enough for what one request or one group commit frees at once; a heap keeps at most
// this much unused beyond what it needs.
constexpr int kTrimThresholdBytes = 32 * 1024 * 1024;

}  // namespace

void KeepFreedHeapForReuse() {
  mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
}

}  // namespace server
