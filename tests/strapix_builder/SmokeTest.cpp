// Starts the real program on a virtual X screen, reads its window's geometry
// and a screenshot, and ends it.
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace {

using test_support::kScreenHeight;
using test_support::kScreenWidth;

TEST(StrapixBuilderSmoke, ShowsTheEmptyWindowCentredWithItsFrameAndButtons) {
    const auto shot = test_support::ShowOnVirtualScreen(
        {STRAPIX_BUILDER_PROGRAM, {}, "Strapix-Builder", "strapix-builder-smoke"});
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    ASSERT_TRUE(shot->window.has_value()) << shot->tree;
    const test_support::WindowGeometry& w = *shot->window;
    EXPECT_EQ(w.width, 900);
    EXPECT_EQ(w.height, 750);
    EXPECT_EQ(w.left, (kScreenWidth - 900) / 2);
    EXPECT_EQ(w.top, (kScreenHeight - 750) / 2);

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
