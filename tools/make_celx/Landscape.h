#pragma once

#include "platform/gfx/Bitmap.h"

namespace make_celx {

// A landscape drawn by code: sky, sun, mountains, a lake and a meadow with
// flowers, with enough variation that every cell of a puzzle looks different.
gfx::Bitmap Landscape(int width, int height);

} // namespace make_celx
