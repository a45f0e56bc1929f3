/*
 * Feeds FindWindow a fixed window listing, so the parsing is tested without a display.
 */
#include "tests/support/VirtualScreen.h"

#include <gtest/gtest.h>

namespace test_support {
namespace {

// Two lines as `xwininfo -root -tree` writes them: relative, then absolute
// position.
constexpr const char* kTree =
    "     0x400001 \"Cellix Hilfe\": (\"cellix\" \"cellix\")  200x100+0+0  +5+6\n"
    "     0x400007 \"Cellix\": (\"cellix\" \"cellix\")  872x518+0+0  +204+253\n"
    "     0x600007 \"Links\": ()  10x20+-3+-4  +-30+-40\n";

// "Cellix Hilfe" stands first in the listing and must not be taken for "Cellix". The expected 204
// and 253 come from the second pair of offsets, not from +0+0.
TEST(FindWindow, TakesSizeAndAbsolutePositionOfTheWindowWithExactlyThatTitle) {
    const auto w = FindWindow(kTree, "Cellix");
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->width, 872);
    EXPECT_EQ(w->height, 518);
    EXPECT_EQ(w->left, 204);
    EXPECT_EQ(w->top, 253);
}

TEST(FindWindow, ReadsNegativePositionsAndMissesUnknownTitles) {
    const auto w = FindWindow(kTree, "Links");
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->left, -30);
    EXPECT_EQ(w->top, -40);
    EXPECT_FALSE(FindWindow(kTree, "Strapix").has_value());
}

} // namespace
} // namespace test_support
