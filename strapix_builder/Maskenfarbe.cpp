/*
 * Paints the mask colour button's strips by flood-filling their faces, and derives the lighter
 * face and the caption's colour from the chosen colour.
 */
#include "strapix_builder/Maskenfarbe.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>

namespace strapix_builder {
namespace {

// The step shrinks at 128, so 127 gives 227 but 128 gives 208; from 175 up the result is 255.
std::uint8_t Light(std::uint8_t c) {
    return static_cast<std::uint8_t>(std::min(255, c + (c >= 128 ? 80 : 100)));
}

void FillFace(gfx::Bitmap& strip, int x, int y, gfx::Color c) {
    if (!strip.Contains(x, y)) return;
    gfx::Canvas canvas(strip);
    canvas.SetBrush({c, gfx::BrushStyle::Solid});
    // A surface fill replaces connected pixels of the start pixel's colour, so a differently
    // coloured outline stops it.
    canvas.FloodFill(x, y, strip.Pixel(x, y), gfx::FillStyle::Surface);
}

} // namespace

gfx::Color HelleFarbe(gfx::Color c) {
    return {Light(c.R()), Light(c.G()), Light(c.B())};
}

bool WeisseSchrift(gfx::Color c) {
    return c.R() + 5 * c.G() + c.B() < 1024;
}

FarbKnopf FaerbeKnopf(const gfx::Bitmap& cleanUp, const gfx::Bitmap& cleanDown, int frameWidth,
                      gfx::Color c) {
    FarbKnopf k{cleanUp.ToBgr24(), cleanDown.ToBgr24()};
    const gfx::Color hell = HelleFarbe(c);
    FillFace(k.up, 3, 3, c);
    FillFace(k.up, frameWidth + 3, 3, hell);
    FillFace(k.down, frameWidth + 3, 3, hell);
    return k;
}

} // namespace strapix_builder
