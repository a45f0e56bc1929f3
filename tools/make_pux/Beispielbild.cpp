#include "tools/make_pux/Beispielbild.h"

#include <algorithm>
#include <cmath>

namespace make_pux {
namespace {

gfx::Color Mischen(gfx::Color a, gfx::Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return gfx::Color(m(a.R(), b.R()), m(a.G(), b.G()), m(a.B(), b.B()));
}

} // namespace

gfx::Bitmap Beispielbild(int breite, int hoehe) {
    gfx::Bitmap b(breite, hoehe, gfx::PixelFormat::Bgr24);
    const double w = breite, h = hoehe;
    const double sonneX = 0.72 * w, sonneY = 0.30 * h, sonneR = 0.09 * std::min(w, h);
    const double horizont = 0.62 * h;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const double fx = x / w, fy = y / h;
            // Sky: deep blue at the top to warm orange at the horizon.
            gfx::Color c =
                Mischen(gfx::Color::FromRgb(0x1B2A6B), gfx::Color::FromRgb(0xF6A55A), fy / 0.62);
            const double ds = std::hypot(x - sonneX, y - sonneY);
            if (ds < sonneR)
                c = Mischen(gfx::Color::FromRgb(0xFFF4B0), gfx::Color::FromRgb(0xFFC840),
                            ds / sonneR);
            else if (ds < 2.2 * sonneR)
                c = Mischen(gfx::Color::FromRgb(0xFFD27A), c, (ds - sonneR) / (1.2 * sonneR));
            // Far hills, then near hills.
            const double fern =
                0.48 * h + 0.06 * h * std::sin(fx * 7.0 + 0.6) + 0.03 * h * std::sin(fx * 17.0);
            if (y > fern)
                c = Mischen(gfx::Color::FromRgb(0x6C5B9E), gfx::Color::FromRgb(0x4A3F7A),
                            (y - fern) / (0.2 * h));
            const double nah = 0.56 * h + 0.05 * h * std::sin(fx * 4.0 + 2.0);
            if (y > nah)
                c = Mischen(gfx::Color::FromRgb(0x3F8A3A), gfx::Color::FromRgb(0x1F5A25),
                            (y - nah) / (0.3 * h));
            // Lake with ripples, mirroring the sky's colours.
            if (y > horizont + 0.12 * h && fx > 0.08 && fx < 0.62) {
                const double welle = 0.5 + 0.5 * std::sin(y * 0.9 + std::sin(x * 0.05) * 3.0);
                c = Mischen(gfx::Color::FromRgb(0x2E5FA8), gfx::Color::FromRgb(0x7FB2E0),
                            welle * (fy - 0.7) * 3.0);
            }
            b.SetPixel(x, y, c);
        }
    }
    // A small house on the near hill: walls, roof, door, window.
    const int hx = static_cast<int>(0.70 * w), hb = std::max(8, static_cast<int>(0.14 * w));
    const int hy = static_cast<int>(0.66 * h), hh = std::max(6, static_cast<int>(0.13 * h));
    for (int y = hy; y < hy + hh && y < hoehe; ++y)
        for (int x = hx; x < hx + hb && x < breite; ++x)
            b.SetPixel(x, y, gfx::Color::FromRgb(0xE8D8B0));
    for (int i = 0; i <= hb / 2 + 4; ++i)
        for (int x = hx - 4 + i; x < hx + hb + 4 - i; ++x)
            b.SetPixel(x, hy - i, gfx::Color::FromRgb(0xB0382E));
    for (int y = hy + hh / 3; y < hy + hh; ++y)
        for (int x = hx + hb / 5; x < hx + hb / 5 + hb / 5; ++x)
            b.SetPixel(x, y, gfx::Color::FromRgb(0x6B3E1E));
    for (int y = hy + hh / 4; y < hy + hh / 4 + hh / 4; ++y)
        for (int x = hx + hb / 2 + hb / 10; x < hx + hb / 2 + hb / 10 + hb / 4; ++x)
            b.SetPixel(x, y, gfx::Color::FromRgb(0xFFE36B));
    // A tree left of the house: trunk and round crown.
    const int tx = static_cast<int>(0.86 * w), ty = static_cast<int>(0.70 * h);
    const int tr = std::max(5, static_cast<int>(0.06 * std::min(w, h)));
    for (int y = ty; y < ty + 2 * tr && y < hoehe; ++y)
        for (int x = tx - tr / 4; x <= tx + tr / 4; ++x)
            b.SetPixel(x, y, gfx::Color::FromRgb(0x5A3A1A));
    for (int y = ty - 2 * tr; y <= ty; ++y)
        for (int x = tx - tr; x <= tx + tr; ++x) {
            const double d = std::hypot(x - tx, y - (ty - tr));
            if (d <= tr)
                b.SetPixel(
                    x, y,
                    Mischen(gfx::Color::FromRgb(0x4FB048), gfx::Color::FromRgb(0x1E6B28), d / tr));
        }
    return b;
}

} // namespace make_pux
