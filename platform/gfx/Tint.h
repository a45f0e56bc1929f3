#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

#include <cstdint>

namespace gfx {

// Moves every pixel of a 24-bit (BGR) span two thirds of the way towards
// `toward`: (c + 2 m) div 3 per channel, exactly as the per-byte formula.
// This is the builders' mask tint; it runs on every mouse move over the
// mask, so it works on 16 pixels at a time.
void TintTwoThirds(std::uint8_t* bgr, int pixels, Color toward);

// Tints every pixel of a 24-bit picture outside `kept` (half-open, cut to the
// picture) two thirds towards `toward`; an empty `kept` tints all of it.
void TintOutside(Bitmap& picture, Rect kept, Color toward);

} // namespace gfx
