/*
 * Decides for each picture pixel which piece owns it and cuts the pieces' pictures accordingly.
 * ImKnopf gives the knob's shape, Besitzer tests it against the four neighbours of a cell, and
 * Stueckbild copies just the pixels its own piece owns. As a pixel has one owner, neighbouring
 * pieces meet without gap or overlap.
 */
#include "tilbo/Zuschnitt.h"

#include "tilbo/Geometrie.h"
#include "tilbo/Tl.h"

#include <cassert>

namespace tilbo {

namespace {

constexpr int kMitte = 37;

gfx::Color Sichtbar(gfx::Color c) {
    return c == kGrundfarbe ? gfx::Color(c.R() ^ 1, c.G(), c.B()) : c;
}

} // namespace

bool ImKnopf(int u, int d) {
    if (d < 0 || d >= kNase || u < 0 || u >= kZelle) return false;
    const int du = u - kMitte;
    if (d <= 8 && du >= -5 && du <= 5) return true; // neck
    const int dd = d - 13;
    // A disc of radius 10 centred 13 px out: it spans depths 3 to 23 and u from 27 to 47.
    return du * du + dd * dd <= 100; // head
}

gfx::Point Besitzer(const Kantenplan& plan, int x, int y) {
    const int c = x / kZelle, r = y / kZelle;
    const int lx = x - kZelle * c, ly = y - kZelle * r;
    // Side knobs stay within 24 px of the left or right edge, top and bottom ones within columns
    // 27 to 47, so at most one neighbour can claim a pixel.
    if (c > 0 && plan.bu[c - 1][r][kRechts] == kKnopf && ImKnopf(ly, lx)) return {c - 1, r};
    if (c + 1 < plan.spalten && plan.bu[c + 1][r][kLinks] == kKnopf && ImKnopf(ly, kZelle - 1 - lx))
        return {c + 1, r};
    if (r > 0 && plan.bu[c][r - 1][kUnten] == kKnopf && ImKnopf(lx, ly)) return {c, r - 1};
    if (r + 1 < plan.zeilen && plan.bu[c][r + 1][kOben] == kKnopf && ImKnopf(lx, kZelle - 1 - ly))
        return {c, r + 1};
    return {c, r};
}

gfx::Bitmap Stueckbild(const gfx::Bitmap& bild, const Kantenplan& plan, int c, int r) {
    assert(bild.Width() == kZelle * plan.spalten && bild.Height() == kZelle * plan.zeilen);
    const auto& bu = plan.bu[c][r];
    const int w0 = bu[kLinks] == kKnopf ? kNase : 0;
    const int w1 = bu[kOben] == kKnopf ? kNase : 0;
    gfx::Bitmap b(SollBreite(bu), SollHoehe(bu), gfx::PixelFormat::Bgr24, kGrundfarbe);
    const int x0 = kZelle * c - w0, y0 = kZelle * r - w1;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const int px = x0 + x, py = y0 + y;
            if (!bild.Contains(px, py)) continue;
            if (Besitzer(plan, px, py) == gfx::Point{c, r})
                b.SetPixel(x, y, Sichtbar(bild.Pixel(px, py)));
        }
    return b;
}

gfx::Bitmap Sichtbar(const gfx::Bitmap& bild) {
    gfx::Bitmap out = bild.ToBgr24();
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x)
            out.SetPixel(x, y, Sichtbar(out.Pixel(x, y)));
    return out;
}

} // namespace tilbo
