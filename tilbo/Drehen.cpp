#include "tilbo/Drehen.h"

#include <cassert>
#include <cstring>

namespace tilbo {

namespace {

inline void Kopiere(std::uint8_t* d, const std::uint8_t* s) {
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

} // namespace

void drehbild(gfx::Bitmap& bild, Drehung modus) {
    assert(bild.Format() == gfx::PixelFormat::Bgr24);
    const int w = bild.Width(), h = bild.Height();
    if (w == 0 || h == 0) return;
    const bool quer = modus != Drehung::Halb;
    gfx::Bitmap neu(quer ? h : w, quer ? w : h, gfx::PixelFormat::Bgr24);
    const int nw = neu.Width(), nh = neu.Height();
    const std::uint8_t* alt = bild.Data();
    const std::ptrdiff_t stride = bild.Stride();
    const std::ptrdiff_t letzteVier = static_cast<std::ptrdiff_t>(bild.ByteSize()) - 4;
    // new(x, y) = old(sx, sy) with the source stepping by `schritt` bytes per x.
    for (int y = 0; y < nh; ++y) {
        std::ptrdiff_t s, schritt;
        switch (modus) {
        case Drehung::Rechts: // new(x, y) = old(y, h - 1 - x)
            s = (h - 1) * stride + 3 * y;
            schritt = -stride;
            break;
        case Drehung::Halb: // new(x, y) = old(w - 1 - x, h - 1 - y)
            s = (h - 1 - y) * stride + 3 * (w - 1);
            schritt = -3;
            break;
        default: // new(x, y) = old(w - 1 - y, x)
            s = 3 * (w - 1 - y);
            schritt = stride;
            break;
        }
        std::uint8_t* d = neu.Row(y);
        // Four bytes at a time where both ends have a byte to spare; the
        // fourth byte written is overwritten by the next pixel.
        for (int x = 0; x < nw - 1; ++x, s += schritt, d += 3) {
            if (s > letzteVier) {
                Kopiere(d, alt + s);
                continue;
            }
            std::uint32_t v;
            std::memcpy(&v, alt + s, 4);
            std::memcpy(d, &v, 4);
        }
        Kopiere(d, alt + s);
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
