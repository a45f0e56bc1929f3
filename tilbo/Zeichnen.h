#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace tilbo {

// Draws 24-bit `src` into 24-bit `dst` at (x, y), leaving out pixels of
// colour `key`; clipped to `dst`.
void ZeichneTransparent(gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src, gfx::Color key);

// Erases the footprint of `bild` (its pixels other than `grund`) in `ziel`
// at (i, j): pixels at odd x and odd y of the piece become `farbe`, all
// others `grund`. With the dot colour it leaves a dotted trace, with the
// background colour it wipes the piece out. Clipped to `ziel`.
void higru(const gfx::Bitmap& bild, gfx::Bitmap& ziel, int i, int j, gfx::Color farbe,
           gfx::Color grund);

} // namespace tilbo
