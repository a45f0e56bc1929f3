// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TilboSmoke, ShowsTheSamplePuzzleDealtAndCentred) {
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.pux";
    const auto shot =
        test_support::ShowOnVirtualScreen({TILBO_PROGRAM, {sample}, "Tilbo", "tilbo-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    // The 4 x 3 sample: a 304 x 228 board below the band, centred on the screen.
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 532, 462));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(0, 0), 0xAAAAFFu);     // raised outer bevel
    EXPECT_EQ(at(531, 461), 0x777799u); // its shaded corner
    EXPECT_EQ(at(250, 10), 0x8080FFu);  // title panel
    EXPECT_EQ(at(250, 40), 0xAAAAFFu);  // groove under it
    EXPECT_EQ(at(250, 43), 0x777799u);
    EXPECT_EQ(at(23, 222), 0xCDCEE4u); // empty board
    EXPECT_EQ(at(17, 300), 0x777799u); // sunken frame round it
    EXPECT_EQ(at(322, 300), 0xAAAAFFu);
    EXPECT_NE(at(6 + 65, 46 + 65), 0xCDCEE4u); // a dealt piece in the first slot of the band
}

} // namespace
