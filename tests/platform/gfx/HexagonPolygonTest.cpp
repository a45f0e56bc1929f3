/*
 * Checks that Canvas::Polygon rasterises a honeycomb cell to an exact set of pixels, filled,
 * outlined, inverted, clipped and tiled. HexPoints supplies the corners to draw, while HexColumns
 * computes the expected first and last row of each column separately with integer arithmetic.
 * HexMask and HexOutline turn those columns into pixel sets for comparison. The formulas assume a
 * cell size divisible by 4, as the listed sizes are.
 */
#include "platform/gfx/Canvas.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

#include <array>

namespace gfx {
namespace {

using test::Changed;
using test::PixelSet;

// The honeycomb cell standing on a corner, its s x s square at (X, Y).
std::array<Point, 8> HexPoints(int s, int X, int Y) {
    // Top and bottom are two pixels wide, which makes eight points and keeps the cell symmetric.
    // For s 52, h is 26 and q is 13: the top points are (25, 0) and (26, 0), and the left side
    // runs from y 12 to 39.
    const int h = s / 2, q = s / 4;
    return {Point{X, Y + q - 1},    {X + h - 1, Y},         {X + h, Y},
            {X + s - 1, Y + q - 1}, {X + s - 1, Y + s - q}, {X + h, Y + s - 1},
            {X + h - 1, Y + s - 1}, {X, Y + s - q}};
}

int RoundDiv(int a, int b) {
    // Rounds a / b to nearest. Halves cannot occur because the divisor used here, h - 1, is odd
    // when s is divisible by 4.
    return (2 * a + b) / (2 * b);
} // a, b >= 0; no halves here

// First and last row of each column, both inclusive and relative to the cell's top.
struct Columns {
    std::vector<int> top, bottom;
};

Columns HexColumns(int s) {
    const int h = s / 2, q = s / 4;
    Columns c;
    for (int x = 0; x < s; ++x) {
        if (x < h) {
            // The slanted edge falls from q - 1 at the side to 0 at the middle. For s 52, x 1
            // gives 12 * 24 / 25 = 11.52, rounded to 12.
            c.top.push_back(RoundDiv((q - 1) * (h - 1 - x), h - 1));
            c.bottom.push_back(s - q + RoundDiv((q - 1) * x, h - 1));
        } else {
            c.top.push_back(RoundDiv((q - 1) * (x - h), h - 1));
            c.bottom.push_back(s - q + RoundDiv((q - 1) * (s - 1 - x), h - 1));
        }
    }
    return c;
}

PixelSet HexMask(int s, int X, int Y) {
    const Columns c = HexColumns(s);
    PixelSet px;
    for (int x = 0; x < s; ++x)
        for (int y = c.top[x]; y <= c.bottom[x]; ++y)
            px.insert({X + x, Y + y});
    return px;
}

PixelSet HexOutline(int s, int X, int Y) {
    const Columns c = HexColumns(s);
    const int q = s / 4;
    PixelSet px;
    // One pixel per column is enough for a closed line, since the slope is below one and
    // neighbouring columns differ by at most one row. The set absorbs corners that are inserted
    // twice.
    for (int x = 0; x < s; ++x) {
        px.insert({X + x, Y + c.top[x]});
        px.insert({X + x, Y + c.bottom[x]});
    }
    for (int y = q - 1; y <= s - q; ++y) {
        px.insert({X, Y + y});
        px.insert({X + s - 1, Y + y});
    }
    return px;
}

PixelSet Clipped(const PixelSet& in, int w, int h) {
    PixelSet out;
    for (auto [x, y] : in)
        if (x >= 0 && y >= 0 && x < w && y < h) out.insert({x, y});
    return out;
}

// The parameter is the cell size and the number of pixels it must cover.
class HexagonPolygon : public ::testing::TestWithParam<std::pair<int, std::size_t>> {};

TEST_P(HexagonPolygon, FilledCoversExactlyTheHexagonPixels) {
    const auto [s, count] = GetParam();
    const Color mask = Color::FromRgb(0x00FFFF);
    // The margin around the cell lets stray pixels outside it show up.
    Bitmap bm(s + 6, s + 6);
    Canvas cv(bm);
    cv.GetPen().color = mask;
    cv.GetBrush().color = mask;
    cv.Polygon(HexPoints(s, 3, 2));
    const PixelSet px = Changed(bm, Color::White());
    EXPECT_EQ(px.size(), count);
    EXPECT_EQ(px, HexMask(s, 3, 2));
}

TEST_P(HexagonPolygon, OutlineIsExactlyTheListedSet) {
    const int s = GetParam().first;
    Bitmap bm(s + 6, s + 6);
    Canvas cv(bm);
    cv.GetBrush().style = BrushStyle::Clear;
    cv.Polygon(HexPoints(s, 1, 4));
    EXPECT_EQ(Changed(bm, Color::White()), HexOutline(s, 1, 4));
}

// Adjoining edges share their corner points; a corner drawn by both would be inverted twice and
// look untouched.
TEST_P(HexagonPolygon, NotXorOutlineInvertsEachOutlinePixelOnce) {
    const int s = GetParam().first;
    const Bitmap original = test::Noise(s, s, 11);
    Bitmap bm = original;
    Canvas cv(bm);
    cv.GetBrush().style = BrushStyle::Clear;
    cv.GetPen().mode = PenMode::NotXor;
    cv.Polygon(HexPoints(s, 0, 0));
    const PixelSet outline = HexOutline(s, 0, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const Color o = original.Pixel(x, y);
            const Color want =
                outline.count({x, y}) ? Color(255 - o.R(), 255 - o.G(), 255 - o.B()) : o;
            ASSERT_EQ(bm.Pixel(x, y), want) << x << "," << y;
        }
}

TEST_P(HexagonPolygon, CellsCutByTheBitmapEdgeKeepTheirPixels) {
    const int s = GetParam().first;
    const int h = s / 2, p = s / 2 + s / 4 + 1;
    // The cells stick out at the top left, the top and the left. Cutting must not change how the
    // slanted edges round, so the visible part has to equal the cut full mask.
    for (Point at : {Point{-h, -p}, Point{s / 3, -7}, Point{-s + 5, s / 2}}) {
        Bitmap bm(s, s);
        Canvas cv(bm);
        cv.GetPen().color = cv.GetBrush().color = Color::FromRgb(0x0000FF);
        cv.Polygon(HexPoints(s, at.x, at.y));
        EXPECT_EQ(Changed(bm, Color::White()), Clipped(HexMask(s, at.x, at.y), s, s))
            << at.x << "," << at.y;
    }
}

TEST_P(HexagonPolygon, StaggeredCellsTileWithoutOverlapOrGap) {
    const int s = GetParam().first;
    // Rows are p apart, less than the cell height, so the points interlock: for s 52, p is 40 and
    // neighbouring rows share 12 pixel rows.
    const int h = s / 2, q = s / 4, p = h + q + 1;
    const int cols = 3, rows = 4;
    const int w = cols * s, ht = q + rows * p - 1;
    std::vector<int> hits(std::size_t(w) * ht, 0);
    // The extra ring of cells fills the notches along the bitmap's edge. Row -1 is shifted like
    // the other odd rows, since -1 & 1 is 1.
    for (int r = -1; r <= rows; ++r)
        for (int k = -1; k <= cols; ++k) {
            // A fresh bitmap per cell lets overlaps be counted; on a shared one a pixel drawn
            // twice would look like one drawn once.
            Bitmap bm(w, ht);
            Canvas cv(bm);
            cv.GetPen().color = cv.GetBrush().color = Color::Black();
            cv.Polygon(HexPoints(s, k * s + ((r & 1) ? h : 0), r * p));
            for (auto [x, y] : Changed(bm, Color::White()))
                ++hits[std::size_t(y) * w + x];
        }
    for (int y = 0; y < ht; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(hits[std::size_t(y) * w + x], 1) << x << "," << y;
}

// The counts equal s * (h + q + 1), the area a cell must have to tile: 52 * 40 = 2080.
INSTANTIATE_TEST_SUITE_P(Sizes, HexagonPolygon,
                         ::testing::Values(std::pair{52, std::size_t{2080}},
                                           std::pair{68, std::size_t{3536}},
                                           std::pair{84, std::size_t{5376}},
                                           std::pair{104, std::size_t{8216}}));

TEST(HexagonPolygonRows, Size52TopRowsStepDownInPairs) {
    // The exact heights are 12, 11.52, 11.04, 10.56 and so on, which round to equal pairs.
    const Columns c = HexColumns(52);
    EXPECT_EQ(std::vector<int>(c.top.begin(), c.top.begin() + 8),
              (std::vector<int>{12, 12, 11, 11, 10, 10, 9, 9}));
}

TEST(HexagonPolygonRows, OriginMovesTheCell) {
    Bitmap a(70, 70), b(70, 70);
    Canvas ca(a), cb(b);
    ca.SetOrigin({9, 4});
    ca.Polygon(HexPoints(52, 0, 0));
    cb.Polygon(HexPoints(52, 9, 4));
    EXPECT_EQ(a, b);
}

} // namespace
} // namespace gfx
