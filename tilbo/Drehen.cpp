/*
 * Turns a piece so that its picture, edge codes and `lage` stay in step. Drehe is the call that
 * does all of it; drehbild and DreheKanten each turn one part and leave the rest alone. The
 * picture is copied pixel by pixel into a new bitmap, with width and height swapped for a quarter
 * turn.
 */
#include "tilbo/Drehen.h"

#include <algorithm>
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
    const std::ptrdiff_t zeile = bild.Stride();
    // Each new row walks the old picture from `anfang` in steps of `schritt` bytes.
    for (int y = 0; y < nh; ++y) {
        // Signed, as two of the turns walk backwards. For a 3 x 2 picture turned right, new row 0
        // starts at old pixel (0, 1) and steps up to (0, 0).
        std::ptrdiff_t o, schritt;
        switch (modus) {
        case Drehung::Rechts: // new(x, y) = old(y, h - 1 - x)
            o = (h - 1) * zeile + 3 * y;
            schritt = -zeile;
            break;
        case Drehung::Halb: // new(x, y) = old(w - 1 - x, h - 1 - y)
            o = (h - 1 - y) * zeile + 3 * (w - 1);
            schritt = -3;
            break;
        default: // new(x, y) = old(w - 1 - y, x)
            o = 3 * (w - 1 - y);
            schritt = zeile;
            break;
        }
        std::uint8_t* d = neu.Row(y);
        for (int x = 0; x < nw; ++x, o += schritt, d += 3)
            Kopiere(d, alt + o);
    }
    bild = std::move(neu);
}

// Results are listed left, top, right, bottom: after a right turn the left edge has the old bottom
// code.
std::array<std::uint8_t, 4> DreheKanten(const std::array<std::uint8_t, 4>& b, Drehung modus) {
    switch (modus) {
    case Drehung::Rechts:
        return {b[kUnten], b[kLinks], b[kOben], b[kRechts]};
    case Drehung::Halb:
        return {b[kRechts], b[kUnten], b[kLinks], b[kOben]};
    default:
        return {b[kOben], b[kRechts], b[kUnten], b[kLinks]};
    }
}

void Drehe(Tl& teil, Drehung modus) {
    drehbild(teil.b, modus);
    teil.bu = DreheKanten(teil.bu, modus);
    zuweisen(teil);
    // Counts clockwise quarter turns: a half turn from 3 gives (3 + 1 + 1) % 4 = 1.
    teil.lage = (teil.lage + static_cast<int>(modus) + 1) % 4;
}

} // namespace tilbo
