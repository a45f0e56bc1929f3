// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StrapixSmoke, ShowsTheSamplePuzzleCentredWithItsFrameAndBoard) {
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.stpx";
    const auto shot =
        test_support::ShowOnVirtualScreen({STRAPIX_PROGRAM, {sample}, "Strapix", "strapix-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    // 550 x 385 board with a grid unit of 55, centred on the 1280 x 1024 screen.
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 892, 499));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(0, 0), 0xE2E2B0u);     // raised outer bevel
    EXPECT_EQ(at(891, 498), 0xA2A270u); // its shaded corner
    EXPECT_EQ(at(628, 300), 0xE2E2B0u); // divider
    EXPECT_EQ(at(631, 300), 0xA2A270u);
    EXPECT_EQ(at(42, 74), 0x727240u);         // frame round the board
    EXPECT_EQ(at(43 + 3, 75 + 3), 0xD2D2A0u); // empty board
    EXPECT_EQ(at(200, 12), 0x000000u);        // title bar
}

} // namespace
