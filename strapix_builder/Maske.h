#pragma once

#include "bar_puzzle/GridFit.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace strapix_builder {

// `bild` becomes `vorlage` with every pixel outside the grid-sized window
// tinted two thirds towards `farbe`: (c + 2m) div 3 per channel. Untouched
// are the columns randLinks .. W - randRechts and the rows randOben ..
// H - randUnten, both ends included. Works on whole rows; `bild` is 24-bit
// afterwards whatever it was.
void maske(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const bar_puzzle::GridFit& raender,
           gfx::Color farbe);

} // namespace strapix_builder
