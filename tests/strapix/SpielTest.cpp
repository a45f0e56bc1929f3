#include "strapix/Spiel.h"

#include <gtest/gtest.h>

#include <map>

namespace strapix {
namespace {

using bar_puzzle::Stein;

// Two rows of four cells: row 0 as 2 + 2, row 1 as 1 + 3.
std::vector<Stein> FourBars() {
    return {{1, 0, 0, 2}, {2, 2, 0, 2}, {3, 0, 1, 1}, {4, 1, 1, 3}};
}

TEST(Spiel, DealsEveryOpenBarWithEqualOdds) {
    Spiel s(FourBars(), 4, 2);
    std::mt19937 random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        s.Deal(random);
        ++seen[s.Current()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (auto [bar, count] : seen)
        EXPECT_NEAR(count, 1000, 120) << bar;
}

TEST(Spiel, NeverDealsAPlacedBar) {
    Spiel s(FourBars(), 4, 2);
    std::mt19937 random(1);
    s.NextBar(); // 1
    ASSERT_TRUE(s.Place({2, 0}));
    s.NextBar(); // 2
    ASSERT_TRUE(s.Place({0, 1}));
    for (int i = 0; i < 200; ++i) {
        s.Deal(random);
        EXPECT_TRUE(s.Current() == 0 || s.Current() == 3) << s.Current();
    }
}

TEST(Spiel, NextBarWrapsAndSkipsPlacedBars) {
    Spiel s(FourBars(), 4, 2);
    // From bar 3 "next" wraps to 0.
    s.NextBar(), s.NextBar(), s.NextBar();
    EXPECT_EQ(s.Current(), 3);
    s.NextBar();
    EXPECT_EQ(s.Current(), 0);
    ASSERT_TRUE(s.Place({0, 0}));
    s.NextBar();
    EXPECT_EQ(s.Current(), 1);
    ASSERT_TRUE(s.Place({2, 0}));
    s.NextBar();
    EXPECT_EQ(s.Current(), 2);
    // Two left: they alternate.
    s.NextBar();
    EXPECT_EQ(s.Current(), 3);
    s.NextBar();
    EXPECT_EQ(s.Current(), 2);
}

TEST(Spiel, PlacingCountsCoversAndEndsTheGame) {
    Spiel s(FourBars(), 4, 2);
    EXPECT_EQ(s.Remaining(), 4);
    // The current bar (0, two cells) dropped onto row 1 at column 1.
    ASSERT_TRUE(s.Place({1, 1}));
    EXPECT_EQ(s.Steine()[0].W, 0);
    EXPECT_TRUE(s.Belegt().IsCovered(1, 1) && s.Belegt().IsCovered(2, 1));
    EXPECT_FALSE(s.Belegt().IsCovered(0, 0));
    EXPECT_EQ(s.Remaining(), 3);
    // A placed bar cannot be placed again.
    EXPECT_FALSE(s.Place({0, 0}));

    s.NextBar();
    // Overlapping placed cells is allowed.
    ASSERT_TRUE(s.Place({1, 1}));
    s.NextBar();
    s.NextBar();
    ASSERT_TRUE(s.Place({0, 0}));
    s.NextBar();
    ASSERT_TRUE(s.Place({0, 0}));
    EXPECT_TRUE(s.Finished());
    EXPECT_TRUE(s.Belegt().AnyEmpty());
}

TEST(Spiel, RefusesACellThatLeavesTheGrid) {
    Spiel s(FourBars(), 4, 2);
    s.NextBar(), s.NextBar(), s.NextBar(); // bar 3, three cells long
    EXPECT_FALSE(s.Place({2, 1}));
    EXPECT_FALSE(s.Place({0, 2}));
    EXPECT_EQ(s.Remaining(), 4);
    EXPECT_FALSE(s.Belegt().IsCovered(2, 1));
    EXPECT_TRUE(s.Place({1, 1}));
}

} // namespace
} // namespace strapix
