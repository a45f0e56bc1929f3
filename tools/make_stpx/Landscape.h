#pragma once

#include "platform/gfx/Bitmap.h"

namespace make_stpx {

// A small landscape of our own for the sample puzzles: sky gradient, sun,
// clouds, hills, a house with a tree and a fence, and a textured meadow, so
// that no two cells look alike.
gfx::Bitmap DrawLandscape(int width, int height);

} // namespace make_stpx
