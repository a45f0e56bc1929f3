#pragma once

#include "platform/gfx/Bitmap.h"

namespace codecs {

// True when a 32-bit picture's alpha says something: not all opaque and
// not all zero (many writers leave the fourth byte 0 without meaning it).
bool HasRealAlpha(const gfx::Bitmap& bitmap);

// A colour channel stored multiplied by its alpha, straight again.
inline unsigned Unpremultiplied(unsigned c, unsigned a) {
    if (a == 0 || a == 255) return c;
    const unsigned v = (c * 255 + a / 2) / a;
    return v < 255 ? v : 255;
}

// A 32-bit picture without real alpha becomes 24-bit; others pass through.
gfx::Bitmap DropUnusedAlpha(gfx::Bitmap bitmap);

} // namespace codecs

namespace codecs {

// A 24-bit picture with a 32-bit one's colours blended over `background`.
gfx::Bitmap FlattenOnto(const gfx::Bitmap& bitmap, gfx::Color background);

} // namespace codecs
