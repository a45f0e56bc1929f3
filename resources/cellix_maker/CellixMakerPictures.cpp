/*
 * Draws the maker's pictures in code and publishes them as a table of names and draw functions.
 * Once the table is registered, resources::Bitmap() finds an entry by name, calls its function on
 * first use and keeps the result. The size button strips share one painter, while the frame button
 * colours are handed out as plain values.
 */
#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/cellix_maker/CellixMakerArt.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"
#include "resources/common/SizeArrows.h"

#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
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
    // Repeated so that the grey outline lies over the lighter one, which was set one pixel right
    // and down.
    HoneyCell(c, 56, 2, 2, Color::FromRgb(0x909090), kPale);
    return bm;
}

// A honey cell cut from a picture: the cell, with a dashed crop corner.
gfx::Bitmap DrawIcon() {
    // AppIconFrom() takes the bottom-left pixel's colour as background and clears whatever of it
    // connects to the border, so this ground must stay one plain colour there. The white corners
    // then count as part of the sign.
    gfx::Bitmap bm(27, 27, gfx::PixelFormat::Bgr24, kMakerTitle);
    Canvas c(bm);
    HoneyCell(c, 20, 4, 4, Color::FromRgb(0xFFF4C0), kHoney);
    HoneyCell(c, 8, 10, 10, kHoneyDark, kHoneyLight);
    c.SetPen({Color::White(), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.MoveTo(1, 8);
    c.LineTo(1, 1);
    c.LineTo(9, 1);
    // Moves without drawing, so the two corners stay separate. In a 27 pixel picture (25, 25)
    // mirrors (1, 1), as 26 - 1 = 25.
    c.MoveTo(25, 18);
    c.LineTo(25, 25);
    c.LineTo(17, 25);
    return bm;
}

gfx::Bitmap DrawAbout() {
    gfx::Bitmap bm(158, 46, gfx::PixelFormat::Bgr24, kPale);
    Canvas c(bm);
    Shape(c, kDeep, kPale);
    // With a clear brush the rectangle adds only its frame; the inside already has the pale colour
    // the bitmap was created with.
    c.SetBrush({kPale, gfx::BrushStyle::Clear});
    c.Rectangle(0, 0, 158, 46);
    Fill(c, {1, 1, 157, 2}, Color::White());
    Fill(c, {1, 1, 2, 45}, Color::White());
    // Three cells of a honeycomb, the middle one lifted out.
    HoneyCell(c, 16, 6, 6, kHoneyDark, kHoney);
    HoneyCell(c, 16, 22, 6, kHoneyDark, kHoney);
    // The gap sits half a cell (8) right of the first cell and 13 below it. The lifted cell is
    // drawn after it, 3 right and 5 down, because the two overlap and the later one must cover.
    HoneyCell(c, 16, 14, 19, kHoneyDark, kPale);
    HoneyCell(c, 16, 17, 24, kHoneyDark, kHoneyLight);
    Text(c, {44, 4, 156, 24}, "CellixMaker", gfx::Font::Arial(17, true, kDeep),
         gfx::kTextLeft | gfx::kTextVCenter);
    Text(c, {44, 24, 156, 42}, "Version 1.0", gfx::Font::Arial(11, false, kInk),
         gfx::kTextLeft | gfx::kTextVCenter);
    return bm;
}

gfx::Bitmap DrawPfeil(SizeArrow art, StripPress press) {
    // The colours are matched by position, so their order must follow the fields of
    // SizeArrowColors.
    const SizeArrowColors farben{
        kPale,          kDeep, Color::FromRgb(0xF6FAEE), Color::FromRgb(0xC8DEB8), kMakerPfeilGruen,
        kMakerPfeilGrau};
    return SizeArrowStrip(art, press, farben);
}

constexpr PictureEntry kCellixMaker[] = {
    {kMakerW56, DrawW56},
    {kMakerIcon, DrawIcon},
    {kMakerAbout, DrawAbout},
    {kMakerKleinwUp, [] { return DrawPfeil(SizeArrow::FewerAcross, StripPress::Up); }},
    {kMakerKleinwDown, [] { return DrawPfeil(SizeArrow::FewerAcross, StripPress::Down); }},
    {kMakerKleinsUp, [] { return DrawPfeil(SizeArrow::FewerDown, StripPress::Up); }},
    {kMakerKleinsDown, [] { return DrawPfeil(SizeArrow::FewerDown, StripPress::Down); }},
    {kMakerGrosswUp, [] { return DrawPfeil(SizeArrow::MoreAcross, StripPress::Up); }},
    {kMakerGrosswDown, [] { return DrawPfeil(SizeArrow::MoreAcross, StripPress::Down); }},
    {kMakerGrosssUp, [] { return DrawPfeil(SizeArrow::MoreDown, StripPress::Up); }},
    {kMakerGrosssDown, [] { return DrawPfeil(SizeArrow::MoreDown, StripPress::Down); }},
};

} // namespace

FrameButtonColors CellixMakerFrameColors() {
    FrameButtonColors c;
    c.face = Color::FromRgb(0xD4EBCB);
    c.over = Color::FromRgb(0xF0FAEA);
    c.outline = Color::FromRgb(0x0A2A0A);
    c.glyph = Color::FromRgb(0x1E4A1E);
    c.overGlyph = Color::FromRgb(0x1E4A1E);
    // Painted into the corner pixels of each button, so it has to equal the title bar colour or
    // the rounding shows as dots.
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
