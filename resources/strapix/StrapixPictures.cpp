/*
 * Paints the Strapix pictures on demand, through a table that pairs each name with a drawing
 * function. A picture starts as a bitmap of fixed size and is built up in layers, so later steps
 * cover earlier ones and pen and brush carry over until they are set again. Shared colours tie
 * pictures together: the version label repeats the title's background, and the about picture
 * contains the icon itself. The hint and the two faces leave a magenta key around their shapes.
 * The button strips come from TextButtonStrip, and the clock is then painted onto its frames.
 */
#include "resources/PictureTable.h"

#include "platform/gfx/Canvas.h"
#include "resources/common/ButtonStrips.h"
#include "resources/common/Drawing.h"
#include "resources/landscape/Landscape.h"
#include "resources/strapix/StrapixArt.h"

#include <array>
#include <string_view>

namespace resources {
namespace {

using gfx::Canvas;
using gfx::Color;
using gfx::Point;
using gfx::Rect;

constexpr Color kKey = Color::FromRgb(0xFF00FF);       // left out when drawn transparent
constexpr Color kTitleBack = Color::FromRgb(0xECECC8); // flat: "Version 1.0" lies on it
constexpr Color kInk = Color::FromRgb(0x505028);
constexpr Color kOlive = kStrapixOlive;
constexpr Color kWindow = kStrapixWindow;
constexpr Color kLight = kStrapixLight;
constexpr Color kShadow = kStrapixShadow;

// Text with a one-pixel light shadow below and right of it.
void EmbossedText(Canvas& c, Rect r, std::string_view text, gfx::Font font, Color shadow) {
    // `font` is a copy, so its colour can be switched freely. The shadow is drawn first and the
    // text over it, otherwise the shadow would cut into the letters.
    const Color ink = font.color;
    font.color = shadow;
    Text(c, r.Translated(1, 1), text, font);
    font.color = ink;
    Text(c, r, text, font);
}

// The classic arrow pointer, tip at (x, y).
void Pointer(Canvas& c, int x, int y) {
    // The outline starts at the tip and reaches 9 pixels right and 16 down, which callers must
    // leave free.
    const std::array<Point, 7> arrow{
        Point{x, y},          Point{x, y + 13},    Point{x + 3, y + 10}, Point{x + 6, y + 16},
        Point{x + 8, y + 15}, Point{x + 5, y + 9}, Point{x + 9, y + 9}};
    Shape(c, Color::Black(), Color::White());
    c.Polygon(arrow);
}

// Title picture of the empty board: a landscape cut into bars, one of them
// still on its way into its gap.
gfx::Bitmap DrawSld() {
    gfx::Bitmap bm(152, 146, gfx::PixelFormat::Bgr24, kTitleBack);
    Canvas c(bm);
    EmbossedText(c, {0, 1, 152, 35}, "Strapix", gfx::Font::Arial(29, true, kInk), Color::White());

    constexpr int cell = 14, cols = 8, rows = 4, px = 20, py = 38;
    // The landscape is exactly the board's size, 112 x 56 pixels, so a bar's source is its place
    // on the board less the corner (px, py).
    const gfx::Bitmap land = landscape::Landscape(landscape::Miniature(), cols * cell, rows * cell);
    // Bars per row as (first column, length).
    constexpr std::array<std::array<int, 4>, rows> lengths{
        {{3, 2, 3, 0}, {2, 4, 2, 0}, {1, 4, 3, 0}, {3, 3, 2, 0}}};
    // These must name a bar that exists in the table above, because `gap` and `lifted` get their
    // values only when the loop meets it.
    constexpr int gapRow = 1, gapBar = 2; // the bar still being dropped
    Rect gap, lifted;
    // The lengths in each row add up to the 8 columns, as 2 + 4 + 2 in row 1, and a 0 ends a row
    // early. x sums up the lengths so far and gives the bar's first column.
    for (int r = 0; r < rows; ++r) {
        int x = 0;
        for (int b = 0; b < 4 && lengths[r][b] > 0; ++b) {
            const Rect dst =
                Rect::FromXywh(px + x * cell, py + r * cell, lengths[r][b] * cell, cell);
            const Rect src = Rect::FromXywh(x * cell, r * cell, dst.Width(), cell);
            if (r == gapRow && b == gapBar) {
                // This bar is not copied to its place; both rectangles are kept, the one to draw
                // the empty slot and the other to paint the bar where it floats.
                gap = dst;
                lifted = src;
            } else {
                c.CopyRect(dst, land, src);
            }
            x += lengths[r][b];
        }
    }
    // Seams between the bars.
    c.SetPen({Color::FromRgb(0x2E3A20), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int r = 0; r < rows; ++r) {
        int x = 0;
        for (int b = 0; b < 4 && lengths[r][b] > 0; ++b) {
            x += lengths[r][b];
            // The seam after a row's last bar would lie on the board's right edge, which belongs
            // to the frame drawn later.
            if (x < cols) {
                c.MoveTo(px + x * cell, py + r * cell);
                c.LineTo(px + x * cell, py + (r + 1) * cell);
            }
        }
        if (r > 0) {
            c.MoveTo(px, py + r * cell);
            c.LineTo(px + cols * cell, py + r * cell);
        }
    }
    // The empty slot, outlined with dots.
    Fill(c, gap, kLight);
    c.SetPen({kOlive, 1, gfx::PenStyle::Dot, gfx::PenMode::Copy});
    // A clear brush leaves the slot's fill alone, so the rectangle adds only its dotted edge.
    c.SetBrush({kLight, gfx::BrushStyle::Clear});
    c.Rectangle(gap);
    // Frame around the whole picture.
    Shape(c, kInk, kInk);
    // Shape has just set a solid brush; without this change the rectangle would paint over the
    // whole landscape.
    c.SetBrush({kInk, gfx::BrushStyle::Clear});
    c.Rectangle(px - 1, py - 1, px + cols * cell + 1, py + rows * cell + 1);
    // The lifted bar with its shadow, and the pointer carrying it.
    const Rect floating = gap.Translated(7, 9);
    // Shadow, bar, outline and pointer must keep this order, as each overlaps the one before.
    Fill(c, floating.Translated(3, 3), Color::FromRgb(0x8A8A60));
    c.CopyRect(floating, land, lifted);
    Shape(c, Color::FromRgb(0x2E3A20), kInk);
    c.SetBrush({kInk, gfx::BrushStyle::Clear});
    c.Rectangle(floating.left - 1, floating.top - 1, floating.right + 1, floating.bottom + 1);
    Pointer(c, floating.left + 18, floating.top + 6);

    // Foot line under the version text.
    Fill(c, {24, 121, 128, 122}, kShadow);
    Fill(c, {24, 122, 128, 123}, Color::White());
    Text(c, {0, 124, 152, 144}, "Streifen-Puzzle", gfx::Font::Arial(12, false, kOlive));
    return bm;
}

// "Version 1.0" on the flat colour of the title picture beneath it.
gfx::Bitmap DrawVersion() {
    gfx::Bitmap bm(62, 15, gfx::PixelFormat::Bgr24, kTitleBack);
    Canvas c(bm);
    Text(c, bm.Bounds(), "Version 1.0", gfx::Font::Arial(12, true, kOlive));
    return bm;
}

// A three-cell bar in warm colours, used in the hint card.
void SmallBar(Canvas& c, int x, int y, int cell) {
    const Color colors[3] = {Color::FromRgb(0xC8553D), Color::FromRgb(0xE8A33D),
                             Color::FromRgb(0x3D8C8C)};
    for (int i = 0; i < 3; ++i)
        Fill(c, Rect::FromXywh(x + i * cell, y, cell, cell), colors[i]);
    Shape(c, kInk, kInk);
    c.SetBrush({kInk, gfx::BrushStyle::Clear});
    // With cell 12 the outline's box is 37 x 13, the same as the dotted gap in DrawAnf, so the bar
    // visibly fits there. Change the two together.
    c.Rectangle(x, y, x + 3 * cell + 1, y + cell + 1);
}

// Hint shown over the board after loading.
gfx::Bitmap DrawAnf() {
    gfx::Bitmap bm(200, 166, gfx::PixelFormat::Bgr24, kKey);
    Canvas c(bm);
    // Card with a shadow.
    Shape(c, kShadow, kShadow);
    // Shadow and card are both 196 x 162, the shadow 4 pixels further right and down; together
    // they fill the bitmap and only the rounded corners and the strips beside the shadow keep the
    // key colour.
    c.RoundRect(4, 4, 200, 166, 14, 14);
    Shape(c, kOlive, Color::FromRgb(0xFFFBE6));
    c.RoundRect(0, 0, 196, 162, 14, 14);
    Fill(c, {10, 27, 186, 28}, kShadow);
    Text(c, {0, 5, 196, 26}, "So wird gespielt", gfx::Font::Arial(15, true, kInk));

    // Illustration: a bar, the arrow of its way, the gap it belongs in.
    SmallBar(c, 18, 38, 12);
    Pointer(c, 36, 44);
    c.SetPen({kOlive, 1, gfx::PenStyle::Dot, gfx::PenMode::Copy});
    c.SetBrush({Color::FromRgb(0xF0ECD0), gfx::BrushStyle::Solid});
    c.SetBackgroundOpaque(false);
    c.Rectangle(136, 38, 173, 51);
    // The shaft ends at x = 122, where the arrowhead begins; the Shape call after it brings the
    // pen back to one pixel for the head.
    c.SetPen({kInk, 2, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.MoveTo(62, 44);
    c.LineTo(122, 44);
    Shape(c, kInk, kInk);
    const std::array<Point, 3> head{Point{122, 39}, Point{131, 44}, Point{122, 49}};
    c.Polygon(head);

    const gfx::Font body = gfx::Font::Arial(13, false, Color::FromRgb(0x303018));
    const std::array<std::string_view, 3> how{"Ziehen Sie das Teil mit der",
                                              "linken Maustaste an die", "richtige Stelle."};
    // The lines start at 64, 80 and 96, so the last one ends at 112, just above the divider at
    // 115. A fourth line would run into it.
    for (std::size_t i = 0; i < how.size(); ++i)
        Text(c, Rect::FromXywh(0, 64 + 16 * static_cast<int>(i), 196, 16), how[i], body);
    Fill(c, {40, 115, 156, 116}, kLight);
    const gfx::Font warn = gfx::Font::Arial(13, true, Color::FromRgb(0xA02818));
    Text(c, {0, 120, 196, 136}, "Falsch gelegte Teile können", warn);
    Text(c, {0, 136, 196, 152}, "nicht korrigiert werden!", warn);
    return bm;
}

enum class Mood { Happy, Sad };

// A round face with a ribbon caption; the corners are the transparent key.
gfx::Bitmap Face(Mood mood) {
    gfx::Bitmap bm(160, 160, gfx::PixelFormat::Bgr24, kKey);
    Canvas c(bm);
    const bool happy = mood == Mood::Happy;
    const Color skin = happy ? Color::FromRgb(0xFFD23C) : Color::FromRgb(0xB4CCE4);
    const Color rim = happy ? Color::FromRgb(0xC88A10) : Color::FromRgb(0x50708C);
    const Color dark = Color::FromRgb(0x2A2418);
    // Shadow, rim, face, highlight.
    Shape(c, Color::FromRgb(0x606040), Color::FromRgb(0x606040));
    // Shadow and rim are the same 128-pixel circle, 4 pixels apart. The face is 120 across and
    // inset by 4, which leaves the rim visible as an even ring.
    c.Ellipse(18, 10, 146, 138);
    Shape(c, rim, rim);
    c.Ellipse(14, 6, 142, 134);
    Shape(c, skin, skin);
    c.Ellipse(18, 10, 138, 130);
    Shape(c, Color::White(), Color::White());
    c.Ellipse(40, 24, 58, 36);

    // Eyes.
    Shape(c, dark, Color::White());
    c.Ellipse(46, 42, 68, 68);
    c.Ellipse(88, 42, 110, 68);
    Shape(c, dark, dark);
    // Sad eyes look down: pupil and glint drop by 3 together, and the pupil's lower edge at 65
    // still lies inside the eye, which ends at 68.
    const int look = happy ? 0 : 3;
    c.Ellipse(52, 50 + look, 63, 62 + look);
    c.Ellipse(94, 50 + look, 105, 62 + look);
    Shape(c, Color::White(), Color::White());
    c.Ellipse(55, 52 + look, 59, 56 + look);
    c.Ellipse(97, 52 + look, 101, 56 + look);

    c.SetPen({dark, 4, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    if (happy) {
        // Cheeks and a wide smile.
        Shape(c, Color::FromRgb(0xF8A050), Color::FromRgb(0xF8A050));
        c.Ellipse(30, 70, 46, 82);
        c.Ellipse(110, 70, 126, 82);
        Shape(c, dark, Color::FromRgb(0x9A2A1A));
        // The outline runs along the lower lip from left to right and returns through (94, 86) and
        // (62, 86), so the upper edge sags too. The teeth start one row below that edge.
        const std::array<Point, 9> smile{Point{44, 80},  Point{54, 92}, Point{66, 99},
                                         Point{78, 101}, Point{90, 99}, Point{102, 92},
                                         Point{112, 80}, Point{94, 86}, Point{62, 86}};
        c.Polygon(smile);
        Shape(c, Color::White(), Color::White());
        c.Rectangle(62, 87, 94, 91);
    } else {
        // Raised brows, a frown and a tear.
        c.SetPen({dark, 3, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        // The inner ends of the brows lie 6 rows higher than the outer ones, which gives the
        // worried look.
        c.MoveTo(46, 40);
        c.LineTo(66, 34);
        c.MoveTo(110, 40);
        c.LineTo(90, 34);
        // The middle point is the highest, 91 against 104 at the ends, so the mouth bends down. As
        // a polyline it stays open and takes no fill.
        const std::array<Point, 7> frown{Point{52, 104}, Point{60, 96}, Point{70, 92},
                                         Point{78, 91},  Point{86, 92}, Point{96, 96},
                                         Point{104, 104}};
        c.SetPen({dark, 4, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.Polyline(frown);
        Shape(c, Color::FromRgb(0x2A70C0), Color::FromRgb(0x68B0F0));
        const std::array<Point, 5> tear{Point{108, 70}, Point{112, 78}, Point{112, 84},
                                        Point{104, 84}, Point{104, 78}};
        c.Polygon(tear);
    }

    // Ribbon with the caption.
    const Color band = happy ? Color::FromRgb(0x3C8C3C) : Color::FromRgb(0xB8302A);
    const Color bandDark = happy ? Color::FromRgb(0x245A24) : Color::FromRgb(0x782018);
    Shape(c, bandDark, bandDark);
    // The fifth point cuts a notch into the tail's outer end. The band drawn afterwards starts at
    // x = 14 and covers the tail's inner part, so the tail seems to come from behind it.
    const std::array<Point, 5> leftTail{Point{2, 124}, Point{22, 124}, Point{22, 152},
                                        Point{2, 152}, Point{10, 138}};
    const std::array<Point, 5> rightTail{Point{158, 124}, Point{138, 124}, Point{138, 152},
                                         Point{158, 152}, Point{150, 138}};
    c.Polygon(leftTail);
    c.Polygon(rightTail);
    Shape(c, bandDark, band);
    c.Rectangle(14, 118, 146, 148);
    // White letters need a dark shadow here, the reverse of the title picture's dark letters with
    // a white one.
    EmbossedText(c, {14, 118, 146, 148}, happy ? "Gut gemacht!" : "Fehler",
                 gfx::Font::Arial(20, true, Color::White()), bandDark);
    return bm;
}

// Bars of the icon and about picture, on the black title bar.
constexpr SignBar kIconBars[] = {{0, 0, 2, 0xE8A33D},
                                 {2, 0, 1, 0xC8553D},
                                 {0, 1, 1, 0x3D8C8C},
                                 {1, 1, 2, 0x7FAE5A},
                                 {0, 2, 3, 0x4670A8}};

gfx::Bitmap DrawIcon() {
    gfx::Bitmap bm(30, 29, gfx::PixelFormat::Bgr24, Color::Black());
    Canvas c(bm);
    Shape(c, kShadow, Color::FromRgb(0x303018));
    c.RoundRect(0, 0, 30, 29, 6, 6);
    // With 8-pixel cells the rows start at 1, 10 and 19 and the last ends at 27; the widest bar
    // covers 3 to 26. This leaves the rounded border of the 30 x 29 icon free.
    SignBars(c, 3, 1, 8, kIconBars, BarRelief::LitTop);
    return bm;
}

// About picture: covers the icon and the start of the title bar.
gfx::Bitmap DrawAbout() {
    gfx::Bitmap bm(157, 46, gfx::PixelFormat::Bgr24, Color::Black());
    Canvas c(bm);
    Shape(c, kShadow, Color::FromRgb(0x1C1C10));
    c.Rectangle(0, 0, 157, 46);
    const gfx::Bitmap icon = DrawIcon();
    // The icon takes up (2, 2) to (32, 31). The first two lines of text therefore start at x = 40,
    // while the third lies below the icon at y = 33 and can start at x = 4.
    c.Draw(2, 2, icon);
    // Passing kTextLeft replaces both default centring flags, so the lines share a left edge.
    Text(c, {40, 3, 154, 23}, "Strapix", gfx::Font::Arial(17, true, Color::White()),
         gfx::kTextLeft);
    Text(c, {40, 22, 154, 34}, "Version 1.0", gfx::Font::Arial(11, false, kLight), gfx::kTextLeft);
    Text(c, {4, 33, 154, 45}, "Ein Puzzle aus Streifen", gfx::Font::Arial(11, false, kShadow),
         gfx::kTextLeft);
    return bm;
}

// A round dial with smooth edges: at 22 pixels a plain ellipse looks
// angular. Each pixel mixes ring, face and what lies below by how much of it
// (4 x 4 samples) the ring and the face cover.
void SmoothDial(gfx::Bitmap& bm, double cx, double cy, double radius, double ringWidth, Color ring,
                Color face) {
    // The box is one pixel wider than the circle on each side, so no partly covered pixel is
    // missed; for a centre of 11.5 and radius 7.4 it runs from 3 to 19. It must lie inside the
    // bitmap wherever the dial covers it.
    const int x0 = static_cast<int>(cx - radius) - 1, x1 = static_cast<int>(cx + radius) + 1;
    const int y0 = static_cast<int>(cy - radius) - 1, y1 = static_cast<int>(cy + radius) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int onRing = 0, onFace = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions, evenly
                    // about its middle.
                    const double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
                    // Comparing squared distances saves a square root for each sample.
                    const double d2 = dx * dx + dy * dy;
                    if (d2 > radius * radius) continue;
                    const double inner = radius - ringWidth;
                    (d2 > inner * inner ? onRing : onFace) += 1;
                }
            // Pixels the dial does not touch are neither read nor written.
            if (onRing + onFace == 0) continue;
            // Each pixel is visited once and read before it is written, so this is still the
            // button's own colour.
            const Color below = bm.Pixel(x, y);
            // The three weights add up to 16, so the result stays within a byte, and the 8 rounds
            // to nearest. With 4 samples on a ring of 80, 8 on a face of 255 and 4 below at 200 it
            // is (320 + 2040 + 800 + 8) / 16 = 198.
            auto mix = [&](int r, int f, int b) {
                return static_cast<std::uint8_t>(
                    (r * onRing + f * onFace + b * (16 - onRing - onFace) + 8) / 16);
            };
            bm.SetPixel(x, y,
                        Color(mix(ring.R(), face.R(), below.R()),
                              mix(ring.G(), face.G(), below.G()),
                              mix(ring.B(), face.B(), below.B())));
        }
}

// The clock button: a framed round face, its hands at about three o'clock.
gfx::Bitmap ClockStrip(StripPress press) {
    TextButtonColors colors;
    colors.face = kLight;
    colors.over = Color::FromRgb(0xF4F4D0);
    colors.outline = Color::FromRgb(0x404020);
    colors.back = Color::Black();
    gfx::Bitmap strip = TextButtonStrip({22, 22}, 2, colors, press);
    Canvas c(strip);
    // A pressed button moves its dial and hands one pixel right and down.
    const int shift = press == StripPress::Down ? 1 : 0;
    for (int f = 0; f < 2; ++f) {
        const int ox = f * 22 + shift, oy = shift;
        // 11.5 is the middle of pixel 11, where both hands start, so they turn about the dial's
        // true centre. The dial is written straight into the bitmap and must come before the
        // hands.
        SmoothDial(strip, ox + 11.5, oy + 11.5, 7.4, 1.4, kInk,
                   press == StripPress::Down ? Color::FromRgb(0xFFF4B0) : Color::White());
        c.SetPen({kInk, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(ox + 11, oy + 11);
        c.LineTo(ox + 11, oy + 6);
        c.MoveTo(ox + 11, oy + 11);
        c.LineTo(ox + 15, oy + 9);
        // The hub is set last, as both hands pass through this pixel.
        c.SetPixel(ox + 11, oy + 11, Color::FromRgb(0xB8302A));
    }
    return strip;
}

TextButtonColors ButtonColors() {
    TextButtonColors colors;
    colors.face = Color::FromRgb(0x86864A);
    colors.over = Color::FromRgb(0x9E9E5C);
    colors.disabled = Color::FromRgb(0xC2C2A4);
    colors.outline = Color::FromRgb(0x3C3C1C);
    // The corner pixels take the window's colour, so the rounded buttons blend into it.
    colors.back = kWindow;
    return colors;
}

// The text buttons' strip: normal, pointer over, disabled.
gfx::Bitmap ButtonStrip(StripPress press) {
    return TextButtonStrip({112, 28}, 3, ButtonColors(), press);
}

// Painters that need an argument are wrapped in lambdas without captures, so that each entry can
// be called with none.
constexpr PictureEntry kPictures[] = {
    {kSld, DrawSld},
    {kVersion, DrawVersion},
    {kAnf, DrawAnf},
    {kGut, [] { return Face(Mood::Happy); }},
    {kNog, [] { return Face(Mood::Sad); }},
    {kIcon, DrawIcon},
    {kAbout, DrawAbout},
    {kClockUp, [] { return ClockStrip(StripPress::Up); }},
    {kClockDown, [] { return ClockStrip(StripPress::Down); }},
    {kButtonUp, [] { return ButtonStrip(StripPress::Up); }},
    {kButtonDown, [] { return ButtonStrip(StripPress::Down); }},
};

} // namespace

// Face, pointer-over face, outline and surrounding black equal those in ClockStrip, so the clock
// matches the buttons beside it; change them in both places.
FrameButtonColors StrapixFrameColors() {
    FrameButtonColors colors;
    colors.face = kLight;
    colors.over = Color::FromRgb(0xF4F4D0);
    colors.outline = Color::FromRgb(0x404020);
    colors.glyph = kInk;
    colors.overGlyph = kInk;
    colors.back = Color::Black();
    return colors;
}

FrameButtonColors StrapixCloseColors() {
    return CloseColors(StrapixFrameColors(), kCloseRed);
}

// The table has static storage, so the span remains valid after the call.
std::span<const PictureEntry> StrapixPictures() {
    return kPictures;
}

} // namespace resources
