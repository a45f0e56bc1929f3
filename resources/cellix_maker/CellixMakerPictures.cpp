#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/cellix_maker/CellixMakerArt.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"

#include <array>
#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

constexpr Color kPale = kMakerPanel;
constexpr Color kDeep = Color::FromRgb(0x306630);
constexpr Color kInk = Color::FromRgb(0x1E4A1E);
constexpr Color kHoney = Color::FromRgb(0xF2B632);
constexpr Color kHoneyDark = Color::FromRgb(0xB07A12);
constexpr Color kHoneyLight = Color::FromRgb(0xFFE28A);

// A size-56 cell outline in grey, standing in for the example cell until a
// picture is loaded.
gfx::Bitmap DrawW56() {
    gfx::Bitmap bm(60, 60, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    HoneyCell(c, 56, 2, 2, Color::FromRgb(0x909090), kPale);
    HoneyCell(c, 56, 3, 3, Color::FromRgb(0xC4CCB8), kPale);
    HoneyCell(c, 56, 2, 2, Color::FromRgb(0x909090), kPale);
    return bm;
}

// A honey cell cut from a picture: the cell, with a dashed crop corner.
gfx::Bitmap DrawIcon() {
    gfx::Bitmap bm(27, 27, gfx::PixelFormat::Bgr24, kMakerTitle);
    Canvas c(bm);
    HoneyCell(c, 20, 4, 4, Color::FromRgb(0xFFF4C0), kHoney);
    HoneyCell(c, 8, 10, 10, kHoneyDark, kHoneyLight);
    c.SetPen({Color::White(), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.MoveTo(1, 8);
    c.LineTo(1, 1);
    c.LineTo(9, 1);
    c.MoveTo(25, 18);
    c.LineTo(25, 25);
    c.LineTo(17, 25);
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
    // Three cells of a honeycomb, the middle one lifted out.
    HoneyCell(c, 16, 6, 6, kHoneyDark, kHoney);
    HoneyCell(c, 16, 22, 6, kHoneyDark, kHoney);
    HoneyCell(c, 16, 14, 19, kHoneyDark, kPale);
    HoneyCell(c, 16, 17, 24, kHoneyDark, kHoneyLight);
    Text(c, {44, 4, 156, 24}, "CellixMaker", gfx::Font::Arial(17, true, kDeep),
         gfx::kTextLeft | gfx::kTextVCenter);
    Text(c, {44, 24, 156, 42}, "Version 1.0", gfx::Font::Arial(11, false, kInk),
         gfx::kTextLeft | gfx::kTextVCenter);
    return bm;
}

enum class Pfeil { KleinW, KleinS, GrossW, GrossS };

// One triangle with its tip at (tx, ty), pointing by (dx, dy) (one of them 0).
void Dreieck(Canvas& c, int tx, int ty, int dx, int dy, Color color) {
    constexpr int kLaenge = 5, kHalb = 5;
    std::array<Point, 3> p{};
    if (dx != 0)
        p = {{{tx, ty}, {tx - dx * kLaenge, ty - kHalb}, {tx - dx * kLaenge, ty + kHalb}}};
    else
        p = {{{tx, ty}, {tx - kHalb, ty - dy * kLaenge}, {tx + kHalb, ty - dy * kLaenge}}};
    Shape(c, color, color);
    c.Polygon(p);
}

// Two frames of 26 x 26 side by side: green arrows, then grey ones.
gfx::Bitmap DrawPfeil(Pfeil art, StripPress press) {
    gfx::Bitmap bm(52, 26, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    const bool unten = press == StripPress::Down;
    for (int f = 0; f < 2; ++f) {
        const int ox = f * 26;
        const bool aus = f == 1;
        const Color face = aus     ? Color::FromRgb(0xEEEEEE)
                           : unten ? Color::FromRgb(0xC8DEB8)
                                   : Color::FromRgb(0xF6FAEE);
        const Color rand = aus ? Color::FromRgb(0xB8B8B8) : kDeep;
        const Color farbe = aus ? kMakerPfeilGrau : kMakerPfeilGruen;
        Shape(c, rand, face);
        c.RoundRect(ox, 0, ox + 26, 26, 6, 6);
        if (!aus && !unten) {
            // A light upper edge; pressed, the face sinks instead.
            Fill(c, {ox + 3, 1, ox + 23, 2}, Color::White());
        }
        const int d = unten && !aus ? 1 : 0;
        const int mx = ox + 13 + d, my = 13 + d;
        switch (art) {
        case Pfeil::KleinW: // pointing inwards: right, left
            Dreieck(c, mx - 2, my, 1, 0, farbe);
            Dreieck(c, mx + 1, my, -1, 0, farbe);
            break;
        case Pfeil::GrossW: // pointing outwards: left, right
            Dreieck(c, ox + 3 + d, my, -1, 0, farbe);
            Dreieck(c, ox + 22 + d, my, 1, 0, farbe);
            break;
        case Pfeil::KleinS: // inwards: down, up
            Dreieck(c, mx, my - 2, 0, 1, farbe);
            Dreieck(c, mx, my + 1, 0, -1, farbe);
            break;
        case Pfeil::GrossS: // outwards: up, down
            Dreieck(c, mx, 3 + d, 0, -1, farbe);
            Dreieck(c, mx, 22 + d, 0, 1, farbe);
            break;
        }
    }
    return bm;
}

constexpr PictureEntry kCellixMaker[] = {
    {kMakerW56, DrawW56},
    {kMakerIcon, DrawIcon},
    {kMakerAbout, DrawAbout},
    {kMakerKleinwUp, [] { return DrawPfeil(Pfeil::KleinW, StripPress::Up); }},
    {kMakerKleinwDown, [] { return DrawPfeil(Pfeil::KleinW, StripPress::Down); }},
    {kMakerKleinsUp, [] { return DrawPfeil(Pfeil::KleinS, StripPress::Up); }},
    {kMakerKleinsDown, [] { return DrawPfeil(Pfeil::KleinS, StripPress::Down); }},
    {kMakerGrosswUp, [] { return DrawPfeil(Pfeil::GrossW, StripPress::Up); }},
    {kMakerGrosswDown, [] { return DrawPfeil(Pfeil::GrossW, StripPress::Down); }},
    {kMakerGrosssUp, [] { return DrawPfeil(Pfeil::GrossS, StripPress::Up); }},
    {kMakerGrosssDown, [] { return DrawPfeil(Pfeil::GrossS, StripPress::Down); }},
};

} // namespace

FrameButtonColors CellixMakerFrameColors() {
    FrameButtonColors c;
    c.face = Color::FromRgb(0xD4EBCB);
    c.over = Color::FromRgb(0xF0FAEA);
    c.outline = Color::FromRgb(0x0A2A0A);
    c.glyph = Color::FromRgb(0x1E4A1E);
    c.overGlyph = Color::FromRgb(0x1E4A1E);
    c.back = kMakerTitle;
    return c;
}

FrameButtonColors CellixMakerCloseColors() {
    return CloseColors(CellixMakerFrameColors(), Color::FromRgb(0xE04A3A));
}

std::span<const PictureEntry> CellixMakerPictures() {
    return kCellixMaker;
}

} // namespace resources
