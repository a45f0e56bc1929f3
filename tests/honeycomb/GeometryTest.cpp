/*
 * Checks the hexagon geometry from single measures up to whole pictures. A CellSize yields the
 * measures, Hexagon decides which pixels of an s by s square belong to a cell, CellGrid places
 * those squares in staggered rows, and GridFit chooses the largest grid for a given area. The
 * coverage tests join these parts: they paint the grid and the ring of cells around it and expect
 * each picture pixel to be hit once. A change to one measure or rounding rule therefore tends to
 * show up there as gaps or overlaps.
 */
#include "honeycomb/CellGrid.h"
#include "honeycomb/GridFit.h"
#include "honeycomb/Hexagon.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace honeycomb {
namespace {

CellSize M(int s) {
    return CellSize::makemass(s);
}

// In these cases h = s / 2, q = s / 4 and p = s - q + 1, the distance from one row to the next.
// For s = 52 that gives 26, 13 and 52 - 13 + 1 = 40.
TEST(CellSizeTest, DerivedMeasuresOfTheFourSizes) {
    struct Case {
        int s, h, q, p;
    } cases[] = {{52, 26, 13, 40}, {68, 34, 17, 52}, {84, 42, 21, 64}, {104, 52, 26, 79}};
    for (const auto& c : cases)
        EXPECT_EQ(M(c.s), (CellSize{c.s, c.h, c.q, c.p}));
}

// Multiples of four from 8 to 256 pass. The argument is wider than int, so 1 << 31 must be refused
// as it stands and not after being cut down to a negative number.
TEST(CellSizeTest, AllowedSizesAreMultiplesOfFourInRange) {
    for (int s : kWabengroessen)
        EXPECT_TRUE(CellSize::Zulaessig(s));
    for (long long s : {8LL, 12LL, 256LL})
        EXPECT_TRUE(CellSize::Zulaessig(s)) << s;
    for (long long s : {0LL, -52LL, 4LL, 50LL, 53LL, 260LL, 1LL << 31})
        EXPECT_FALSE(CellSize::Zulaessig(s)) << s;
}

// The points run clockwise from the upper end of the left side, with y growing downwards. For s =
// 52 the sides span rows q - 1 = 12 to s - q = 39, and each tip is two pixels wide, at columns h -
// 1 = 25 and h = 26. The last column and row are s - 1 = 51, so the points lie inside the square.
TEST(HexagonTest, CornerPointsOfSquare) {
    const auto p = Hexagon::makepoints(M(52), 100, 200);
    const std::array<gfx::Point, 8> want{{{100, 212},
                                          {125, 200},
                                          {126, 200},
                                          {151, 212},
                                          {151, 239},
                                          {126, 251},
                                          {125, 251},
                                          {100, 239}}};
    EXPECT_EQ(p, want);
}

// Each count equals s * p, for example 52 * 40 = 2080. That is the area one cell takes up in a
// grid with column step s and row step p, so a hexagon with any other count could not tile without
// gaps or overlaps.
TEST(HexagonTest, PixelCountsOfTheFourSizes) {
    const std::pair<int, int> cases[] = {{52, 2080}, {68, 3536}, {84, 5376}, {104, 8216}};
    for (auto [s, n] : cases)
        EXPECT_EQ(Hexagon(M(s)).PixelCount(), n) << s;
}

TEST(HexagonTest, TopRowsOfSize52StepEveryTwoColumns) {
    const Hexagon hex(M(52));
    const int want[] = {12, 12, 11, 11, 10, 10, 9, 9};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(hex.Top(x), want[x]) << x;
    // Two-pixel tips on the square's edges, symmetric left to right and top to bottom.
    EXPECT_EQ(hex.Top(25), 0);
    EXPECT_EQ(hex.Top(26), 0);
    EXPECT_EQ(hex.Bottom(25), 51);
    EXPECT_EQ(hex.Bottom(26), 51);
    for (int x = 0; x < 52; ++x) {
        EXPECT_EQ(hex.Top(x), hex.Top(51 - x)) << x;
        EXPECT_EQ(hex.Bottom(x), 51 - hex.Top(x)) << x;
    }
}

TEST(HexagonTest, OutlineOfSize52) {
    const Hexagon hex(M(52));
    int count = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x) {
            // Rows 12 and 39 of the side columns are also the top and bottom pixels there, so the
            // count below adds only rows 13 to 38 for each side.
            const bool want = y == hex.Top(x) || y == hex.Bottom(x) ||
                              ((x == 0 || x == 51) && y >= 12 && y <= 39);
            EXPECT_EQ(hex.OnOutline(x, y), want) << x << "," << y;
            count += want;
        }
    // 52 columns with a top and a bottom pixel, plus the inner 26 of each side.
    EXPECT_EQ(count, 52 * 2 + 2 * 26);
    EXPECT_FALSE(hex.Contains(-1, 20));
    EXPECT_FALSE(hex.Contains(52, 20));
    EXPECT_FALSE(hex.Contains(0, 11));
    EXPECT_TRUE(hex.Contains(0, 12));
    EXPECT_TRUE(hex.Contains(0, 39));
    EXPECT_FALSE(hex.Contains(0, 40));
}

// Rows with an odd index are shifted right by h and hold one cell fewer, so four rows of three
// columns hold 3 + 2 + 3 + 2 = 10 cells. The height is three row steps plus one full square: 3 *
// 40 + 52 = 172.
TEST(CellGridTest, SmallestGridOfSize52) {
    const CellGrid g(M(52), 3, 4);
    EXPECT_EQ(g.PictureWidth(), 156);
    EXPECT_EQ(g.PictureHeight(), 172);
    EXPECT_EQ(g.CellCount(), 10);
    const int perRow[] = {3, 2, 3, 2};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(g.CellsInRow(r), perRow[r]);
    const auto t = g.Teile();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t.front(), (Teil{0, 0, 1}));
    // The first cell of row 1 sits at x = h = 26 and y = p = 40. It has list index 3 but number 4,
    // because numbers start at 1.
    EXPECT_EQ(t[3], (Teil{26, 40, 4}));
    EXPECT_EQ(t.back(), (Teil{78, 120, 10}));
}

// FieldIndex counts from 0 along the rows, and the number stored in a list entry is that index
// plus one. Code that turns a row and column into a list position relies on this order.
TEST(CellGridTest, ListOrderMatchesFieldIndex) {
    for (int zeilen : {4, 5, 9})
        for (int spalten : {3, 4, 8}) {
            const CellGrid g(M(84), spalten, zeilen);
            const auto t = g.Teile();
            ASSERT_EQ(static_cast<std::int64_t>(t.size()), g.CellCount());
            std::size_t i = 0;
            for (int r = 0; r < zeilen; ++r)
                for (int k = 0; k < g.CellsInRow(r); ++k, ++i) {
                    ASSERT_EQ(g.FieldIndex(r, k), static_cast<int>(i));
                    EXPECT_EQ(t[i], (Teil{g.Square(r, k).x, g.Square(r, k).y,
                                          static_cast<std::int32_t>(i + 1)}));
                }
        }
}

// In C++ -1 % 2 is -1, so a parity check against 1 would take row -1 for an even one and lose the
// shift by h. The ring around the grid uses row -1, which is why this matters.
TEST(CellGridTest, NegativeRowsCountAsOdd) {
    const CellGrid g(M(52), 3, 4);
    EXPECT_EQ(g.Square(-1, 0), (gfx::Point{26, -40}));
    EXPECT_EQ(g.Square(-2, -1), (gfx::Point{-52, -80}));
    EXPECT_EQ(g.CellsInRow(-1), 2);
    const auto ring = g.RingSquares(RingOrder::TopBottomFirst);
    EXPECT_EQ(ring.front(), (gfx::Point{-26, -40})); // row -1 starts at X = -h
}

// Turning a grid into its picture size and back must lose nothing. The height is (rows - 1) * p +
// s, so the row count is (height - s) / p + 1.
TEST(CellGridTest, PictureOfTheMakerGivesItsGridBack) {
    for (int s : kWabengroessen)
        for (int zeilen = 4; zeilen < 20; ++zeilen) {
            const CellGrid g(M(s), 5, zeilen);
            const auto back = CellGrid::FromPicture(M(s), static_cast<int>(g.PictureWidth()),
                                                    static_cast<int>(g.PictureHeight()));
            EXPECT_EQ(back.Spalten(), 5);
            EXPECT_EQ(back.Zeilen(), zeilen) << s;
        }
}

TEST(CellGridTest, RingOrdersVisitTheSamePositions) {
    const CellGrid g(M(68), 4, 5);
    auto a = g.RingSquares(RingOrder::TopBottomFirst);
    auto b = g.RingSquares(RingOrder::SidesFirst);
    EXPECT_EQ(a.size(), 2u * (4 + 1) + 2u * (5 + 2));
    EXPECT_EQ(b.front(), g.Square(-1, -1));
    auto key = [](gfx::Point p) { return std::pair{p.x, p.y}; };
    // A multiset also compares how often each position occurs, which a plain set would hide.
    std::multiset<std::pair<int, int>> sa, sb;
    for (auto p : a)
        sa.insert(key(p));
    for (auto p : b)
        sb.insert(key(p));
    EXPECT_EQ(sa, sb);
}

TEST(CellGridTest, BottomRingRowOfSeventeenRows) {
    // A picture 692 pixels high holds 17 rows of size 52.
    const auto g = CellGrid::FromPicture(M(52), 156, 692);
    EXPECT_EQ(g.Zeilen(), 17);
    // Row 17 is odd, so column -1 lies at 26 - 52 = -26, and 17 * 40 = 680 is still above the
    // picture's end at 692. This ring row fills the gaps between the lowest tips.
    EXPECT_EQ(g.Square(17, -1), (gfx::Point{-26, 680}));
}

// Counts, for every pixel of the grid's picture, how many hexagons cover it.
std::vector<int> Coverage(const CellGrid& g, bool withRing, int* overlapsInGrid) {
    const Hexagon hex(g.Mass());
    const int s = g.Mass().s;
    const int w = static_cast<int>(g.PictureWidth()), h = static_cast<int>(g.PictureHeight());
    std::vector<int> count(static_cast<std::size_t>(w) * h, 0);
    auto add = [&](gfx::Point sq) {
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const int px = sq.x + x, py = sq.y + y;
                // Ring squares reach beyond the picture, so their pixels are clipped before the
                // index is formed.
                if (px >= 0 && py >= 0 && px < w && py < h && hex.Contains(x, y))
                    ++count[static_cast<std::size_t>(py) * w + px];
            }
    };
    for (const Teil& t : g.Teile())
        add({t.X, t.Y});
    *overlapsInGrid = 0;
    for (int c : count)
        *overlapsInGrid += c > 1;
    if (withRing) {
        std::set<std::pair<int, int>> seen;
        for (auto p : g.RingSquares(RingOrder::TopBottomFirst))
            if (seen.insert({p.x, p.y}).second) add(p);
    }
    return count;
}

TEST(CellGridTest, GridAndRingCoverEveryPixelExactlyOnce) {
    std::vector<int> sizes(kWabengroessen.begin(), kWabengroessen.end());
    for (int s = CellSize::kMin; s <= CellSize::kMax; s += 4)
        sizes.push_back(s);
    // The size list holds the four usual sizes and then each allowed size from kMin to kMax. Both
    // column counts and both row counts matter, since the last row may be a full or a shortened
    // one.
    for (int s : sizes)
        for (int spalten : {3, 4})
            for (int zeilen : {4, 5}) {
                if (s > 104 && (spalten > 3 || zeilen > 4)) continue; // keep the sweep quick
                const CellGrid g(M(s), spalten, zeilen);
                int overlaps = 0;
                const auto count = Coverage(g, true, &overlaps);
                ASSERT_EQ(overlaps, 0) << "s " << s << " " << spalten << "x" << zeilen;
                int wrong = 0;
                for (int c : count)
                    wrong += c != 1;
                ASSERT_EQ(wrong, 0) << "s " << s << " " << spalten << "x" << zeilen;
            }
}

TEST(CellGridTest, LargerGridsOfTheFourSizesTile) {
    for (int s : kWabengroessen) {
        const CellGrid g(M(s), 9, 11);
        int overlaps = 0;
        const auto count = Coverage(g, true, &overlaps);
        EXPECT_EQ(overlaps, 0) << s;
        EXPECT_EQ(std::count(count.begin(), count.end(), 1), static_cast<long>(count.size())) << s;
    }
}

// The expected values are columns, rows, grid width and height, then the left, right, top and
// bottom margins. For 738 x 369 at size 84, 738 / 84 gives 8 columns and 672 pixels, leaving 33 on
// either side; five rows take 4 * 64 + 84 = 340, leaving 29, split 14 and 15. An odd spare pixel
// goes to the right or bottom.
TEST(GridFitTest, CentresTheLargestGrid) {
    struct Case {
        int B, H, s;
        GridFit want;
    } cases[] = {
        {738, 369, 84, {8, 5, 672, 340, 33, 33, 14, 15}},
        {156, 176, 52, {3, 4, 156, 172, 0, 0, 2, 2}},
        {157, 211, 52, {3, 4, 156, 172, 0, 1, 19, 20}},
        {155, 212, 52, {2, 4, 104, 172, 25, 26, 20, 20}}, // 212 would hold 5 rows exactly
        {156, 214, 52, {3, 5, 156, 212, 0, 0, 1, 1}},
        {700, 700, 104, {6, 8, 624, 657, 38, 38, 21, 22}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridFit::Berechnen(c.B, c.H, M(c.s)), c.want) << c.B << "x" << c.H;
}

} // namespace
} // namespace honeycomb
