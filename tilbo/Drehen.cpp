#include "tilbo/Drehen.h"

#include <cassert>
#include <cstring>

namespace tilbo {

void drehbild(gfx::Bitmap& bild, Drehung modus) {
    assert(bild.Format() == gfx::PixelFormat::Bgr24);
    const int w = bild.Width(), h = bild.Height();
    if (w == 0 || h == 0) return;
    const bool quer = modus != Drehung::Halb;
    gfx::Bitmap neu(quer ? h : w, quer ? w : h, gfx::PixelFormat::Bgr24);
    const int nw = neu.Width(), nh = neu.Height();
    for (int y = 0; y < nh; ++y) {
        std::uint8_t* d = neu.Row(y);
        for (int x = 0; x < nw; ++x) {
            int ox, oy;
            switch (modus) {
            case Drehung::Rechts: ox = y; oy = h - 1 - x; break;
            case Drehung::Halb: ox = w - 1 - x; oy = h - 1 - y; break;
            default: ox = w - 1 - y; oy = x; break;
            }
            std::memcpy(d + 3 * x, bild.Row(oy) + 3 * ox, 3);
        }
    }
    bild = std::move(neu);
}

std::array<std::uint8_t, 4> DreheKanten(const std::array<std::uint8_t, 4>& b, Drehung modus) {
    switch (modus) {
    case Drehung::Rechts: return {b[kUnten], b[kLinks], b[kOben], b[kRechts]};
    case Drehung::Halb: return {b[kRechts], b[kUnten], b[kLinks], b[kOben]};
    default: return {b[kOben], b[kRechts], b[kUnten], b[kLinks]};
    }
}

void Drehe(Tl& teil, Drehung modus) {
    drehbild(teil.b, modus);
    teil.bu = DreheKanten(teil.bu, modus);
    zuweisen(teil);
}

} // namespace tilbo
