/*
 * Draws shapes and flood fills through a Canvas on small bitmaps and compares the resulting pixels
 * with hand-drawn pictures, pixel sets or counts. ShapeCanvas supplies a white bitmap with a red
 * pen and a blue brush, and PenBrushArt turns the result into rows of characters, so a failure
 * prints as a picture. The later tests cover the state shared by the drawing calls: origin, clip,
 * pen and brush. Rectangles are half-open, with right and bottom excluded.
 */
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ClipScope.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

using test::Art;
using test::Changed;
using Rows = std::vector<std::string>;

const Color kWhite = Color::White();
const Color kRed = Color::FromRgb(0xFF0000);
const Color kBlue = Color::FromRgb(0x0000FF);

// Pen as '#', brush as 'o', untouched as '.'.
Rows PenBrushArt(const Bitmap& bm) {
    Rows rows;
    for (int y = 0; y < bm.Height(); ++y) {
        std::string s;
        for (int x = 0; x < bm.Width(); ++x) {
            const Color c = bm.Pixel(x, y);
            // A colour that is neither pen, brush nor background becomes '?', so a blended or
            // wrong pixel cannot pass as untouched.
            s += c == kRed ? '#' : c == kBlue ? 'o' : c == kWhite ? '.' : '?';
        }
        rows.push_back(s);
    }
    return rows;
}

// The bitmap has to be declared before the canvas: members are initialised in declaration order,
// and the canvas is built on the bitmap.
struct ShapeCanvas {
    Bitmap bm;
    Canvas cv;
    ShapeCanvas(int w, int h) : bm(w, h), cv(bm) {
        cv.GetPen().color = kRed;
        cv.GetBrush().color = kBlue;
    }
};

TEST(CanvasRectangle, OutlinesWithPenAndFillsInsideRightAndBottomExclusive) {
    ShapeCanvas s(7, 5);
    s.cv.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{".......", ".#####.", ".#ooo#.", ".#ooo#.", ".#####."}));
}

// With a clear pen the fill gives up one more column and row than the outlined shape covers: the
// box 0..5 by 0..4 fills x 0 to 3 and y 0 to 2.
TEST(CanvasRectangle, WithoutPenTheBrushLeavesOutLastColumnAndRow) {
    ShapeCanvas s(6, 4);
    s.cv.GetPen().style = PenStyle::Clear;
    s.cv.Rectangle(0, 0, 5, 4);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"oooo..", "oooo..", "oooo..", "......"}));
}

TEST(CanvasRectangle, ClearBrushLeavesTheInside) {
    ShapeCanvas s(5, 4);
    s.cv.GetBrush().style = BrushStyle::Clear;
    s.cv.Rectangle(0, 0, 5, 4);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"#####", "#...#", "#...#", "#####"}));
}

TEST(CanvasRectangle, TwoPixelPenFramesFlushWithTheBitmapEdges) {
    // A frame 8 pixels larger than the thing it surrounds, drawn from (1, 1).
    ShapeCanvas s(10, 8);
    // The outline path runs along x 1 and 9 and y 1 and 7. A pen 2 wide covers the path pixel and
    // the one before it, giving columns 0-1 and 8-9 and rows 0-1 and 6-7.
    s.cv.GetBrush().style = BrushStyle::Clear;
    s.cv.GetPen().width = 2;
    s.cv.Rectangle(1, 1, 10, 8);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"##########", "##########", "##......##", "##......##",
                                       "##......##", "##......##", "##########", "##########"}));
}

TEST(CanvasRectangle, NotXorOutlineTwiceRestoresAlsoWhenThin) {
    // The second box is one pixel wide, so its left and right sides are the same column; drawing
    // both would invert it twice and leave it unchanged. The third is two rows high and consists
    // of outline alone.
    for (Rect r : {Rect{1, 1, 9, 7}, Rect{2, 2, 3, 6}, Rect{0, 3, 9, 5}}) {
        const Bitmap original = test::Noise(10, 8, 3);
        Bitmap bm = original;
        Canvas cv(bm);
        cv.GetBrush().style = BrushStyle::Clear;
        cv.GetPen().mode = PenMode::NotXor;
        cv.Rectangle(r);
        // Every pixel of the outline is inverted exactly once.
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const bool edge =
                    x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
                const Color o = original.Pixel(x, y);
                const Color inv(255 - o.R(), 255 - o.G(), 255 - o.B());
                EXPECT_EQ(bm.Pixel(x, y), edge ? inv : o) << x << "," << y;
            }
        // Inverting the same pixels again has to give back the starting picture, which is how a
        // rubber-band outline is removed.
        cv.Rectangle(r);
        EXPECT_EQ(bm, original);
    }
}

TEST(CanvasRectangle, FillRectAndFrameRectUseTheBrushOnly) {
    ShapeCanvas s(6, 5);
    s.cv.GetPen().mode = PenMode::Xor; // no effect on either
    s.cv.FillRect({1, 1, 3, 3});
    // The frame covers x 2 to 5 and y 2 to 4 and overlaps the filled square at (2, 2). Both come
    // out blue although the pen is red.
    s.cv.FrameRect({2, 2, 6, 5});
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"......", ".oo...", ".ooooo", "..o..o", "..oooo"}));
}

TEST(CanvasRoundRect, CutsTheCornersOfSmallEllipses) {
    ShapeCanvas s(12, 8);
    s.cv.RoundRect(0, 0, 12, 8, 5, 5);
    EXPECT_EQ(PenBrushArt(s.bm),
              (Rows{".##########.", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#",
                    "#oooooooooo#", "#oooooooooo#", ".##########."}));
}

TEST(CanvasRoundRect, ZeroCornersMakeARectangle) {
    ShapeCanvas a(9, 7), b(9, 7);
    a.cv.RoundRect(1, 1, 8, 6, 0, 0);
    b.cv.Rectangle(1, 1, 8, 6);
    EXPECT_EQ(a.bm, b.bm);
}

// Here the wide pen grows inwards from the box, so columns 0-1 and 6-7 are red. Rectangle differs:
// its wide pen also reaches one pixel outside the path.
TEST(CanvasRoundRect, WidePenDrawsABandInsideTheShape) {
    ShapeCanvas s(8, 7);
    s.cv.GetPen().width = 2;
    s.cv.RoundRect(0, 0, 8, 7, 0, 0);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"########", "########", "##oooo##", "##oooo##", "##oooo##",
                                       "########", "########"}));
    s.cv.GetPen().width = 2'000'000'000; // all outline, and quickly
    // The ellipse is drawn over the earlier picture, whose blue block at x 2 to 5 and y 2 to 4
    // must disappear under the red.
    s.cv.Ellipse(0, 0, 8, 7);
    EXPECT_TRUE(test::Having(s.bm, kBlue).empty());
}

TEST(CanvasEllipse, StaysInsideItsBoxTouchingEachSideSymmetrically) {
    // Odd and even sides, a narrow box and a single pixel are covered, since the centre line falls
    // on a pixel for odd sizes and between two for even ones.
    for (Rect box : {Rect{1, 1, 12, 8}, Rect{0, 0, 10, 10}, Rect{2, 0, 5, 13}, Rect{0, 0, 1, 1}}) {
        ShapeCanvas s(14, 14);
        s.cv.Ellipse(box.left, box.top, box.right, box.bottom);
        const auto px = Changed(s.bm, kWhite);
        ASSERT_FALSE(px.empty());
        // The starting values lie outside the 14 x 14 bitmap, so the first pixel found replaces
        // them. The mirror of x is left + right - 1 - x: in the box 1..12, x 1 pairs with 11.
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (auto [x, y] : px) {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
            // Mirror images across both centre lines belong to it too.
            EXPECT_TRUE(px.count({box.left + box.right - 1 - x, y}));
            EXPECT_TRUE(px.count({x, box.top + box.bottom - 1 - y}));
        }
        EXPECT_EQ(minX, box.left);
        EXPECT_EQ(maxX, box.right - 1);
        EXPECT_EQ(minY, box.top);
        EXPECT_EQ(maxY, box.bottom - 1);
    }
}

TEST(CanvasEllipse, OutlineIsClosedAroundTheFill) {
    ShapeCanvas s(11, 9);
    s.cv.Ellipse(0, 0, 11, 9);
    const Rows art = PenBrushArt(s.bm);
    // No brush pixel touches anything but pen or brush (4-neighbours).
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            // Diagonal neighbours are left out of the check, because a thin outline may step
            // diagonally and still be closed.
            if (art[y][x] != 'o') continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                EXPECT_NE(art[y + dy][x + dx], '.') << x << "," << y;
        }
    EXPECT_EQ(art[4], "#ooooooooo#");
    EXPECT_EQ(art[0][5], '#');
}

TEST(CanvasFloodFill, SurfaceFillsTheConnectedAreaOfThatColour) {
    ShapeCanvas s(7, 5);
    s.cv.GetBrush().style = BrushStyle::Clear;
    s.cv.Rectangle(0, 0, 5, 5); // red frame
    // The whole brush is replaced because its style was set to Clear for the frame; a fill needs a
    // solid one.
    s.cv.GetBrush() = Brush{kBlue, BrushStyle::Solid};
    s.cv.FloodFill(2, 2, kWhite, FillStyle::Surface);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"#####..", "#ooo#..", "#ooo#..", "#ooo#..", "#####.."}));
}

// The fill spreads through pixel sides, not corners. The wall lies on x + y = 4, so pixels with a
// larger sum stay white.
TEST(CanvasFloodFill, DoesNotLeakThroughDiagonalGaps) {
    ShapeCanvas s(5, 5);
    for (int i = 0; i < 5; ++i)
        s.bm.SetPixel(i, 4 - i, kRed); // a diagonal wall
    s.cv.FloodFill(0, 0, kWhite, FillStyle::Surface);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{"oooo#", "ooo#.", "oo#..", "o#...", "#...."}));
}

TEST(CanvasFloodFill, BorderFillsUntilTheBorderColour) {
    ShapeCanvas s(6, 5);
    s.bm.SetPixel(3, 1, Color::FromRgb(0x00FF00)); // not the border: gets filled
    s.cv.GetBrush().style = BrushStyle::Clear;
    s.cv.Rectangle(1, 0, 6, 4);
    s.cv.GetBrush() = Brush{kBlue, BrushStyle::Solid};
    // Border mode looks for the red limit instead of matching the seed's colour, so the green
    // pixel is painted over; left alone, it would show as '?'.
    s.cv.FloodFill(3, 2, kRed, FillStyle::Border);
    EXPECT_EQ(PenBrushArt(s.bm), (Rows{".#####", ".#ooo#", ".#ooo#", ".#####", "......"}));
}

TEST(CanvasFloodFill, BrushOfTheFilledColourEndsAndClipHolds) {
    ShapeCanvas s(300, 300);
    s.cv.GetBrush().color = kWhite;
    s.cv.FloodFill(5, 5, kWhite, FillStyle::Surface); // would loop for ever if unchecked
    EXPECT_TRUE(Changed(s.bm, kWhite).empty());
    s.cv.GetBrush().color = kBlue;
    // White continues beyond this clip, so the clip alone stops the fill. It is 280 wide and 190
    // high, which gives the expected count.
    s.cv.SetClipRect({10, 10, 290, 200});
    s.cv.FloodFill(150, 150, kWhite, FillStyle::Surface);
    EXPECT_EQ(Changed(s.bm, kWhite).size(), 280u * 190u);
    s.cv.FloodFill(0, 0, kWhite, FillStyle::Surface); // outside the clip: nothing
    EXPECT_EQ(Changed(s.bm, kWhite).size(), 280u * 190u);
}

TEST(CanvasFloodFill, LargeMazeNeedsNoRecursion) {
    // A serpentine corridor 1 pixel wide through a 1000 x 1000 picture.
    ShapeCanvas s(1000, 1000);
    // Odd rows are walls with one gap, alternately at the right and left end: y 1 opens at x 999,
    // y 3 at x 0. The corridor is 500 rows of 1000 pixels plus 500 gaps, so one nested call per
    // pixel would go about half a million deep.
    for (int y = 1; y < 1000; y += 2) {
        s.cv.GetBrush().color = kRed;
        s.cv.FillRect({0, y, 1000, y + 1});
        s.bm.SetPixel((y / 2) % 2 == 0 ? 999 : 0, y, kWhite);
    }
    s.cv.GetBrush().color = kBlue;
    s.cv.FloodFill(0, 0, kWhite, FillStyle::Surface);
    EXPECT_TRUE(test::Having(s.bm, kWhite).empty());
}

TEST(CanvasShapes, ExtremeCoordinatesAreClippedNotWalked) {
    ShapeCanvas s(16, 12);
    // The corners are 4,000,000,000 apart, more than a 32-bit int can hold, so edge lengths need
    // wider arithmetic.
    const Point huge[] = {{-2'000'000'000, -2'000'000'000},
                          {2'000'000'000, -2'000'000'000},
                          {2'000'000'000, 2'000'000'000},
                          {-2'000'000'000, 2'000'000'000}};
    s.cv.Polygon(huge);
    EXPECT_EQ(test::Having(s.bm, kBlue).size(), 16u * 12u); // all inside, no outline visible
    s.cv.GetPen().width = 1'000'000;                        // drawn at the widest allowed
    s.cv.MoveTo(8, -1'000'000'000);
    s.cv.LineTo(8, 1'000'000'000);
    EXPECT_EQ(test::Having(s.bm, kRed).size(), 16u * 12u);
    s.cv.Ellipse(-2'000'000'000, 0, 2'000'000'000, 5); // too large to draw: ignored
    EXPECT_EQ(test::Having(s.bm, kRed).size(), 16u * 12u);
}

TEST(CanvasShapes, OriginAndClipApplyToEveryShape) {
    ShapeCanvas s(8, 6);
    s.cv.SetOrigin({2, 1});
    // The clip is given in logical coordinates after the origin is set: x 0 to 2 becomes bitmap x
    // 2 to 4, which cuts off the right side of the rectangle.
    s.cv.SetClipRect({0, 0, 3, 10});
    s.cv.Rectangle(0, 0, 5, 4);
    EXPECT_EQ(PenBrushArt(s.bm),
              (Rows{"........", "..###...", "..#oo...", "..#oo...", "..###...", "........"}));
    EXPECT_EQ(s.cv.Pixel(0, 0), kRed);
    s.cv.SetPixel(4, 0, Color::Black()); // outside the clip
    EXPECT_EQ(s.bm.Pixel(6, 1), kWhite);
    s.cv.SetPixel(1, 0, Color::Black());
    EXPECT_EQ(s.bm.Pixel(3, 1), Color::Black());
}

TEST(CanvasState, ClipScopeNarrowsForItsLifeAndRestoreUndoesEverything) {
    ShapeCanvas s(10, 4);
    s.cv.SetOrigin({1, 0});
    const Canvas::State before = s.cv.Save();
    {
        ClipScope scope(s.cv, {2, 0, 4, 4});
        ASSERT_TRUE(scope);
        s.cv.GetBrush().color = kRed; // kept after the scope: only the clip goes back
        s.cv.FillRect({0, 0, 9, 1});
        // This clip shares no pixel with the enclosing scope's, so nothing is left to draw and the
        // scope tests false. It ends before the outer one, and the clips unwind in reverse order.
        ClipScope outside(s.cv, {6, 0, 8, 4});
        EXPECT_FALSE(outside);
    }
    // This is the whole 10 x 4 bitmap seen from origin (1, 0), hence the left edge at -1.
    EXPECT_EQ(s.cv.ClipRect(), (Rect{-1, 0, 9, 4}));
    EXPECT_EQ(test::RowArt(s.bm, 0, kWhite), "...##.....");
    EXPECT_EQ(s.cv.GetBrush().color, kRed);
    s.cv.SetOrigin({5, 5});
    s.cv.GetPen().width = 3;
    s.cv.SetClipRect({0, 0, 1, 1});
    // Unlike the scope, Restore brings back origin, pen, brush and clip together, so the brush is
    // blue again.
    s.cv.Restore(before);
    EXPECT_EQ(s.cv.Origin(), (Point{1, 0}));
    EXPECT_EQ(s.cv.GetPen().width, 1);
    EXPECT_EQ(s.cv.GetBrush().color, kBlue);
    EXPECT_EQ(s.cv.ClipRect(), (Rect{-1, 0, 9, 4}));
}

} // namespace
} // namespace gfx
