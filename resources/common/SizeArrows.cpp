/*
 * Paints a two-frame strip for an arrow button: each frame gets a rounded face in the colours of
 * its state and then two solid triangles placed by the kind of arrow. The second frame is the
 * disabled one and ignores the press state, so it looks the same in the up and the down strip.
 * Pressing changes the enabled frame's face, drops its light edge and moves its arrows one pixel
 * right and down.
 */
#include "resources/common/SizeArrows.h"

#include "platform/gfx/Canvas.h"
#include "resources/common/Drawing.h"

#include <array>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;

// One triangle with its tip at (tx, ty), pointing by (dx, dy) (one of them 0).
void Dreieck(Canvas& c, int tx, int ty, int dx, int dy, Color color) {
    // The base lies 5 pixels behind the tip and reaches 5 to either side: a tip at (11, 13)
    // pointing right has its base at x = 6, from y = 8 to y = 18.
    constexpr int kLaenge = 5, kHalb = 5;
    std::array<Point, 3> p{};
    if (dx != 0)
        p = {{{tx, ty}, {tx - dx * kLaenge, ty - kHalb}, {tx - dx * kLaenge, ty + kHalb}}};
    else
        p = {{{tx, ty}, {tx - kHalb, ty - dy * kLaenge}, {tx + kHalb, ty - dy * kLaenge}}};
    Shape(c, color, color);
    c.Polygon(p);
}

} // namespace

gfx::Bitmap SizeArrowStrip(SizeArrow art, StripPress press, const SizeArrowColors& colors) {
    gfx::Bitmap bm(52, 26, gfx::PixelFormat::Bgr24, colors.back);
    Canvas c(bm);
    const bool unten = press == StripPress::Down;
    for (int f = 0; f < 2; ++f) {
        const int ox = f * 26;
        const bool aus = f == 1;
        const Color face = aus     ? Color::FromRgb(0xEEEEEE)
                           : unten ? colors.pressedFace
                                   : colors.face;
        const Color rand = aus ? Color::FromRgb(0xB8B8B8) : colors.outline;
        const Color farbe = aus ? colors.offArrow : colors.arrow;
        Shape(c, rand, face);
        c.RoundRect(ox, 0, ox + 26, 26, 6, 6);
        if (!aus && !unten) {
            // A light upper edge; pressed, the face sinks instead.
            Fill(c, {ox + 3, 1, ox + 23, 2}, Color::White());
        }
        const int d = unten && !aus ? 1 : 0;
        const int mx = ox + 13 + d, my = 13 + d;
        switch (art) {
        case SizeArrow::FewerAcross: // pointing inwards: right, left
            Dreieck(c, mx - 2, my, 1, 0, farbe);
            Dreieck(c, mx + 1, my, -1, 0, farbe);
            break;
        case SizeArrow::MoreAcross: // pointing outwards: left, right
            // Tips at 3 and 22 are equally far from the frame's edges, columns 0 and 25; their
            // bases at 8 and 17 leave a gap in the middle.
            Dreieck(c, ox + 3 + d, my, -1, 0, farbe);
            Dreieck(c, ox + 22 + d, my, 1, 0, farbe);
            break;
        case SizeArrow::FewerDown: // inwards: down, up
            Dreieck(c, mx, my - 2, 0, 1, farbe);
            Dreieck(c, mx, my + 1, 0, -1, farbe);
            break;
        case SizeArrow::MoreDown: // outwards: up, down
            Dreieck(c, mx, 3 + d, 0, -1, farbe);
            Dreieck(c, mx, 22 + d, 0, 1, farbe);
            break;
        }
    }
    return bm;
}

} // namespace resources
