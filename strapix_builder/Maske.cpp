#include "strapix_builder/Maske.h"

#include "platform/gfx/Tint.h"

#include <algorithm>
#include <cstdint>

namespace strapix_builder {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const bar_puzzle::GridFit& raender,
           gfx::Color farbe) {
    if (vorlage.Format() == gfx::PixelFormat::Bgr24)
        bild = vorlage;
    else
        bild = vorlage.ToBgr24();
    const int w = bild.Width();
    const int h = bild.Height();
    if (w == 0 || h == 0) return;

    // Kept columns [x0, x1] and rows [y0, y1], both inclusive, cut to the picture.
    const int x0 = std::clamp(raender.randLinks, 0, w);
    const int x1 = std::clamp(w - raender.randRechts, -1, w - 1);
    const int y0 = raender.randOben;
    const int y1 = h - raender.randUnten;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bild.Row(y);
        if (y < y0 || y > y1 || x1 < x0) {
            gfx::TintTwoThirds(row, w, farbe);
            continue;
        }
        gfx::TintTwoThirds(row, x0, farbe);
        gfx::TintTwoThirds(row + static_cast<std::size_t>(x1 + 1) * 3, w - x1 - 1, farbe);
    }
}

} // namespace strapix_builder
