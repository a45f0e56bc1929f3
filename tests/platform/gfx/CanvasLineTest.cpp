/*
 * Tests the pixels that canvas lines touch: end points, rounding, clipping, and the pen's width,
 * style and mode. Most tests draw on a white bitmap and compare the set of changed pixels, or a
 * text picture of the rows, with a worked-out answer. The rule behind most expectations is that a
 * line covers its start but not its end, while the pen position moves to the end. Joined lines
 * therefore meet without painting the shared point twice.
 */
#include "platform/gfx/Canvas.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

using test::Art;
using test::Changed;
using test::PixelSet;

const Color kWhite = Color::White();

// Draws one line on a fresh canvas with the default pen. Points off the w x h bitmap are not
// reported, so choose a size that holds the whole line.
PixelSet LinePixels(Point a, Point b, int w = 24, int h = 24) {
    Bitmap bm(w, h);
    Canvas cv(bm);
    cv.MoveTo(a.x, a.y);
    cv.LineTo(b.x, b.y);
    return Changed(bm, kWhite);
}

TEST(CanvasLine, CoversTheStartAndStopsOneShortOfTheEnd) {
    EXPECT_EQ(LinePixels({2, 3}, {6, 3}), (PixelSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    // Upwards the rule is the same: (4, 3) is the end and stays unpainted.
    EXPECT_EQ(LinePixels({4, 6}, {4, 3}), (PixelSet{{4, 6}, {4, 5}, {4, 4}}));
    EXPECT_EQ(LinePixels({1, 1}, {4, 4}), (PixelSet{{1, 1}, {2, 2}, {3, 3}}));
    // Start and end coincide, and leaving out the end leaves nothing.
    EXPECT_EQ(LinePixels({5, 5}, {5, 5}), PixelSet{});
    EXPECT_EQ(LinePixels({5, 5}, {6, 5}), (PixelSet{{5, 5}}));
}

TEST(CanvasLine, KeepsTheCurrentPointForTheNextLine) {
    Bitmap bm(10, 10);
    Canvas cv(bm);
    cv.MoveTo(1, 1);
    cv.LineTo(4, 1);
    EXPECT_EQ(cv.PenPos(), (Point{4, 1}));
    // Starts at the corner (4, 1), the very pixel the first line left out.
    cv.LineTo(4, 4);
    EXPECT_EQ(Changed(bm, kWhite), (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
}

TEST(CanvasLine, TakesThePixelNearestTheIdealLineInEachColumn) {
    // Slope 12/25 as on the hexagon's slanted edges.
    const PixelSet px = LinePixels({0, 12}, {25, 0}, 30, 14);
    // One pixel per column 0..24; column 25 holds the excluded end.
    ASSERT_EQ(px.size(), 25u);
    for (int x = 0; x < 25; ++x) {
        // Rounding in integers: for x = 1 the ideal height is 11.52 and (576 + 25) / 50 gives 12;
        // for x = 24 it is 0.48 and 49 / 50 gives 0. No column falls exactly on a half.
        const int want = (2 * 12 * (25 - x) + 25) / 50; // round(12 * (25 - x) / 25)
        EXPECT_TRUE(px.count({x, want})) << "column " << x;
    }
}

TEST(CanvasLine, ReverseLineCoversTheSamePixelsBetweenTheEnds) {
    const Point ends[][2] = {
        {{0, 0}, {7, 3}}, {{1, 9}, {8, 2}}, {{3, 0}, {5, 11}}, {{0, 5}, {9, 0}}};
    for (const auto& e : ends) {
        PixelSet fwd = LinePixels(e[0], e[1]);
        PixelSet back = LinePixels(e[1], e[0]);
        // Each direction leaves out its own end point, so both are added before the sets can
        // match.
        fwd.insert({e[1].x, e[1].y});
        back.insert({e[0].x, e[0].y});
        EXPECT_EQ(fwd, back) << e[0].x << "," << e[0].y << " -> " << e[1].x << "," << e[1].y;
    }
}

TEST(CanvasLine, HugeLineIsClippedWithoutWalkingItsLength) {
    Bitmap bm(8, 4);
    Canvas cv(bm);
    cv.MoveTo(-2'000'000'000, 2);
    // The length of 4'000'000'000 exceeds a 32-bit int, and stepping through it pixel by pixel
    // would take far too long for a test.
    cv.LineTo(2'000'000'000, 2);
    EXPECT_EQ(Art(bm, kWhite)[2], "########");
    // Eight changed pixels in all means that the other rows stayed white.
    EXPECT_EQ(Changed(bm, kWhite).size(), 8u);
    // A diagonal through the whole int range still finds its pixels.
    Bitmap diag(6, 6);
    Canvas cd(diag);
    cd.MoveTo(-2'000'000'000, -2'000'000'000);
    cd.LineTo(2'000'000'000, 2'000'000'000);
    // Clipping must not shift the diagonal, so x still equals y at the picture after two billion
    // steps.
    EXPECT_EQ(Changed(diag, kWhite), (PixelSet{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
}

TEST(CanvasLine, ClipEdgesCutLinesExactlyInBothDirections) {
    // Sweep the clip's edges across lines running either way, flat and steep.
    for (int lo = 0; lo < 6; ++lo)
        for (int hi = lo; hi < 9; ++hi)
            for (bool backwards : {false, true})
                for (bool steep : {false, true}) {
                    Bitmap bm(9, 9);
                    Canvas cv(bm);
                    // hi is exclusive, and hi == lo gives an empty clip that must let nothing
                    // through.
                    cv.SetClipRect(steep ? Rect{0, lo, 9, hi} : Rect{lo, 0, hi, 9});
                    const int from = backwards ? 7 : 1, to = backwards ? 1 : 7;
                    steep ? cv.MoveTo(4, from) : cv.MoveTo(from, 4);
                    steep ? cv.LineTo(4, to) : cv.LineTo(to, 4);
                    PixelSet want;
                    // Derives the answer without any line drawing: the span between the ends, less
                    // the end point, within the clip. Backwards from 7 to 1 with a clip of 0..2,
                    // just 2 remains, since 1 is the end.
                    for (int v = std::min(from, to); v <= std::max(from, to); ++v)
                        if (v != to && v >= lo && v < hi)
                            want.insert(steep ? std::pair{4, v} : std::pair{v, 4});
                    ASSERT_EQ(Changed(bm, kWhite), want)
                        << lo << ".." << hi << (backwards ? " backwards" : "")
                        << (steep ? " steep" : "");
                }
}

// The window frame's bevel: one ring after another, each line stopping one
// pixel short, so corners go to the colour drawn last.
void Bevel(Canvas& cv, int R, int B, int a, int width, Color p, Color q) {
    cv.GetPen().color = p;
    // Paints the top edge leftwards and then the left edge down. The bottom-left pixel (b, B - b)
    // is the end of the second line and stays free for q.
    for (int i = 0; i < width; ++i) {
        const int b = a + i;
        cv.MoveTo(R - b, b);
        cv.LineTo(b, b);
        cv.LineTo(b, B - b);
    }
    // Has to follow the first loop: both colours paint the top-right pixel (R - b, b), and the
    // later one keeps it.
    cv.GetPen().color = q;
    for (int i = 0; i < width; ++i) {
        const int b = a + i;
        cv.MoveTo(R - b, b);
        cv.LineTo(R - b, B - b);
        // Ends one pixel beyond the edge, so that the bottom-left corner itself is painted.
        cv.LineTo(b - 1, B - b);
    }
}

TEST(CanvasLine, BevelRingsOwnTheirCornersAsDrawn) {
    Bitmap bm(14, 11);
    Canvas cv(bm);
    const Color L = Color::FromRgb(0xC0C0C0), S = Color::FromRgb(0x808080);
    // Rings 0 and 1 are light above and dark below; the second call swaps the colours for rings 2
    // and 3. On the 14x11 bitmap, 13 and 10 are the last column and row.
    Bevel(cv, 13, 10, 0, 2, L, S);
    Bevel(cv, 13, 10, 2, 2, S, L);
    for (int ring = 0; ring < 4; ++ring) {
        const int b = ring, R = 13, B = 10;
        const Color first = ring < 2 ? L : S, second = ring < 2 ? S : L;
        EXPECT_EQ(bm.Pixel(b, b), first) << ring;      // top-left
        EXPECT_EQ(bm.Pixel(R - b, b), second) << ring; // top-right
        EXPECT_EQ(bm.Pixel(b, B - b), second) << ring; // bottom-left
        EXPECT_EQ(bm.Pixel(R - b, B - b), second) << ring;
        // The edge loops skip the corners, which were checked above.
        for (int x = b + 1; x < R - b; ++x)
            EXPECT_EQ(bm.Pixel(x, b), first) << ring << " top " << x;
        for (int y = b + 1; y < B - b; ++y)
            EXPECT_EQ(bm.Pixel(b, y), first) << ring << " left " << y;
        for (int y = b + 1; y < B - b; ++y)
            EXPECT_EQ(bm.Pixel(R - b, y), second) << ring << " right " << y;
        for (int x = b + 1; x < R - b; ++x)
            EXPECT_EQ(bm.Pixel(x, B - b), second) << ring << " bottom " << x;
    }
    // The innermost ring has its top-left at (3, 3), so this is the first pixel inside it.
    EXPECT_EQ(bm.Pixel(4, 4), kWhite);
    // Bevel leaves its second colour in the pen, which was L in the last call.
    EXPECT_EQ(cv.GetPen().color, L);
}

TEST(CanvasLine, WidePenCentresASquareOnEachPixel) {
    Bitmap bm(10, 8);
    Canvas cv(bm);
    cv.GetPen().width = 3;
    cv.MoveTo(2, 3);
    cv.LineTo(7, 3);
    // The centres run from x 2 to 6 on row 3; one more pixel on each side gives x 1..7 and rows
    // 2..4.
    EXPECT_EQ(Art(bm, kWhite),
              (std::vector<std::string>{"..........", "..........", ".#######..", ".#######..",
                                        ".#######..", "..........", "..........", ".........."}));
}

TEST(CanvasLine, WideNotXorPenInvertsOverlapsOnlyOnce) {
    const Point zig[] = {{2, 2}, {9, 2}, {9, 9}, {3, 5}};
    Bitmap copied(12, 12, PixelFormat::Bgr24, Color::Black());
    Canvas a(copied);
    a.GetPen() = Pen{Color::White(), 4, PenStyle::Solid, PenMode::Copy};
    a.Polyline(zig);
    Bitmap inverted(12, 12, PixelFormat::Bgr24, Color::Black());
    Canvas b(inverted);
    // A black NotXor pen turns black into white, and a second pass over the same pixel turns it
    // back to black. The picture thus equals the white copy just when overlapping squares and
    // joints are inverted once.
    b.GetPen() = Pen{Color::Black(), 4, PenStyle::Solid, PenMode::NotXor};
    b.Polyline(zig);
    EXPECT_EQ(inverted, copied);
    // Guards against both pictures matching because nothing was drawn.
    EXPECT_GT(Changed(copied, Color::Black()).size(), 40u);
}

TEST(CanvasLine, DottedPenFollowsTheBitmapSoRedrawnPiecesMatch) {
    Bitmap whole(12, 13), pieces(12, 13);
    Canvas a(whole), b(pieces);
    a.GetPen().style = b.GetPen().style = PenStyle::Dot;
    a.MoveTo(0, 0);
    a.LineTo(11, 0);
    a.MoveTo(4, 0);
    a.LineTo(4, 13);
    EXPECT_EQ(Art(whole, kWhite)[0], "#.#.#.#.#.#.");
    // The same lines again, cell by cell from odd starts.
    b.MoveTo(0, 0);
    b.LineTo(5, 0);
    b.LineTo(11, 0);
    // The pieces start at y 0, 5 and 10. A pattern restarted with each line would put a dot on the
    // odd row 5, where the whole line has a gap.
    for (int y0 = 0; y0 < 13; y0 += 5) {
        b.MoveTo(4, y0);
        b.LineTo(4, std::min(y0 + 5, 13));
    }
    EXPECT_EQ(pieces, whole);
    // The dots sit on even rows, whichever piece drew them.
    for (int y = 0; y < 13; ++y)
        EXPECT_EQ(whole.Pixel(4, y) != kWhite, y % 2 == 0) << y;
}

TEST(CanvasLine, DottedGapsTakeTheBrushOnlyWhenOpaque) {
    const Color pen = Color::FromRgb(0x102030), brush = Color::FromRgb(0xE3EDD1);
    for (bool opaque : {false, true}) {
        Bitmap bm(6, 1, PixelFormat::Bgr24, Color::FromRgb(0x777777));
        Canvas cv(bm);
        cv.GetPen() = Pen{pen, 1, PenStyle::Dot, PenMode::Copy};
        cv.GetBrush().color = brush;
        cv.SetBackgroundOpaque(opaque);
        cv.MoveTo(5, 0);
        // Ending at -1 brings pixel 0 into the line, as the end is left out.
        cv.LineTo(-1, 0); // drawn backwards: the dots sit where they would anyway
        EXPECT_EQ(bm.Pixel(0, 0), pen);
        // Pixel 1 is a gap: an opaque background fills it with the brush colour, otherwise the old
        // grey shows through.
        EXPECT_EQ(bm.Pixel(1, 0), opaque ? brush : Color::FromRgb(0x777777));
        EXPECT_EQ(bm.Pixel(2, 0), pen);
    }
}

TEST(CanvasLine, DashedPenDrawsSixAndSkipsTwo) {
    Bitmap bm(20, 1);
    Canvas cv(bm);
    cv.GetPen().style = PenStyle::Dash;
    cv.MoveTo(0, 0);
    cv.LineTo(20, 0);
    // The pattern repeats every 8 pixels; the third dash starts at 16 and the bitmap's edge cuts
    // it to 4.
    EXPECT_EQ(Art(bm, kWhite)[0], "######..######..####");
}

TEST(CanvasLine, ClearPenDrawsNothingButMoves) {
    Bitmap bm(5, 5);
    Canvas cv(bm);
    cv.GetPen().style = PenStyle::Clear;
    cv.MoveTo(0, 0);
    cv.LineTo(4, 4);
    EXPECT_TRUE(Changed(bm, kWhite).empty());
    // An invisible line must still move the pen, or the next LineTo would start in the wrong
    // place.
    EXPECT_EQ(cv.PenPos(), (Point{4, 4}));
}

TEST(CanvasLine, OriginShiftsAndClipCuts) {
    Bitmap bm(10, 4);
    Canvas cv(bm);
    cv.SetOrigin({3, 1});
    cv.SetClipRect({0, 0, 4, 4}); // bitmap x 3..6
    // The clip is read back in shifted coordinates and cut to the bitmap: its last row is 3, so
    // the exclusive bottom is 4 - 1 = 3.
    EXPECT_EQ(cv.ClipRect(), (Rect{0, 0, 4, 3}));
    cv.MoveTo(-3, 0);
    // Without the clip this would fill all of bitmap row 1, from x 0 to 9.
    cv.LineTo(7, 0);
    EXPECT_EQ(Art(bm, kWhite)[1], "...####...");
    cv.ResetClip();
    // The whole 10x4 bitmap as seen from the origin (3, 1), which the reset leaves in place.
    EXPECT_EQ(cv.ClipRect(), (Rect{-3, -1, 7, 3}));
}

} // namespace
} // namespace gfx
