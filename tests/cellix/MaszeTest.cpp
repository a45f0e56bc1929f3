/*
 * Checks the window's layout arithmetic and the background drawn from it. Masze::Berechnen takes
 * the picture size, the cell size and whether a game runs, and derives all positions from them;
 * Hintergrund then paints frames and bevels at these places. A running game adds a slot row, which
 * pushes the board down and makes the window higher.
 */
#include "cellix/Masze.h"

#include <gtest/gtest.h>

namespace cellix {
namespace {

constexpr std::uint32_t kFlaeche = 0xE3EDD1, kLicht = 0xC0CCC0, kSchatten = 0x306630;

TEST(MaszeTest, IdleWindowAroundTheTitlePicture) {
    // Without a game the window is 200 wider and 76 higher than the picture: 129 + 200 and 121 +
    // 76.
    const Masze a = Masze::Berechnen({129, 121}, 0, false);
    EXPECT_EQ(a.breite, 329);
    EXPECT_EQ(a.hoehe, 197);
    EXPECT_EQ(a.E, 157);
    EXPECT_EQ(a.bild, gfx::Rect::FromXywh(18, 58, 129, 121));
    EXPECT_EQ(a.laden, gfx::Point(176, 59));
    EXPECT_EQ(a.grundTop, 85);
    EXPECT_EQ(a.sehenTop, 111);
    EXPECT_EQ(a.ausLeft, 329 - 22 - 15);
    EXPECT_EQ(a.minLeft, a.ausLeft - 24);
    EXPECT_EQ(a.ztLeft, a.minLeft - 24);
    EXPECT_EQ(a.label1Breite, 313);
    EXPECT_EQ(a.labelzTop, 137);
    EXPECT_EQ(a.label2Top, 164);
}

TEST(MaszeTest, RunningGameMakesRoomForTheSlotRow) {
    // s = 52 with 17 rows: a picture 692 pixels high.
    const Masze a = Masze::Berechnen({468, 692}, 52, true);
    EXPECT_EQ(a.breite, 668);
    // The slot row adds the cell size and 18 more to the 76 of the idle window; the board moves
    // down by the same 70 pixels, from 58 to 128.
    EXPECT_EQ(a.hoehe, 692 + 52 + 94);
    EXPECT_EQ(a.bild.top, 52 + 76);
    EXPECT_EQ(a.E, 496);
    // Three cells of 52 leave four equal gaps: 334 / 4, rounded down to 83.
    EXPECT_EQ(a.SchieberLuecke(), (496 - 6 - 156) / 4);
    EXPECT_EQ(a.SchieberX(0), 83 + 8);
    EXPECT_EQ(a.SchieberX(2), 2 * (52 + 83) + 83 + 8);
    // A narrow board leaves no gap, never a negative one.
    EXPECT_EQ(Masze::Berechnen({156, 172}, 104, true).SchieberLuecke(), 0);
}

TEST(MaszeTest, BackgroundFramesBevelsSeparatorAndBoardFrame) {
    // The picture starts at (18, 128), so its frame runs from (17, 127) to (174, 300), one pixel
    // outside on each side.
    const Masze a = Masze::Berechnen({156, 172}, 52, true);
    const gfx::Bitmap hig = a.Hintergrund();
    ASSERT_EQ(hig.Width(), 356);
    ASSERT_EQ(hig.Height(), 318);
    auto at = [&](int x, int y) { return hig.Pixel(x, y).Rgb(); };
    struct Case {
        const char* what;
        int x, y;
        std::uint32_t rgb;
    } cases[] = {
        {"outer ring, top left", 0, 0, kLicht},
        {"outer ring, bottom right", 355, 317, kSchatten},
        {"inner ring, top left", 4, 4, kSchatten},
        {"inside the frame", 20, 60, kFlaeche},
        {"title bevel, lit", 10, 42, kLicht},
        {"title bevel, shaded", 10, 45, kSchatten},
        {"slot row bevel, lit", 10, 52 + 60, kLicht},
        {"slot row bevel, shaded", 10, 52 + 63, kSchatten},
        {"slot row bevel ends at the panel", a.E + 10, 52 + 60, kFlaeche},
        {"separator, lit", a.E, 200, kLicht},
        {"separator, shaded", a.E + 3, 200, kSchatten},
        {"board frame, top left", 17, 127, kSchatten},
        {"board frame, bottom right", 18 + 156, 128 + 172, kSchatten},
        {"board itself is not filled", 18, 128, kFlaeche},
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(c.x, c.y), c.rgb) << c.what;
    // Without a game there is no second bevel.
    const gfx::Bitmap idle = Masze::Berechnen({129, 121}, 0, false).Hintergrund();
    // With a slot row this same pixel is the lit edge of the second bevel.
    EXPECT_EQ(idle.Pixel(10, 112).Rgb(), kFlaeche);
}

} // namespace
} // namespace cellix
