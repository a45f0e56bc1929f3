// Starts the real program on a virtual X screen, reads the window's
// geometry and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(TilboMakerSmoke, ShowsTheEmptyWindowCentredInThePlayersColours) {
    const auto shot = test_support::ShowOnVirtualScreen(
        {TILBO_MAKER_PROGRAM, {}, "TilboMaker", "tilbo-maker-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 900, 680));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(0, 0), 0xAAAAFFu);     // raised outer bevel
    EXPECT_EQ(at(899, 679), 0x777799u); // its shaded corner
    EXPECT_EQ(at(400, 20), 0x8080FFu);  // title panel
    EXPECT_EQ(at(400, 40), 0xAAAAFFu);  // groove under it
    EXPECT_EQ(at(400, 44), 0x777799u);
    EXPECT_EQ(at(300, 300), 0xCDCEE4u); // empty picture area
    EXPECT_EQ(at(760, 64), 0x8080FFu);  // the "Bild laden" button
}

} // namespace
