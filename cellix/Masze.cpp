/*
 * Works out the window's layout from the board size and paints the background to match. Berechnen
 * goes from the outside in: the window's size, then the panel edge E, then what hangs on the right
 * edge, in the panel and at the bottom. The slot positions and Hintergrund read these results, so
 * they need a Masze that came from Berechnen.
 */
#include "cellix/Masze.h"

#include "common/Border.h"
#include "platform/gfx/Canvas.h"

#include <algorithm>

namespace cellix {
namespace {

using gfx::Color;

constexpr Color kFlaeche = Color::FromRgb(0xE3EDD1);
constexpr Color kLicht = Color::FromRgb(0xC0CCC0);
constexpr Color kSchatten = Color::FromRgb(0x306630);

void Linie(gfx::Canvas& c, Color farbe, int x0, int y0, int x1, int y1) {
    c.GetPen().color = farbe;
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// Three lit lines, then three shaded ones below them, from the left frame to `a`.
void Querbevel(gfx::Canvas& c, int y0, int a) {
    for (int i = 0; i < 3; ++i)
        Linie(c, kLicht, 6 - i, y0 + 8 + i, a - 7, y0 + 8 + i);
    for (int i = 0; i < 3; ++i)
        Linie(c, kSchatten, 6 + i, y0 + 11 + i, a - 5 - i, y0 + 11 + i);
}

} // namespace

Masze Masze::Berechnen(gfx::Size bildGroesse, int s, bool spielLaeuft) {
    Masze a;
    a.s = s;
    a.spielLaeuft = spielLaeuft;
    // The slot row adds the same amount to the height and to the board's top: with s = 60 it is
    // 78, and the top moves from 58 to 136.
    const int extra = spielLaeuft ? s + 18 : 0;
    a.breite = bildGroesse.width + 200;
    a.hoehe = bildGroesse.height + 76 + extra;
    a.E = a.breite - 172;
    const int top = spielLaeuft ? s + 76 : 58;
    a.bild = gfx::Rect::FromXywh(kBildLinks, top, bildGroesse.width, bildGroesse.height);
    a.ausLeft = a.breite - kRahmenKnopf - 15;
    a.minLeft = a.ausLeft - 2 - kRahmenKnopf;
    a.ztLeft = a.minLeft - 2 - kRahmenKnopf;
    a.label1Breite = a.breite - 16;
    // Centres the button in the 172 pixels right of E, less 2: (172 - 130) / 2 - 2 puts it at E +
    // 19.
    a.laden = {(a.breite - a.E - kKnopfBreite) / 2 + a.E - 2, 59};
    a.grundTop = a.laden.y + kKnopfHoehe + 1;
    a.sehenTop = a.grundTop + kKnopfHoehe + 1;
    a.labelzTop = a.hoehe - 60;
    a.label2Top = a.hoehe - 33;
    return a;
}

int Masze::SchieberLuecke() const {
    // Three slots leave four equal gaps. With E = 400 and s = 60 a gap is 214 / 4 = 53 and the
    // slots start at 61, 174 and 287. On a narrow board the gap stops at 0, so the slots touch but
    // do not overlap.
    return std::max(0, (E - 6 - 3 * s) / 4);
}

int Masze::SchieberX(int i) const {
    const int g = SchieberLuecke();
    return (s + g) * i + g + 8;
}

gfx::Bitmap Masze::Hintergrund() const {
    gfx::Bitmap hig(breite, hoehe, gfx::PixelFormat::Bgr24, kFlaeche);
    gfx::Canvas c(hig);
    common::border(c, gfx::Size{breite, hoehe}, kLicht, kSchatten, true, 4);
    Querbevel(c, kTitelHoehe, breite);
    // The frame on the pixels just outside the board.
    c.SetBrush({kSchatten, gfx::BrushStyle::Clear});
    c.SetPen({kSchatten, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.Rectangle(bild.left - 1, bild.top - 1, bild.right + 1, bild.bottom + 1);
    for (int i = 0; i < 2; ++i)
        Linie(c, kLicht, E + i, 46 - i, E + i, hoehe - 8);
    for (int i = 2; i < 4; ++i)
        Linie(c, kSchatten, E + i, 41 + i, E + i, hoehe - 3 - i);
    // With E + 7 as the end, the lit lines run to the panel edge E.
    if (spielLaeuft) Querbevel(c, s + 52, E + 7);
    return hig;
}

} // namespace cellix
