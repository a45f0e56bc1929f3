/*
 * Paints a set of pictures in code and offers them as a table. The table pairs each picture key
 * with a function that takes no arguments and returns a finished bitmap, and the accessor at the
 * end hands it out as a span. Two of the functions draw an icon and an about picture from jigsaw
 * pieces and dashed lines. The others share one arrow routine and differ only in direction and
 * pressed state.
 */
#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"
#include "resources/common/SizeArrows.h"
#include "resources/tilbo_maker/TilboMakerArt.h"

#include <algorithm>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;

constexpr Color kFenster = kTilboMakerFenster;
constexpr Color kPanel = kTilboMakerPanel;
constexpr Color kTinte = Color::FromRgb(0x1F2391);
constexpr Color kRand = Color::FromRgb(0x30389C);
constexpr Color kGelb = Color::FromRgb(0xFFD21F);
constexpr Color kGelbDunkel = Color::FromRgb(0xB07C00);
constexpr Color kGruen = Color::FromRgb(0x8FC25A);
constexpr Color kGruenDunkel = Color::FromRgb(0x4E7A2A);

// A dashed cut through a piece: where the maker's scissors go.
void Schnitt(Canvas& c, int x0, int y, int x1) {
    // Each period is two white pixels and two left alone. Clipping to x1 keeps the last dash
    // inside the range: from 1 to 31 the dashes start at 1, 5 and so on up to 29, which ends
    // exactly at 31.
    for (int x = x0; x < x1; x += 4)
        Fill(c, {x, y, std::min(x + 2, x1), y + 1}, Color::White());
}

// A yellow piece being cut from a picture: the piece, a dashed cut line.
gfx::Bitmap DrawIcon() {
    gfx::Bitmap bm(32, 32, gfx::PixelFormat::Bgr24, kPanel);
    Canvas c(bm);
    JigsawPiece(c, 6, 10, 18, kGelbDunkel, kGelb, kPanel);
    Schnitt(c, 1, 29, 31);
    Fill(c, {1, 3, 2, 27}, Color::White());
    // Cuts the solid white line into dashes by painting panel colour over two of every four rows,
    // the last gap being rows 25 and 26.
    for (int y = 3; y < 27; y += 4)
        Fill(c, {1, y + 2, 2, y + 4}, kPanel);
    return bm;
}

gfx::Bitmap DrawAbout() {
    gfx::Bitmap bm(158, 46, gfx::PixelFormat::Bgr24, kFenster);
    Canvas c(bm);
    Shape(c, kRand, kFenster);
    // With a clear brush Rectangle draws the border only and keeps the background.
    c.SetBrush({kFenster, gfx::BrushStyle::Clear});
    c.Rectangle(0, 0, 158, 46);
    Fill(c, {1, 1, 157, 2}, Color::White());
    Fill(c, {1, 1, 2, 45}, Color::White());
    // Two pieces fitted together, a third one lifted away.
    JigsawPiece(c, 8, 20, 14, kTinte, kGelb, kFenster);
    JigsawPiece(c, 24, 8, 12, kGruenDunkel, kGruen, kFenster);
    Schnitt(c, 5, 40, 40);
    Text(c, {44, 4, 156, 24}, "TilboMaker", gfx::Font::Arial(17, true, kTinte),
         gfx::kTextLeft | gfx::kTextVCenter);
    Text(c, {44, 24, 156, 42}, "Version 1.0", gfx::Font::Arial(11, false, kRand),
         gfx::kTextLeft | gfx::kTextVCenter);
    return bm;
}

gfx::Bitmap DrawPfeil(SizeArrow art, StripPress press) {
    const SizeArrowColors farben{kFenster,
                                 kRand,
                                 Color::FromRgb(0xF2F2FF),
                                 Color::FromRgb(0xC4C8FF),
                                 Color::FromRgb(0x5A5ED8),
                                 Color::FromRgb(0xA0A0A0)};
    return SizeArrowStrip(art, press, farben);
}

constexpr PictureEntry kTilboMaker[] = {
    {kTilboMakerIcon, DrawIcon},
    {kTilboMakerAbout, DrawAbout},
    {kTilboMakerKleinwUp, [] { return DrawPfeil(SizeArrow::FewerAcross, StripPress::Up); }},
    {kTilboMakerKleinwDown, [] { return DrawPfeil(SizeArrow::FewerAcross, StripPress::Down); }},
    {kTilboMakerKleinsUp, [] { return DrawPfeil(SizeArrow::FewerDown, StripPress::Up); }},
    {kTilboMakerKleinsDown, [] { return DrawPfeil(SizeArrow::FewerDown, StripPress::Down); }},
    {kTilboMakerGrosswUp, [] { return DrawPfeil(SizeArrow::MoreAcross, StripPress::Up); }},
    {kTilboMakerGrosswDown, [] { return DrawPfeil(SizeArrow::MoreAcross, StripPress::Down); }},
    {kTilboMakerGrosssUp, [] { return DrawPfeil(SizeArrow::MoreDown, StripPress::Up); }},
    {kTilboMakerGrosssDown, [] { return DrawPfeil(SizeArrow::MoreDown, StripPress::Down); }},
};

} // namespace

std::span<const PictureEntry> TilboMakerPictures() {
    // The array has static storage, so the span stays valid for the whole run.
    return kTilboMaker;
}

} // namespace resources
