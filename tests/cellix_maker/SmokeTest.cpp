// Starts the real program on a virtual X screen, reads the window's
// geometry and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(CellixMakerSmoke, ShowsTheEmptyWindowCentredWithItsFrameAndPanel) {
    const auto shot = test_support::ShowOnVirtualScreen(
        {CELLIX_MAKER_PROGRAM, {}, "CellixMaker", "cellix-maker-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 900, 800));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(400, 20), 0x005000u);  // title bar
    EXPECT_EQ(at(2, 400), 0x005000u);   // outer frame
    EXPECT_EQ(at(750, 400), 0x005000u); // picture area | panel
    EXPECT_EQ(at(300, 300), 0xE3EDD1u); // empty picture area
    EXPECT_EQ(at(100, 780), 0xD3DDC1u); // status line
    EXPECT_EQ(at(800, 760), 0xD3DDC1u); // lower right box
    EXPECT_EQ(at(765, 50), 0x94C99Au);  // the Laden button
}

} // namespace
