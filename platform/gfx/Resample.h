#pragma once

#include "platform/gfx/Bitmap.h"

namespace gfx {

// Area averaging: each destination pixel is the coverage-weighted mean of
// the source pixels under it, in integer arithmetic. `dst` must be a 24-bit
// bitmap of the wanted size; `src` may be 24 or 32 bits (alpha ignored).
void HalftoneScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect);

// Nearest-pixel scaling, as the toolkit's colour-on-colour stretch mode.
void NearestScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect);

// The same, writing only the destination pixels inside `clip` (and `dst`);
// the scale is still that of the whole `dstRect`. A `srcRect` reaching
// outside `src` is cut to it. Either bitmap may be 24 or 32 bits.
void HalftoneScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect, Rect clip);
void NearestScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect, Rect clip);

// Convenience: a new 24-bit bitmap of `width` x `height`, area-averaged.
Bitmap Halftone(const Bitmap& src, int width, int height);

} // namespace gfx
