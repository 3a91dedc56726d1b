// Shrinks a picture so its longer side is at most a given size, averaging the source
// pixels each target pixel covers (a box filter), so a photo scaled down stays smooth.
//
//   Bitmap avatar = ScaledToFit(photo, 512);
//
// Threads: a pure function; any thread.
#pragma once

#include "platform/device/bitmap.h"

namespace platform {

// `bitmap` itself when it already fits; otherwise scaled with its aspect kept (each side
// at least one pixel).
Bitmap ScaledToFit(const Bitmap& bitmap, int max_side);

}  // namespace platform
