#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace strapix_builder {

inline constexpr gfx::Color kStartMaskenfarbe = gfx::Color::FromRgb(0x00FFFF);

// The pointer-over face of the mask colour button: each channel c + 80 when
// c >= 128, else c + 100, at most 255.
gfx::Color HelleFarbe(gfx::Color c);

// Whether the caption on a face of colour c is white (R + 5G + B < 1024) or black.
bool WeisseSchrift(gfx::Color c);

// The strips of the mask colour button painted for colour `c`: in the up
// strip the normal face (flood-filled from (3, 3)) takes c and the
// pointer-over face (from (frame width + 3, 3)) the light colour; in the
// down strip the pointer-over face takes the light colour. The strips are
// filled from clean copies, so no colour ever leaks into the outline.
struct FarbKnopf {
    gfx::Bitmap up;
    gfx::Bitmap down;
};
FarbKnopf FaerbeKnopf(const gfx::Bitmap& cleanUp, const gfx::Bitmap& cleanDown, int frameWidth,
                      gfx::Color c);

} // namespace strapix_builder
