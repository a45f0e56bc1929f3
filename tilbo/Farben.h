#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace tilbo {

// A lighter / darker colour in steps of 45 per channel; what a channel
// cannot take is passed on to the others.
gfx::Color heller(gfx::Color c);
gfx::Color dunkler(gfx::Color c);

// The dot colour of band traces on background `c`: darker on light
// backgrounds, lighter on dark ones.
gfx::Color PunktfarbeFuer(gfx::Color c);

// Background change in a picture: pixels of `alt` become `neu`; pixels that
// already had colour `neu` get the lowest red bit flipped so they do not
// turn transparent. Same colours: nothing changes.
void umfaerben(gfx::Bitmap& bild, gfx::Color alt, gfx::Color neu);

// Pixels of exactly `alt` become `punktfarbe`.
void punktefaerben(gfx::Bitmap& bild, gfx::Color alt, gfx::Color punktfarbe);

} // namespace tilbo
