#pragma once

#include "platform/gfx/Bitmap.h"

namespace thumbnailer {

// Thumbnail sizes accepted on the command line.
inline constexpr int kMinSize = 1;
inline constexpr int kMaxSize = 2048;

// `picture` fitted into `size` x `size`: the larger side becomes `size`, the
// other keeps the aspect (at least one pixel), area-averaged.
gfx::Bitmap Thumbnail(const gfx::Bitmap& picture, int size);

} // namespace thumbnailer
