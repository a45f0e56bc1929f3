/*
 * Paints the tile player's pictures in code and lists them in a table of names and drawing
 * functions. Each function fills a new bitmap with a flat ground colour, paints from back to front
 * and returns the bitmap by value, so the functions share nothing but constants. For the pictures
 * drawn transparent, the ground doubles as the key colour, read from the bottom-left pixel, which
 * the drawing therefore has to leave untouched. The minimise and close strips come from
 * FrameButtonStrip with the colours of TilboFrameColors and TilboCloseColors.
 */
#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"
#include "resources/tilbo/TilboArt.h"

#include <array>
#include <cmath>
#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

constexpr Color kPanel = kTilboPanel;
// Ground of the arrows, the star and the banners; a shape painted in this colour would be lost in
// it.
constexpr Color kFenster = Color::FromRgb(0xCDCEE4); // window, band and board
constexpr Color kGelb = Color::FromRgb(0xFFD21F);
constexpr Color kGelbHell = Color::FromRgb(0xFFEB7A);
constexpr Color kGelbDunkel = Color::FromRgb(0xB07C00);

// Title picture: the name in the upper half, a row of pieces at the foot;
// the about window writes its two lines across the middle.
gfx::Bitmap DrawTitel() {
    gfx::Bitmap bm(152, 152, gfx::PixelFormat::Bgr24, kTilboTitelGrund);
    Canvas c(bm);
    Shape(c, Color::FromRgb(0x9498D6), kTilboTitelGrund);
    // Replaces the brush set by Shape with a clear one, so the rectangle adds only its border.
    c.SetBrush({kTilboTitelGrund, gfx::BrushStyle::Clear});
    c.Rectangle(3, 3, 149, 149);
    // The pale copy goes first, in a box two pixels lower, and the dark name then covers most of
    // it, which leaves a shadow. In the reverse order the shadow would lie over the name.
    Text(c, {0, 14, 154, 70}, "Tilbo", gfx::Font::Arial(44, true, Color::FromRgb(0x9DA1DE)));
    Text(c, {0, 12, 152, 68}, "Tilbo", gfx::Font::Arial(44, true, kTilboTitelSchrift));
    const std::array<Color, 3> tones = {Color::FromRgb(0xF2C230), Color::FromRgb(0x8FC25A),
                                        Color::FromRgb(0xE8785A)};
    // The pieces start at columns 22, 60 and 98.
    for (int i = 0; i < 3; ++i)
        JigsawPiece(c, 22 + 38 * i, 126, 18, kTilboTitelSchrift, tones[i], kTilboTitelGrund);
    return bm;
}

gfx::Bitmap DrawInfo() {
    gfx::Bitmap bm(32, 32, gfx::PixelFormat::Bgr24, kPanel);
    Canvas c(bm);
    JigsawPiece(c, 6, 10, 18, kGelbDunkel, kGelb, kPanel);
    // A highlight along the top and left of the square, broken by the socket
    // (rows 15 to 21).
    Fill(c, {8, 12, 21, 13}, kGelbHell);
    Fill(c, {8, 13, 9, 15}, kGelbHell);
    Fill(c, {8, 22, 9, 26}, kGelbHell);
    return bm;
}

enum class Knopf { Normal, Hell, Gedrueckt, GedruecktHell };

// The clock button: a rounded square with a Z, raised or sunken.
gfx::Bitmap DrawUhr(Knopf k) {
    // The four states are two independent switches: unten sets the relief and the offset of the Z,
    // and both together pick the face colour.
    const bool unten = k == Knopf::Gedrueckt || k == Knopf::GedruecktHell;
    const bool hell = k == Knopf::Hell || k == Knopf::GedruecktHell;
    const Color face = unten ? Color::FromRgb(hell ? 0xC4C8FF : 0xA9AEF4)
                             : Color::FromRgb(hell ? 0xE6E8FF : 0xD0D3F7);
    gfx::Bitmap bm(22, 22, gfx::PixelFormat::Bgr24, kPanel);
    Canvas c(bm);
    Shape(c, Color::FromRgb(0x30389C), face);
    c.RoundRect(1, 1, 21, 21, 6, 6);
    const Color licht = Lighter(face, 40), schatten = Darker(face, 60);
    // Raised, the button is light at the top and left and dark at the bottom and right; pressed,
    // the top and left turn dark and the other two edges are left out.
    Fill(c, {3, 2, 19, 3}, unten ? schatten : licht);
    Fill(c, {2, 3, 3, 19}, unten ? schatten : licht);
    if (!unten) {
        Fill(c, {3, 19, 19, 20}, schatten);
        Fill(c, {19, 3, 20, 19}, schatten);
    }
    const int d = unten ? 1 : 0;
    const Color ink = Color::FromRgb(0x1F2391);
    Fill(c, {6 + d, 5 + d, 16 + d, 7 + d}, ink);
    Fill(c, {6 + d, 15 + d, 16 + d, 17 + d}, ink);
    // The diagonal is three pixels wide and moves one column left per row. Unpressed, it runs from
    // columns 13 to 15 in row 7 to columns 6 to 8 in row 14, so it meets the right end of the
    // upper bar and the left end of the lower one.
    for (int i = 0; i < 8; ++i)
        Fill(c, {14 - i + d - 1, 7 + i + d, 14 - i + d + 2, 8 + i + d}, ink);
    return bm;
}

// The two triangles mirror each other, x becoming 9 - x. Both end at row 17, so the bottom-left
// pixel at (0, 19) keeps the ground colour.
gfx::Bitmap DrawPfeil(bool rechts) {
    gfx::Bitmap bm(10, 20, gfx::PixelFormat::Bgr24, kFenster);
    Canvas c(bm);
    Shape(c, Color::FromRgb(0x5A5A6E), Color::FromRgb(0x8E8EA0));
    if (rechts) {
        const std::array<Point, 3> p = {{{1, 1}, {9, 9}, {1, 17}}};
        c.Polygon(p);
    } else {
        const std::array<Point, 3> p = {{{8, 1}, {0, 9}, {8, 17}}};
        c.Polygon(p);
    }
    return bm;
}

gfx::Bitmap DrawStern() {
    gfx::Bitmap bm(152, 152, gfx::PixelFormat::Bgr24, kFenster);
    Canvas c(bm);
    constexpr double kPi = 3.14159265358979323846;
    auto star = [](double cx, double cy, double aussen, double innen) {
        std::array<Point, 10> p;
        for (int i = 0; i < 10; ++i) {
            // Even points lie on the outer radius, odd ones on the inner, 36 degrees apart. The
            // start at -90 degrees points up because y grows downwards: the first point of the
            // large star is (76, 80 - 74) = (76, 6).
            const double r = (i % 2 == 0) ? aussen : innen;
            const double a = -kPi / 2 + i * kPi / 5;
            // Rounding keeps the star symmetrical: the side tips at 5.62 and 146.38 become 6 and
            // 146, both 70 from the centre, where truncation would give 5 and 146.
            p[i] = {static_cast<int>(std::lround(cx + r * std::cos(a))),
                    static_cast<int>(std::lround(cy + r * std::sin(a)))};
        }
        return p;
    };
    Shape(c, kGelbDunkel, kGelb);
    // The centre sits below the middle of the picture because the lower tips reach less far than
    // the top one: the star spans rows 6 to 140.
    c.Polygon(star(76, 80, 74, 30));
    Shape(c, kGelb, kGelbHell);
    c.Polygon(star(76, 80, 44, 18));
    return bm;
}

gfx::Bitmap DrawBanner(Color farbe, Color rand) {
    gfx::Bitmap bm(219, 41, gfx::PixelFormat::Bgr24, kFenster);
    Canvas c(bm);
    int groesse = 34;
    // Takes the largest size from 34 down to 13 whose text is at most 211 pixels wide, which
    // leaves about four pixels a side for the outline. If none fits, the loop ends with 12, which
    // is used unmeasured.
    for (; groesse > 12; --groesse) {
        c.SetFont(gfx::Font::Arial(groesse, true, farbe));
        if (c.TextWidth("GESCHAFFT!") <= 219 - 8) break;
    }
    const Rect r = bm.Bounds();
    // The outline is the text repeated at 20 offsets: the 5 x 5 grid without its centre and its
    // four corners, where 4 + 4 = 8 exceeds 5. The fill has to follow, since these copies cover
    // the letters' own place too.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5 && (dx || dy))
                Text(c, r.Translated(dx, dy), "GESCHAFFT!", gfx::Font::Arial(groesse, true, rand));
    Text(c, r, "GESCHAFFT!", gfx::Font::Arial(groesse, true, farbe));
    // The key colour must stay in the corner it is taken from.
    bm.SetPixel(0, 40, kFenster);
    return bm;
}

constexpr PictureEntry kTilbo[] = {
    {kTilboTitel, DrawTitel},
    {kTilboInfo, DrawInfo},
    {kTilboUhrOd, [] { return DrawUhr(Knopf::Normal); }},
    {kTilboUhrOh, [] { return DrawUhr(Knopf::Hell); }},
    {kTilboUhrUd, [] { return DrawUhr(Knopf::Gedrueckt); }},
    {kTilboUhrUh, [] { return DrawUhr(Knopf::GedruecktHell); }},
    {kTilboPfeilRechts, [] { return DrawPfeil(true); }},
    {kTilboPfeilLinks, [] { return DrawPfeil(false); }},
    {kTilboStern, DrawStern},
    {kTilboGeschafft, [] { return DrawBanner(kGelb, Color::FromRgb(0x7A4E00)); }},
    {kTilboGesch2, [] { return DrawBanner(Color::FromRgb(0x3CD23C), Color::FromRgb(0x0E5A0E)); }},
    {kTilboMini,
     [] { return FrameButtonStrip(FrameGlyph::Minimise, TilboFrameColors(), StripPress::Up); }},
    {kTilboMiniDown,
     [] { return FrameButtonStrip(FrameGlyph::Minimise, TilboFrameColors(), StripPress::Down); }},
    {kTilboAus,
     [] { return FrameButtonStrip(FrameGlyph::Close, TilboCloseColors(), StripPress::Up); }},
    {kTilboAusDown,
     [] { return FrameButtonStrip(FrameGlyph::Close, TilboCloseColors(), StripPress::Down); }},
};

} // namespace

// The table has static lifetime, so the span stays valid after the call.
std::span<const PictureEntry> TilboPictures() {
    return kTilbo;
}

} // namespace resources
