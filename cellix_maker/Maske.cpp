#include "cellix_maker/Maske.h"

#include "platform/gfx/Tint.h"

#include <algorithm>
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

    auto tint = [Maskenfarbe](std::uint8_t* p, int from, int to) {
        gfx::TintTwoThirds(p + 3 * from, to - from, Maskenfarbe);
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
