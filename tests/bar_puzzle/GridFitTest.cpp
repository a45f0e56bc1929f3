/*
 * Checks the arithmetic that comes before any cutting: how many whole units fit into a picture,
 * how the remaining pixels are split into margins, how a large picture is shrunk to the work area,
 * and which unit it starts with.
 */
#include "bar_puzzle/GridFit.h"

#include "bar_puzzle/Intake.h"

#include <gtest/gtest.h>

namespace bar_puzzle {
namespace {

TEST(GridFit, HalvesRoundToTheEvenNeighbour) {
    // 3 / 2 = 1.5 goes up to 2, but 5 / 2 = 2.5 goes down to 2: an exact half lands on the even
    // number.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1},  {3, 2},  {5, 2},
                                         {7, 4}, {9, 4}, {13, 6}, {15, 8}, {50, 25}};
    for (auto [excess, left] : cases)
        EXPECT_EQ(HalfToEven(excess), left) << excess;
}

TEST(GridFit, ComputesCellsAndMargins) {
    struct Case {
        int Mass, width, height;
        GridFit want;
    };
    // Left and top get the rounded half and right and bottom the rest, so 15 splits into 8 and 7.
    // Excess in the height gives Senkrecht even if the width has some too; Waagerecht needs excess
    // in the width alone.
    const Case cases[] = {
        {55, 600, 400, {10, 7, 25, 25, 8, 7, Randart::Senkrecht}},
        {40, 440, 240, {11, 6, 0, 0, 0, 0, Randart::Keine}},
        {40, 441, 240, {11, 6, 0, 1, 0, 0, Randart::Waagerecht}},
        {40, 445, 240, {11, 6, 2, 3, 0, 0, Randart::Waagerecht}},
        {40, 440, 247, {11, 6, 0, 0, 4, 3, Randart::Senkrecht}},
        {70, 600, 50, {8, 0, 20, 20, 25, 25, Randart::Senkrecht}},
    };
    for (const Case& c : cases) {
        const GridFit f = rechnen(c.Mass, c.width, c.height);
        EXPECT_EQ(f, c.want) << c.Mass << " " << c.width << "x" << c.height;
    }
}

TEST(GridFit, MarginsAlwaysAddUpToTheExcess) {
    for (int Mass = kMinMass; Mass <= kMaxMass; ++Mass)
        for (int side = kMinPictureSide; side <= kDefaultFlaeche; side += 7) {
            // The height is 3 more than the width, so the two directions usually have a different
            // excess.
            const GridFit f = rechnen(Mass, side, side + 3);
            ASSERT_EQ(f.randLinks + f.randRechts, side - f.Spalten * Mass);
            ASSERT_EQ(f.randOben + f.randUnten, side + 3 - f.Zeilen * Mass);
            ASSERT_LT(f.randLinks + f.randRechts, Mass);
            ASSERT_LE(f.randRechts - f.randLinks, 1);
            ASSERT_GE(f.randRechts - f.randLinks, -1);
        }
}

TEST(GridFit, NoGridWithoutAPositiveUnit) {
    EXPECT_EQ(rechnen(0, 600, 400), GridFit{});
    EXPECT_EQ(rechnen(-5, 600, 400), GridFit{});
}

TEST(Intake, FitsIntoTheSquareWorkAreaWithoutEnlarging) {
    struct Case {
        int width, height, flaeche;
        gfx::Size want;
    };
    // The longer side is brought to the area and the other is rounded: 274 x 648 / 800 = 221.9
    // becomes 222.
    const Case cases[] = {
        {2000, 1000, 600, {600, 300}}, {1000, 2000, 600, {300, 600}}, {300, 300, 600, {300, 300}},
        {800, 800, 648, {648, 648}},   {274, 800, 648, {222, 648}},   {1001, 500, 648, {648, 324}},
        {600, 599, 648, {600, 599}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitSize(c.width, c.height, c.flaeche), c.want) << c.width << "x" << c.height;
}

TEST(Intake, StartsWithTheLargerUnitOnlyForPicturesOfAtLeast275) {
    // The smaller side decides: 274 in either direction is enough for unit 40.
    EXPECT_EQ(StartMass(300, 300), 55);
    EXPECT_EQ(StartMass(275, 275), 55);
    EXPECT_EQ(StartMass(274, 800), 40);
    EXPECT_EQ(StartMass(800, 274), 40);
}

} // namespace
} // namespace bar_puzzle
