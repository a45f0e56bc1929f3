#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/cellix/CellixArt.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"

#include <array>
#include <cmath>
#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

constexpr Color kTitleGreen = kCellixTitle;
constexpr Color kPale = kCellixPanel;
constexpr Color kDeep = Color::FromRgb(0x306630);
constexpr Color kInk = Color::FromRgb(0x1E4A1E);
constexpr Color kHoney = Color::FromRgb(0xF2B632);
constexpr Color kHoneyDark = Color::FromRgb(0xB07A12);

// A honeycomb of small cells in the staggered grid, some of them filled in.
gfx::Bitmap DrawStart() {
    gfx::Bitmap bm(129, 121, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    Text(c, {0, 2, 129, 30}, "Cellix", gfx::Font::Arial(28, true, Color::FromRgb(0xB8CCA8)));
    Text(c, {0, 0, 127, 28}, "Cellix", gfx::Font::Arial(28, true, kDeep));

    constexpr int s = 20, h = 10, q = 5, p = h + q + 1;
    constexpr int ox = 15, oy = 32;
    const std::array<Color, 5> tones = {Color::FromRgb(0xF2B632), Color::FromRgb(0xE89A2A),
                                        Color::FromRgb(0xF6CE5A), Color::FromRgb(0xD98222),
                                        Color::FromRgb(0xF9DC7C)};
    for (int r = 0; r < 4; ++r) {
        const int cells = (r & 1) ? 4 : 5;
        for (int k = 0; k < cells; ++k) {
            const int x = ox + k * s + ((r & 1) ? h : 0), y = oy + r * p;
            const bool missing = (r == 1 && k == 2) || (r == 2 && k == 4);
            if (missing)
                HoneyCell(c, s, x, y, Color::FromRgb(0x88AA88), kPale);
            else
                HoneyCell(c, s, x, y, kHoneyDark, tones[(r * 3 + k) % tones.size()]);
        }
    }
    // One cell lifted out of its gap, with a soft shadow.
    const int lx = ox + 2 * s + h + 9, ly = oy + p - 9;
    HoneyCell(c, s, lx + 2, ly + 2, Color::FromRgb(0xA8BC98), Color::FromRgb(0xA8BC98));
    HoneyCell(c, s, lx, ly, kHoneyDark, Color::FromRgb(0xFFE9A0));
    // The foot line.
    Fill(c, {14, 101, 115, 102}, kDeep);
    Fill(c, {14, 102, 115, 103}, Color::White());
    Text(c, {0, 103, 129, 120}, "Waben-Puzzle", gfx::Font::Arial(12, false, kDeep));
    return bm;
}

// An elliptic arc round `centre` with the current pen, from `start` through
// `sweep` half turns, in `steps` straight pieces.
void Arc(Canvas& c, Point centre, int rx, int ry, double start, double sweep, int steps) {
    Point prev{};
    for (int i = 0; i <= steps; ++i) {
        const double a = 3.14159265 * (start + sweep * i / static_cast<double>(steps));
        const Point pt{centre.x + static_cast<int>(std::lround(rx * std::cos(a))),
                       centre.y + static_cast<int>(std::lround(ry * std::sin(a)))};
        if (i == 0)
            c.MoveTo(pt.x, pt.y);
        else if (!(pt == prev))
            c.LineTo(pt.x, pt.y);
        prev = pt;
    }
}

// A round face on the key green; `froh` smiles, otherwise it frowns and
// says Fehler.
gfx::Bitmap DrawFace(bool froh) {
    gfx::Bitmap bm(150, 150, gfx::PixelFormat::Bgr24, kCellixEndKey);
    Canvas c(bm);
    const Color face = froh ? Color::FromRgb(0xFFD43A) : Color::FromRgb(0xF4A03A);
    const Color rim = froh ? Color::FromRgb(0xB8860B) : Color::FromRgb(0xA0501A);
    Shape(c, Color::FromRgb(0x5A4A10), Color::FromRgb(0x5A4A10));
    c.Ellipse(9, 11, 145, 147); // shadow
    Shape(c, rim, face, 3);
    c.Ellipse(5, 5, 141, 141);
    Shape(c, face, Color::FromRgb(froh ? 0xFFE680 : 0xF8BE6A));
    c.Ellipse(30, 18, 80, 48); // highlight
    // Eyes.
    Shape(c, Color::FromRgb(0x3A2A0A), Color::FromRgb(0x3A2A0A));
    c.Ellipse(45, 45, 59, 65);
    c.Ellipse(87, 45, 101, 65);
    Shape(c, Color::White(), Color::White());
    c.Ellipse(49, 49, 54, 54);
    c.Ellipse(91, 49, 96, 54);
    c.SetPen({Color::FromRgb(0x3A2A0A), 5, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    if (froh) {
        // A wide smile along an arc.
        Arc(c, {73, 76}, 40, 30, 0.15, 0.7, 20);
    } else {
        // Worried brows and a turned-down mouth.
        c.MoveTo(42, 38);
        c.LineTo(60, 32);
        c.MoveTo(104, 38);
        c.LineTo(86, 32);
        Arc(c, {73, 110}, 26, 18, 1.2, 0.6, 16);
        // The word on a small band across the chin.
        Shape(c, Color::FromRgb(0x7A1A10), Color::FromRgb(0xC8321E));
        c.RoundRect(38, 112, 108, 132, 8, 8);
        Text(c, {38, 112, 108, 132}, "Fehler", gfx::Font::Arial(15, true, Color::White()));
    }
    return bm;
}

// A honey cell on the title green.
gfx::Bitmap DrawIcon() {
    gfx::Bitmap bm(27, 27, gfx::PixelFormat::Bgr24, kTitleGreen);
    Canvas c(bm);
    HoneyCell(c, 24, 2, 2, Color::FromRgb(0xFFF4C0), kHoney);
    HoneyCell(c, 12, 8, 8, kHoneyDark, Color::FromRgb(0xFFE28A));
    return bm;
}

gfx::Bitmap DrawAbout() {
    gfx::Bitmap bm(158, 46, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    Shape(c, kDeep, kPale);
    c.SetBrush({kPale, gfx::BrushStyle::Clear});
    c.Rectangle(0, 0, 158, 46);
    Fill(c, {1, 1, 157, 2}, Color::White());
    Fill(c, {1, 1, 2, 45}, Color::White());
    HoneyCell(c, 28, 8, 9, kHoneyDark, kHoney);
    HoneyCell(c, 12, 16, 17, kHoneyDark, Color::FromRgb(0xFFE28A));
    Text(c, {42, 4, 156, 24}, "Cellix", gfx::Font::Arial(18, true, kDeep),
         gfx::kTextLeft | gfx::kTextVCenter);
    Text(c, {104, 4, 154, 24}, "1.0", gfx::Font::Arial(11, false, kInk),
         gfx::kTextRight | gfx::kTextVCenter);
    Text(c, {42, 24, 156, 42}, "Waben-Puzzle", gfx::Font::Arial(12, false, kInk),
         gfx::kTextLeft | gfx::kTextVCenter);
    return bm;
}

// Two 22x22 frames (normal, pointer over) with a clock face, in the shell of
// the minimise and close buttons beside it. The button latches, so its down
// strip is darker as a whole: the clock shown is plainly switched on.
gfx::Bitmap DrawZeit(StripPress press) {
    FrameButtonColors colors = CellixFrameColors();
    if (press == StripPress::Down) {
        colors.face = Darker(colors.face, 44);
        colors.over = Darker(colors.over, 44);
    }
    // The shell's own bar vanishes in the face; the clock takes its place.
    colors.glyph = colors.face;
    colors.overGlyph = colors.over;
    gfx::Bitmap bm = FrameButtonStrip(FrameGlyph::Minimise, colors, press);
    Canvas c(bm);
    const Color ink = CellixFrameColors().glyph;
    const int d = press == StripPress::Down ? 1 : 0;
    for (int f = 0; f < 2; ++f) {
        const int ox = f * kFrameButtonSide + d;
        Shape(c, ink, Color::White());
        c.Ellipse(ox + 4, 4 + d, ox + 18, 18 + d);
        c.SetPen({ink, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(ox + 11, 6 + d);
        c.LineTo(ox + 11, 12 + d);
        c.LineTo(ox + 15, 12 + d);
        c.SetPixel(ox + 11, 11 + d, Color::FromRgb(0xC8321E));
    }
    return bm;
}

// The marking toggle: the word Markierung on pale red (up) or on green with
// a tick (down).
gfx::Bitmap DrawMark(bool down) {
    gfx::Bitmap bm(130, 25, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    const Color face = down ? Color::FromRgb(0x5FB85F) : Color::FromRgb(0xF4C6C0);
    const Color frame = down ? Color::FromRgb(0x1E5A1E) : Color::FromRgb(0x9A4A40);
    Shape(c, frame, face);
    c.Rectangle(0, 0, 130, 25);
    Fill(c, {1, 1, 129, 2}, down ? Darker(face, 50) : Lighter(face, 40));
    Fill(c, {1, 2, 2, 24}, down ? Darker(face, 50) : Lighter(face, 40));
    if (!down) {
        Fill(c, {1, 23, 129, 24}, Darker(face, 40));
        Fill(c, {128, 2, 129, 23}, Darker(face, 40));
    }
    const int d = down ? 1 : 0;
    if (down) {
        c.SetPen({Color::White(), 3, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(10 + d, 12 + d);
        c.LineTo(15 + d, 18 + d);
        c.LineTo(24 + d, 6 + d);
    } else {
        Shape(c, Color::FromRgb(0x9A4A40), Color::White());
        c.Rectangle(9, 6, 23, 20);
    }
    Text(c, Rect{26 + d, 1 + d, 126 + d, 24 + d}, "Markierung",
         gfx::Font::Arial(13, true, down ? Color::White() : Color::FromRgb(0x6A2A22)));
    return bm;
}

constexpr PictureEntry kCellix[] = {
    {kCellixStart, DrawStart},
    {kCellixGut, [] { return DrawFace(true); }},
    {kCellixNo, [] { return DrawFace(false); }},
    {kCellixIcon, DrawIcon},
    {kCellixAbout, DrawAbout},
    {kCellixZeitUp, [] { return DrawZeit(StripPress::Up); }},
    {kCellixZeitDown, [] { return DrawZeit(StripPress::Down); }},
    {kCellixMarkUp, [] { return DrawMark(false); }},
    {kCellixMarkDown, [] { return DrawMark(true); }},
};

} // namespace

FrameButtonColors CellixFrameColors() {
    FrameButtonColors c;
    c.face = Color::FromRgb(0xD4EBCB);
    c.over = Color::FromRgb(0xF0FAEA);
    c.outline = Color::FromRgb(0x0E3A0E);
    c.glyph = Color::FromRgb(0x1E4A1E);
    c.overGlyph = Color::FromRgb(0x1E4A1E);
    c.back = kTitleGreen;
    return c;
}

FrameButtonColors CellixCloseColors() {
    return CloseColors(CellixFrameColors(), Color::FromRgb(0xE04A3A));
}

std::span<const PictureEntry> CellixPictures() {
    return kCellix;
}

} // namespace resources
