// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CellixSmoke, OpensTheSamplePuzzleCentredWithFrameBoardAndSlots) {
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.celx";
    const auto shot =
        test_support::ShowOnVirtualScreen({CELLIX_PROGRAM, {sample}, "Cellix", "cellix-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    // A 672 x 340 board of 84-pixel cells: 200 wider, s + 94 higher, centred.
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 872, 518));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(0, 0), 0xC0CCC0u);     // raised outer frame
    EXPECT_EQ(at(871, 517), 0x306630u); // its shaded corner
    EXPECT_EQ(at(300, 12), 0x008000u);  // title bar
    EXPECT_EQ(at(700, 300), 0xC0CCC0u); // panel separator
    EXPECT_EQ(at(703, 300), 0x306630u);
    EXPECT_EQ(at(17, 159), 0x306630u);           // frame round the board
    EXPECT_EQ(at(18 + 42, 160 + 42), 0xE3EDD1u); // an empty field
}

} // namespace
