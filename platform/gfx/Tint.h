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

// The same from `from` into `to` (which may be `from`).
void TintTwoThirds(const std::uint8_t* from, std::uint8_t* to, int pixels, Color toward);

// Tints every pixel of a 24-bit picture outside `kept` (half-open, cut to the
// picture) two thirds towards `toward`; an empty `kept` tints all of it.
void TintOutside(Bitmap& picture, Rect kept, Color toward);

// `picture` becomes a 24-bit copy of `source` tinted outside `kept` as
// above, every byte written once: the builders redraw their mask this way
// on every mouse move.
void CopyTintedOutside(const Bitmap& source, Rect kept, Color toward, Bitmap& picture);

} // namespace gfx
