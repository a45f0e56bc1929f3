#include "strapix_builder/Maske.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace strapix_builder {
namespace {

// (c + 2m) div 3 for every byte value c, one table per channel.
using Tint = std::array<std::uint8_t, 256>;

Tint TintTable(std::uint8_t m) {
    Tint t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((c + 2 * m) / 3);
    return t;
}

void TintSpan(std::uint8_t* p, int count, const Tint& b, const Tint& g, const Tint& r) {
    for (int i = 0; i < count; ++i, p += 3) {
        p[0] = b[p[0]];
        p[1] = g[p[1]];
        p[2] = r[p[2]];
    }
}

} // namespace

void maske(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const bar_puzzle::GridFit& raender,
           gfx::Color farbe) {
    if (vorlage.Format() == gfx::PixelFormat::Bgr24)
        bild = vorlage;
    else
        bild = vorlage.ToBgr24();
    const int w = bild.Width();
    const int h = bild.Height();
    if (w == 0 || h == 0) return;
    const Tint tb = TintTable(farbe.B()), tg = TintTable(farbe.G()), tr = TintTable(farbe.R());

    // Kept columns [x0, x1] and rows [y0, y1], both inclusive, cut to the picture.
    const int x0 = std::clamp(raender.randLinks, 0, w);
    const int x1 = std::clamp(w - raender.randRechts, -1, w - 1);
    const int y0 = raender.randOben;
    const int y1 = h - raender.randUnten;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bild.Row(y);
        if (y < y0 || y > y1 || x1 < x0) {
            TintSpan(row, w, tb, tg, tr);
            continue;
        }
        TintSpan(row, x0, tb, tg, tr);
        TintSpan(row + static_cast<std::size_t>(x1 + 1) * 3, w - x1 - 1, tb, tg, tr);
    }
}

} // namespace strapix_builder
