/*
 * Runs the whole way from a picture to a finished document: fit to the work area, choose a unit,
 * cut to the grid, lay the bars. Scripted random values make the bar lengths predictable, and
 * BuildDocument reports a refusal as a result without a value.
 */
#include "bar_puzzle/Pipeline.h"

#include "Fixtures.h"
#include "LayoutChecks.h"
#include "ScriptedRandom.h"
#include "bar_puzzle/StpxFile.h"

#include <gtest/gtest.h>

namespace bar_puzzle {
namespace {

TEST(Pipeline, FitsCutsAndGeneratesAPlayableDocument) {
    test::ScriptedRandom random({1, 2, 0, 3});
    BuildOptions options;
    options.flaeche = 600;
    const auto doc = BuildDocument(test::Pattern(2000, 1000), options, random); // fitted 600 x 300
    ASSERT_TRUE(doc) << doc.error().message;
    EXPECT_EQ(doc->Mass, 55);
    EXPECT_EQ(doc->picture.Width(), 550);  // 10 columns
    EXPECT_EQ(doc->picture.Height(), 275); // 5 rows
    EXPECT_TRUE(doc->Gitter);
    EXPECT_FALSE(doc->Daneben);
    EXPECT_TRUE(CheckPlayable(*doc));
    // A drawn value v gives a bar of v + 1 cells, so 1, 2, 0, 3 become 2, 3, 1, 4, which fill the
    // 10 columns exactly.
    EXPECT_EQ(test::RowLengths(doc->Steine, 0), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(ReadStpx(EncodeStpx(*doc)).outcome, StpxOutcome::Ok);
}

TEST(Pipeline, TakesTheGivenUnitAndPattern) {
    test::ScriptedRandom random({0});
    BuildOptions options;
    options.Mass = 40;
    options.Muster = 0;
    const auto doc = BuildDocument(test::Pattern(440, 240), options, random);
    ASSERT_TRUE(doc) << doc.error().message;
    EXPECT_EQ(doc->picture, test::Pattern(440, 240)); // no margins: copied as it is
    // 11 x 6 cells and 66 bars: one bar for each cell.
    EXPECT_EQ(doc->Steine.size(), 66u);
}

TEST(Pipeline, RefusesWhatTheBuilderRefuses) {
    test::ScriptedRandom random({0});
    // Each of these options differs from the defaults in one value, so the two refusals are tested
    // apart.
    BuildOptions bad_mass;
    bad_mass.Mass = 39;
    BuildOptions bad_pattern;
    bad_pattern.Muster = 13;
    EXPECT_FALSE(BuildDocument(test::Pattern(199, 500), {}, random));
    EXPECT_FALSE(BuildDocument(test::Pattern(500, 199), {}, random));
    EXPECT_FALSE(BuildDocument(test::Pattern(10000, 200), {}, random)); // fitted 648 x 13
    EXPECT_FALSE(BuildDocument(test::Pattern(400, 400), bad_mass, random));
    EXPECT_FALSE(BuildDocument(test::Pattern(400, 400), bad_pattern, random));
}

} // namespace
} // namespace bar_puzzle
