#include "cellix_maker/Maske.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace cellix_maker {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const honeycomb::GridFit& fit,
           gfx::Color Maskenfarbe) {
    bild = Vorlage.Format() == gfx::PixelFormat::Bgr24 ? Vorlage : Vorlage.ToBgr24();
    const int B = bild.Width(), H = bild.Height();
    // Margins beyond the picture tint all of it, never more.
    const int links = std::clamp(fit.randLinks, 0, B);
    const int rechts = std::clamp(B - fit.randRechts, links, B);
    const int oben = std::clamp(fit.randOben, 0, H);
    const int unten = std::clamp(H - fit.randUnten, oben, H);

    // One table per channel, in the bitmap's byte order (blue, green, red).
    std::array<std::array<std::uint8_t, 256>, 3> tab{};
    const int mask[3] = {Maskenfarbe.B(), Maskenfarbe.G(), Maskenfarbe.R()};
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            tab[c][v] = static_cast<std::uint8_t>((v + 2 * mask[c]) / 3);
    auto tint = [&tab](std::uint8_t* p, int from, int to) {
        for (int x = from; x < to; ++x) {
            std::uint8_t* px = p + 3 * x;
            px[0] = tab[0][px[0]];
            px[1] = tab[1][px[1]];
            px[2] = tab[2][px[2]];
        }
    };
    for (int y = 0; y < H; ++y) {
        std::uint8_t* row = bild.Row(y);
        if (y < oben || y >= unten) {
            tint(row, 0, B);
        } else {
            tint(row, 0, links);
            tint(row, rechts, B);
        }
    }
}

bool WeisseSchrift(gfx::Color c) {
    return c.R() + 5 * c.G() + c.B() < 1024;
}

} // namespace cellix_maker
