/*
 * Tests how BarLayout fills a grid with bars for each pattern number, how single bars are stored,
 * and how ClockRandom supplies lengths. Patterns 0, 4 and 8 follow fixed rules; the others draw a
 * value for each bar. A scripted source makes drawn rows predictable, while the clock source is
 * used for checks that must hold whatever is drawn.
 */
#include "bar_puzzle/BarLayout.h"

#include "Fixtures.h"
#include "LayoutChecks.h"
#include "ScriptedRandom.h"
#include "bar_puzzle/ClockRandom.h"

#include <gtest/gtest.h>

namespace bar_puzzle {
namespace {

using test::Consistent;
using test::RowLengths;
using test::ScriptedRandom;

// The pattern has to be set before neuteile, which lays out the bars by it.
BarLayout Generate(int Mass, int spalten, int zeilen, int muster, RandomSource& random) {
    BarLayout layout(Mass, spalten, zeilen);
    layout.SetMuster(muster);
    layout.neuteile(random);
    return layout;
}

TEST(BarLayout, PatternZeroGivesSingleCellsNumberedRowByRow) {
    ScriptedRandom random({0});
    const BarLayout layout = Generate(55, 10, 7, 0, random);
    ASSERT_EQ(layout.Steine().size(), 70u);
    // Number, column, row and length, in that order. The bar in row 2, column 3 stands at index 23
    // and has number 24, as numbers start at 1.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(layout.Steine()[r * 10 + c], (Stein{r * 10 + c + 1, c, r, 1}));
    EXPECT_TRUE(Consistent(layout));
}

TEST(BarLayout, FixedLengthPatterns) {
    struct Case {
        int muster, Mass, spalten;
        std::vector<int> even, odd; // rows 0 and 1
    };
    // Pattern 4 repeats one length and cuts the last bar: 20 columns take six bars of 3, then 2.
    // Pattern 8 opens even rows with a 1, and odd rows are their mirror image, so 21 columns give
    // 1, six of 3, 2 and then 2, six of 3, 1.
    const Case cases[] = {
        {4, 40, 10, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}},             // v = 1, at least 2
        {4, 40, 20, {3, 3, 3, 3, 3, 3, 2}, {3, 3, 3, 3, 3, 3, 2}}, // v = 3
        {4, 40, 30, {5, 5, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5}},       // longer than 4
        {8, 40, 10, {1, 2, 2, 2, 2, 1}, {1, 2, 2, 2, 2, 1}},
        {8, 40, 11, {1, 2, 2, 2, 2, 2}, {2, 2, 2, 2, 2, 1}},
        {8, 40, 20, {1, 3, 3, 3, 3, 3, 3, 1}, {1, 3, 3, 3, 3, 3, 3, 1}},
        {8, 40, 21, {1, 3, 3, 3, 3, 3, 3, 2}, {2, 3, 3, 3, 3, 3, 3, 1}},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({3});
        const BarLayout layout = Generate(c.Mass, c.spalten, 4, c.muster, random);
        SCOPED_TRACE(testing::Message()
                     << "pattern " << c.muster << ", " << c.spalten << " columns");
        EXPECT_EQ(RowLengths(layout.Steine(), 0), c.even);
        EXPECT_EQ(RowLengths(layout.Steine(), 1), c.odd);
        EXPECT_EQ(RowLengths(layout.Steine(), 2), c.even);
        EXPECT_EQ(RowLengths(layout.Steine(), 3), c.odd);
        // Fixed patterns must not touch the random source; one drawn value of 3 would have given a
        // bar of 4.
        EXPECT_EQ(random.draws, 0);
        EXPECT_TRUE(Consistent(layout));
    }
}

TEST(BarLayout, RandomPatternsTakeOnePlusTheDrawnValueAndCutTheLastBar) {
    for (int muster : {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}) {
        // Lengths 4, 1, 3, 2, 4 ...: the row of 10 is 4, 1, 3, 2 exactly and
        // the next starts again with the cycle where it was.
        ScriptedRandom random({3, 0, 2, 1, 3, 3, 3});
        const BarLayout layout = Generate(40, 10, 3, muster, random);
        SCOPED_TRACE(muster);
        EXPECT_EQ(RowLengths(layout.Steine(), 0), (std::vector<int>{4, 1, 3, 2}));
        EXPECT_EQ(RowLengths(layout.Steine(), 1), (std::vector<int>{4, 4, 2})); // 4 cut to 2
        // Row 0 uses four scripted values and row 1 three, which ends the cycle of seven, so row 2
        // equals row 0. This works only if one value is drawn per bar and none after the row is
        // full.
        EXPECT_EQ(RowLengths(layout.Steine(), 2), (std::vector<int>{4, 1, 3, 2}));
        EXPECT_EQ(random.reseeds, 3); // once at the start of every row
        EXPECT_TRUE(Consistent(layout));
    }
}

TEST(BarLayout, EveryPatternKeepsTheInvariantsWithTheClockSource) {
    ClockRandom random;
    for (int muster = 0; muster < BarLayout::kMusterCount; ++muster)
        for (auto [Mass, spalten, zeilen] : {std::tuple{55, 10, 7},
                                             {40, 11, 6},
                                             {70, 9, 9},
                                             {40, 16, 16},
                                             {40, 1, 3},
                                             {40, 5, 1}}) {
            const BarLayout layout = Generate(Mass, spalten, zeilen, muster, random);
            ASSERT_TRUE(Consistent(layout)) << "pattern " << muster;
            // The limit of 4 comes from adding 1 to a drawn value of 0 to 3. The fixed patterns
            // can exceed it, as pattern 4 does with bars of 5 on 30 columns.
            const bool random_pattern = muster != 0 && muster != 4 && muster != 8;
            for (const Stein& s : layout.Steine()) {
                if (random_pattern) {
                    ASSERT_LE(s.L, 4);
                }
            }
        }
}

TEST(BarLayout, NoBarsWithoutAWholeRowOrColumn) {
    // A grid without columns or without rows yields an empty list rather than an error.
    ScriptedRandom random({1});
    EXPECT_TRUE(Generate(40, 0, 5, 12, random).Steine().empty());
    EXPECT_TRUE(Generate(40, 5, 0, 12, random).Steine().empty());
}

TEST(BarLayout, TeileAendernStepsDownThroughThePatternsAndWraps) {
    BarLayout layout(40, 10, 5);
    layout.SetMuster(12);
    std::vector<int> seen;
    // Thirteen steps from 12 go down to 0 and then back to 12, so each pattern turns up once.
    for (int i = 0; i < 13; ++i) {
        layout.NaechstesMuster();
        seen.push_back(layout.Muster());
    }
    EXPECT_EQ(seen, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12}));
}

TEST(BarLayout, NewLayoutReplacesTheOldOne) {
    ScriptedRandom random({0});
    BarLayout layout = Generate(40, 10, 5, 0, random);
    layout.SetMuster(4);
    layout.neuteile(random);
    // Five rows of five bars of 2 make 25; anything left of the former 50 single cells would raise
    // the count.
    EXPECT_EQ(layout.Steine().size(), 25u);
    EXPECT_TRUE(Consistent(layout));
}

TEST(BarLayout, SetzenStoresAtItsNumberAndStaysInsideTheGrid) {
    BarLayout layout(40, 5, 2);
    // Number 3 goes to index 2, so the list grows to three entries although bars 1 and 2 have not
    // been set.
    layout.setzen({3, 1, 1, 2});
    ASSERT_EQ(layout.Steine().size(), 3u);
    EXPECT_EQ(layout.Steine()[2], (Stein{3, 1, 1, 2}));
    EXPECT_EQ(layout.Raster().At(1, 1), 3);
    EXPECT_EQ(layout.Raster().At(1, 2), 3);
    EXPECT_EQ(layout.Raster().At(1, 3), 0);
    layout.setzen({4, 3, 1, 9}); // runs past the right edge: only cells 3 and 4
    layout.setzen({5, 0, 7, 1}); // below the grid: no cell
    layout.setzen({0, 0, 0, 1}); // no number: ignored
    // A grid of 5 x 2 cells has room for 10 bars at most. Refusing larger numbers keeps the list
    // from growing without bound, and column plus length would overflow an int here.
    layout.setzen({0x7FFFFFFF, 0x7FFFFFF0, 1, 0x7FFFFFF0}); // more bars than cells: ignored
    EXPECT_EQ(layout.Raster().At(1, 4), 4);
    // Bar 5 counts although it covers no cell: a bar outside the grid is still stored in the list,
    // just not in the raster.
    EXPECT_EQ(layout.Steine().size(), 5u);
    layout.leer();
    EXPECT_EQ(layout.Raster(), Raster(2, 5));
}

TEST(ClockRandom, SameClockReadingsGiveTheSameNumbers) {
    auto run = [](std::uint64_t start) {
        std::uint64_t now = start;
        // Each reading moves the clock on by one, so equal starts give equal sequences of
        // readings.
        ClockRandom random([&] { return now++; });
        std::vector<int> out;
        for (int row = 0; row < 4; ++row) {
            random.Reseed();
            for (int i = 0; i < 32; ++i)
                out.push_back(random.Uniform4());
        }
        return out;
    };
    EXPECT_EQ(run(1000), run(1000));
    EXPECT_NE(run(1000), run(2000));
    for (int v : run(1000))
        ASSERT_TRUE(v >= 0 && v <= 3);
}

TEST(ClockRandom, AClockThatStandsStillDoesNotRepeatTheRow) {
    // With the reading stuck at 42, Reseed must bring in something besides the time. Otherwise
    // rows begun within one clock tick would look alike, since a layout reseeds at the start of
    // every row.
    ClockRandom random([] { return std::uint64_t{42}; });
    std::vector<int> first, second;
    random.Reseed();
    for (int i = 0; i < 32; ++i)
        first.push_back(random.Uniform4());
    random.Reseed();
    for (int i = 0; i < 32; ++i)
        second.push_back(random.Uniform4());
    EXPECT_NE(first, second);
}

} // namespace
} // namespace bar_puzzle
