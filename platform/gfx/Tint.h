#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>

namespace gfx {

// Moves every pixel of a 24-bit (BGR) span two thirds of the way towards
// `toward`: (c + 2 m) div 3 per channel, exactly as the per-byte formula.
// This is the builders' mask tint; it runs on every mouse move over the
// mask, so it works on 16 pixels at a time.
void TintTwoThirds(std::uint8_t* bgr, int pixels, Color toward);

} // namespace gfx
