#include "tilbo/Zeichnen.h"

#include <algorithm>
#include <cassert>

namespace tilbo {
namespace {

bool Gleich(const std::uint8_t* p, gfx::Color c) {
    return p[0] == c.B() && p[1] == c.G() && p[2] == c.R();
}

void Setze(std::uint8_t* p, gfx::Color c) {
    p[0] = c.B();
    p[1] = c.G();
    p[2] = c.R();
}

// The part of `src` placed at (x, y) that lies inside `dst`, in src coordinates.
struct Ausschnitt {
    int x0, y0, x1, y1;
    bool Leer() const { return x0 >= x1 || y0 >= y1; }
};

Ausschnitt Schneiden(const gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src) {
    return {std::max(0, -x), std::max(0, -y), std::min(src.Width(), dst.Width() - x),
            std::min(src.Height(), dst.Height() - y)};
}

} // namespace

void ZeichneTransparent(gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src, gfx::Color key) {
    assert(dst.Format() == gfx::PixelFormat::Bgr24 && src.Format() == gfx::PixelFormat::Bgr24);
    const Ausschnitt a = Schneiden(dst, x, y, src);
    if (a.Leer()) return;
    for (int sy = a.y0; sy < a.y1; ++sy) {
        const std::uint8_t* s = src.Row(sy) + 3 * a.x0;
        std::uint8_t* d = dst.Row(y + sy) + 3 * (x + a.x0);
        for (int sx = a.x0; sx < a.x1; ++sx, s += 3, d += 3) {
            if (!Gleich(s, key)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
}

void higru(const gfx::Bitmap& bild, gfx::Bitmap& ziel, int i, int j, gfx::Color farbe,
           gfx::Color grund) {
    assert(ziel.Format() == gfx::PixelFormat::Bgr24 && bild.Format() == gfx::PixelFormat::Bgr24);
    const Ausschnitt a = Schneiden(ziel, i, j, bild);
    if (a.Leer()) return;
    for (int y = a.y0; y < a.y1; ++y) {
        const std::uint8_t* s = bild.Row(y) + 3 * a.x0;
        std::uint8_t* d = ziel.Row(j + y) + 3 * (i + a.x0);
        for (int x = a.x0; x < a.x1; ++x, s += 3, d += 3) {
            if (Gleich(s, grund)) continue;
            Setze(d, (x & 1) && (y & 1) ? farbe : grund);
        }
    }
}

} // namespace tilbo
