/*
 * Paints the bar builder's pictures in code and offers them as a table that pairs each name with
 * the function that draws it. The text buttons come from TextButtonStrip; the arrows, the icon and
 * the about picture are drawn here, each on a bitmap that its function creates and returns by
 * value. The drawing functions share only constants, and the table holds functions rather than
 * bitmaps, so a picture is painted when its function is called. The colours for the frame buttons
 * are handed out separately, outside the table.
 */
#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"

#include <array>
#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

// Ground of the arrows and also their transparent colour, so no face or outline below may take
// this value, or that part of the arrow would vanish.
constexpr Color kWindow = kBuilderWindowColor;
constexpr Color kFace = Color::FromRgb(0x33669A);
constexpr Color kFaceOver = Color::FromRgb(0x4A84BE);
constexpr Color kOutline = Color::FromRgb(0x183452);
constexpr Color kDisabled = Color::FromRgb(0xC4C4C4);
constexpr Color kYellow = Color::FromRgb(0xF2D24A);
constexpr Color kBlue = Color::FromRgb(0x2020D0);
constexpr Color kGrey = Color::FromRgb(0x808080);

// Size of one frame, not of the strip: three frames side by side give 3 x 112 = 336 and 3 x 15 =
// 45 pixels.
constexpr gfx::Size kKnopf{112, 28};
constexpr gfx::Size kPfeil{15, 27};

// Callers choose only the disabled colour, so the enabled frames of the buttons built with it
// match.
TextButtonColors KnopfColors(Color disabled) {
    TextButtonColors colors;
    colors.face = kFace;
    colors.over = kFaceOver;
    colors.disabled = disabled;
    colors.outline = kOutline;
    colors.back = kWindow;
    return colors;
}

// An arrow button pointing left or right: three frames (normal, pointer
// over, disabled) on the window colour, which is its transparent colour.
enum class Richtung { Links, Rechts };

gfx::Bitmap PfeilStrip(Richtung r, StripPress press) {
    gfx::Bitmap strip(kPfeil.width * 3, kPfeil.height, gfx::PixelFormat::Bgr24, kWindow);
    Canvas c(strip);
    const Color faces[3] = {kFace, kFaceOver, kDisabled};
    const int shift = press == StripPress::Down ? 1 : 0;
    for (int f = 0; f < 3; ++f) {
        // The pressed strip moves the first two frames one pixel right and down; the disabled
        // frame stays put and so looks the same in both strips. There is room for just that one
        // pixel: the moved right arrow has its tip in column 14 of a frame 15 wide and its lowest
        // corner in row 26 of 27.
        const int ox = f * kPfeil.width + (f == 2 ? 0 : shift);
        const int oy = f == 2 ? 0 : shift;
        const Color outline = f == 2 ? Color::FromRgb(0x909090) : kOutline;
        // Tip at one side, the broad end 12 pixels wide at the other.
        const int tip = r == Richtung::Links ? ox + 1 : ox + 13;
        const int back = r == Richtung::Links ? ox + 13 : ox + 1;
        const std::array<Point, 3> tri{Point{back, oy + 1}, Point{tip, oy + 13},
                                       Point{back, oy + 25}};
        Shape(c, outline, faces[f]);
        c.Polygon(tri);
        // A light edge along the upper side gives it some relief.
        if (f != 2) {
            c.SetPen({Lighter(faces[f], 70), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
            // step leads from the tip towards the broad end, so one pair of formulas serves both
            // directions. In the normal frame of the unpressed left arrow the line runs from (12,
            // 3) to (3, 13), just inside the outline.
            const int step = r == Richtung::Links ? 1 : -1;
            c.MoveTo(back - step, oy + 3);
            c.LineTo(tip + 2 * step, oy + 13);
        }
    }
    return strip;
}

// A double-headed vertical arrow, 9 x 21: the height of one bar.
gfx::Bitmap DoppelPfeil(Color ink) {
    gfx::Bitmap bm(9, 21, gfx::PixelFormat::Bgr24, kWindow);
    Canvas c(bm);
    // Heads widen by one pixel each way per row; the shaft joins them.
    for (int i = 0; i < 4; ++i) {
        // Right and bottom edges are exclusive: i = 0 fills the single pixel at column 4 of row 1,
        // i = 3 fills columns 1 to 7 of row 4. The second call mirrors this from row 19 up to row
        // 16.
        Fill(c, {4 - i, 1 + i, 5 + i, 2 + i}, ink);
        Fill(c, {4 - i, 19 - i, 5 + i, 20 - i}, ink);
    }
    Fill(c, {4, 1, 5, 20}, ink);
    // Bars at both ends: the arrow measures from edge to edge.
    Fill(c, {0, 0, 9, 1}, ink);
    Fill(c, {0, 20, 9, 21}, ink);
    return bm;
}

// Three rows of bars cut from a little sunset: the builder's sign.
constexpr SignBar kSignBars[] = {{0, 0, 1, 0xF2B233},
                                 {1, 0, 2, 0xE8883A},
                                 {0, 1, 2, 0xD0583A},
                                 {2, 1, 1, 0xA8405A},
                                 {0, 2, 3, 0x4670A8}};

// The corners outside the rounded rectangle stay black, the same colour that
// StrapixBuilderFrameColors sets as back.
gfx::Bitmap DrawIcon() {
    gfx::Bitmap bm(30, 28, gfx::PixelFormat::Bgr24, Color::Black());
    Canvas c(bm);
    Shape(c, Color::FromRgb(0x7090B8), Color::FromRgb(0x1A2433));
    c.RoundRect(0, 0, 30, 28, 6, 6);
    SignBars(c, 3, 1, 8, kSignBars, BarRelief::LitTopShadedBottom);
    return bm;
}

// The icon covers columns 2 to 31 and rows 2 to 29. The first two lines of text therefore start to
// its right at column 38, while the third starts at row 32, below the icon, and can begin at
// column 4.
gfx::Bitmap DrawAbout() {
    gfx::Bitmap bm(157, 46, gfx::PixelFormat::Bgr24, Color::Black());
    Canvas c(bm);
    Shape(c, Color::FromRgb(0x7090B8), Color::FromRgb(0x141C28));
    c.Rectangle(0, 0, 157, 46);
    c.Draw(2, 2, DrawIcon());
    constexpr unsigned kLinks = gfx::kTextLeft | gfx::kTextVCenter;
    Text(c, {38, 2, 155, 22}, "Strapix-Builder", gfx::Font::Arial(16, true, Color::White()),
         kLinks);
    Text(c, {38, 21, 155, 33}, "Version 1.3", gfx::Font::Arial(11, false, Color::FromRgb(0xC8D4E4)),
         kLinks);
    Text(c, {4, 32, 155, 45}, "Bilder werden zu Streifen",
         gfx::Font::Arial(11, false, Color::FromRgb(0x90A4C0)), kLinks);
    return bm;
}

// sg is drawn with the same arguments as knopf_up, and sr differs from it only in the disabled
// colour, so a change to KnopfColors reaches all four text buttons.
constexpr PictureEntry kPictures[] = {
    {kBuilderKnopfUp,
     [] { return TextButtonStrip(kKnopf, 3, KnopfColors(kDisabled), StripPress::Up); }},
    {kBuilderKnopfDown,
     [] { return TextButtonStrip(kKnopf, 3, KnopfColors(kDisabled), StripPress::Down); }},
    {kBuilderSr, [] { return TextButtonStrip(kKnopf, 3, KnopfColors(kYellow), StripPress::Up); }},
    {kBuilderSg, [] { return TextButtonStrip(kKnopf, 3, KnopfColors(kDisabled), StripPress::Up); }},
    {kBuilderPfeilLinksUp, [] { return PfeilStrip(Richtung::Links, StripPress::Up); }},
    {kBuilderPfeilLinksDown, [] { return PfeilStrip(Richtung::Links, StripPress::Down); }},
    {kBuilderPfeilRechtsUp, [] { return PfeilStrip(Richtung::Rechts, StripPress::Up); }},
    {kBuilderPfeilRechtsDown, [] { return PfeilStrip(Richtung::Rechts, StripPress::Down); }},
    {kBuilderPb, [] { return DoppelPfeil(kBlue); }},
    {kBuilderPg, [] { return DoppelPfeil(kGrey); }},
    {kBuilderIcon, DrawIcon},
    {kBuilderAbout, DrawAbout},
};

} // namespace

FrameButtonColors StrapixBuilderFrameColors() {
    FrameButtonColors c;
    c.face = Color::FromRgb(0x2A3444);
    c.over = Color::FromRgb(0x42526A);
    c.outline = Color::FromRgb(0x7090B8);
    c.glyph = Color::White();
    c.overGlyph = Color::White();
    c.back = Color::Black();
    return c;
}

// Starts from the frame colours, so the two buttons stay a pair when those are changed.
FrameButtonColors StrapixBuilderCloseColors() {
    return CloseColors(StrapixBuilderFrameColors(), kCloseRed);
}

// The span refers to a constexpr array that lives as long as the program, so callers may keep it.
std::span<const PictureEntry> StrapixBuilderPictures() {
    return kPictures;
}

} // namespace resources
