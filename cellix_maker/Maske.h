#pragma once

#include "honeycomb/GridFit.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace cellix_maker {

// The preview before the cells are cut: Vorlage, with every pixel outside the
// crop (x < randLinks, x >= B - randRechts, y < randOben, y >= H - randUnten)
// tinted towards the mask colour: each channel (channel + 2 * mask) div 3.
// `bild` becomes a 24-bit copy of Vorlage's size.
void maske(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const honeycomb::GridFit& fit,
           gfx::Color Maskenfarbe);

// The mask colour button's caption is white on dark colours: R + 5G + B < 1024.
bool WeisseSchrift(gfx::Color c);

} // namespace cellix_maker
