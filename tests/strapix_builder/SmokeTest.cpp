// Starts the real program on a virtual X screen, reads its window's geometry
// and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(StrapixBuilderSmoke, ShowsTheEmptyWindowCentredWithItsFrameAndButtons) {
    const auto shot = test_support::ShowOnVirtualScreen(
        {STRAPIX_BUILDER_PROGRAM, {}, "Strapix-Builder", "strapix-builder-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    ASSERT_NO_FATAL_FAILURE(test_support::ExpectCentredWindow(*shot, 900, 750));

    auto at = [&](int x, int y) { return shot->At(x, y); };
    EXPECT_EQ(at(0, 0), 0xC0C0C0u);     // raised outer bevel
    EXPECT_EQ(at(899, 749), 0x808080u); // its shaded corner
    EXPECT_EQ(at(400, 20), 0x000000u);  // title bar
    EXPECT_EQ(at(300, 300), 0xE0E0E0u); // empty work area
    EXPECT_EQ(at(678, 300), 0xC0C0C0u); // divider
    EXPECT_EQ(at(681, 300), 0x808080u);
    EXPECT_EQ(at(758, 80), 0x33669Au); // face of "Bild laden"
}

} // namespace
