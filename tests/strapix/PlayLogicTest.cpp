/*
 * Tests the player's rules that need no window: where a dropped bar snaps, which cells are
 * covered, how a refused bar glides back, the count and clock texts, and the window layout. Apart
 * from the cell map and the clock, which keep state between calls, these are calculations from
 * arguments to a result. Many expected values are therefore written as the sums that produce them.
 */
#include "strapix/Ablegeregel.h"
#include "strapix/Belegt.h"
#include "strapix/Gleiten.h"
#include "strapix/Masze.h"
#include "strapix/Resttext.h"
#include "strapix/Uhr.h"

#include <gtest/gtest.h>

#include <optional>

namespace strapix {
namespace {

using gfx::Point;
using gfx::Rect;

TEST(Ablegeregel, ToleranceIsHalfTheGridUnitLessTwo) {
    EXPECT_EQ(Ablegeregel(40).Tolerance(), 18);
    EXPECT_EQ(Ablegeregel(70).Tolerance(), 33);
    // Integer division comes first: 55 / 2 = 27, less 2 is 25.
    EXPECT_EQ(Ablegeregel(55).Tolerance(), 25);
}

struct DropCase {
    const char* what;
    int mass;
    int dx, dy; // bar's top-left relative to the board's
    int cells;  // bar length
    // Empty when the drop must be refused.
    std::optional<Point> cell;
};

// A bar moves on to the next cell once it is within tolerance of it, not at the halfway point.
// With unit 40 that is 40 - 18 = 22 pixels past a boundary, with unit 55 it is 55 - 25 = 30.
TEST(Ablegeregel, AcceptsWithinToleranceAndSnapsToTheNearestCell) {
    // Board of 5 x 4 cells at (43, 75).
    const DropCase cases[] = {
        {"t left of the board", 40, -18, 0, 2, Point{0, 0}},
        {"t + 1 left of the board", 40, -19, 0, 2, std::nullopt},
        {"t above the board", 40, 0, -18, 1, Point{0, 0}},
        {"t + 1 above the board", 40, 0, -19, 1, std::nullopt},
        {"right edge t past the board", 40, 3 * 40 + 18, 0, 2, Point{3, 0}},
        {"right edge t + 1 past the board", 40, 3 * 40 + 19, 0, 2, std::nullopt},
        {"bottom edge t below", 40, 0, 3 * 40 + 18, 1, Point{0, 3}},
        {"bottom edge t + 1 below", 40, 0, 3 * 40 + 19, 1, std::nullopt},
        {"21 px past a boundary stays", 40, 40 + 21, 40 + 21, 1, Point{1, 1}},
        {"22 px past a boundary moves on", 40, 40 + 22, 40 + 22, 1, Point{2, 2}},
        {"odd unit 55: 29 stays", 55, 29, 0, 1, Point{0, 0}},
        {"odd unit 55: 30 moves on", 55, 30, 0, 1, Point{1, 0}},
    };
    for (const auto& c : cases) {
        // The board is placed away from the origin, so a calculation that forgets to subtract its
        // position fails.
        const Rect board = Rect::FromXywh(43, 75, 5 * c.mass, 4 * c.mass);
        const Rect bar = Rect::FromXywh(43 + c.dx, 75 + c.dy, c.cells * c.mass, c.mass);
        EXPECT_EQ(Ablegeregel(c.mass).Cell(bar, board), c.cell) << c.what;
    }
}

TEST(Belegt, CoversOnlyBarsInsideTheGrid) {
    Belegt b(4, 2);
    EXPECT_TRUE(b.AnyEmpty());
    EXPECT_TRUE(b.Cover(1, 0, 3));
    EXPECT_FALSE(b.IsCovered(0, 0));
    EXPECT_TRUE(b.IsCovered(1, 0) && b.IsCovered(3, 0));
    EXPECT_FALSE(b.IsCovered(1, 1));

    // Bars that would leave the grid are refused and change nothing.
    EXPECT_FALSE(b.Cover(2, 1, 3));
    EXPECT_FALSE(b.Cover(0, 2, 1));
    EXPECT_FALSE(b.Cover(-1, 1, 2));
    EXPECT_FALSE(b.Cover(0, 1, 0));
    // The refused bar of length 3 at column 2 would have needed column 4. Columns 2 and 3 exist,
    // so this shows that the range is checked before any cell is marked.
    EXPECT_FALSE(b.IsCovered(2, 1));

    EXPECT_TRUE(b.Cover(0, 0, 1));
    EXPECT_TRUE(b.Cover(0, 1, 4));
    EXPECT_FALSE(b.AnyEmpty());
}

TEST(Glide, StepsFivePixelsPerAxisWithoutOvershooting) {
    const Point home{300, 199};
    EXPECT_EQ(GleitSchritt({100, 250}, home), (Point{105, 245}));
    // Only 2 and 3 pixels remain, less than a step, so both axes land exactly on the goal.
    EXPECT_EQ(GleitSchritt({298, 196}, home), home);
    EXPECT_EQ(GleitSchritt({310, 199}, home), (Point{305, 199}));
    EXPECT_EQ(GleitSchritt(home, home), home);

    Point p{17, 403};
    int steps = 0;
    while (p != home && steps < 1000)
        p = GleitSchritt(p, home), ++steps;
    // The longer axis decides: 283 pixels across against 204 up. Adding 4 rounds the division up,
    // giving 57 steps.
    EXPECT_EQ(steps, (300 - 17 + 4) / 5);
}

TEST(Resttext, WordsFollowTheCount) {
    // The full count has no "noch". That rule also wins for a single bar out of one, while the
    // singular depends on the count alone.
    EXPECT_EQ(Resttext(12, 12), " 12 Teile ");
    EXPECT_EQ(Resttext(11, 12), "noch 11 Teile ");
    EXPECT_EQ(Resttext(1, 12), "noch 1 Teil ");
    EXPECT_EQ(Resttext(1, 1), " 1 Teil ");
    EXPECT_EQ(Resttext(0, 12), "");
}

TEST(Uhr, FormatsHoursMinutesSecondsAndWrapsAtMidnight) {
    Uhr u;
    EXPECT_EQ(u.Text(), "00:00:00");
    for (int i = 0; i < 3661; ++i)
        u.Tick();
    EXPECT_EQ(u.Text(), "01:01:01");
    // Continues from the 3661 ticks already made up to 86400, a full day.
    for (int i = 3661; i < 24 * 3600; ++i)
        u.Tick();
    EXPECT_EQ(u.Text(), "00:00:00");
}

TEST(Masze, FollowsBoardAndGridUnit) {
    const Rect work{0, 0, 1280, 1000};
    const auto big = Masze::For({550, 385}, 55, work);
    // The divider lies 78 pixels right of the board's width: 550 + 78. For the empty player below,
    // 152 + 78 = 230.
    EXPECT_EQ(big.divider, 628);
    EXPECT_EQ(big.window, Rect::FromXywh((1280 - 892) / 2, (1000 - 499) / 2, 892, 499));
    EXPECT_EQ(big.closeLeft, 892 - 34);

    const auto empty = Masze::For({152, 146}, 33, work);
    EXPECT_EQ(empty.window.Width(), 406);
    EXPECT_EQ(empty.window.Height(), 260);
    EXPECT_EQ(empty.buttonLeft, 230 + (406 - 230 - 112 - 4) / 2);
    EXPECT_EQ(empty.remainingTop, 260 - 28);
}

TEST(Masze, LowBoardsStillHoldTheBarAndTheCountBelowIt) {
    const Rect work{0, 0, 1280, 1000};
    struct Case {
        gfx::Size board;
        int mass, longestBar, height;
    };
    // The height is the larger of two sums. For two rows of 40 the board needs 32 + 80 + 82 = 194,
    // but the waiting bar and the count need 271. Without a bar the second sum does not apply, or
    // the last case would come out at 264 instead of 260.
    for (const Case c : {Case{{200, 200}, 40, 4, 32 + 200 + 82}, // five rows: as computed
                         Case{{280, 350}, 70, 4, 32 + 350 + 82},
                         Case{{200, 80}, 40, 2, 199 + 40 + 4 + 28}, // two rows: grown
                         Case{{200, 40}, 70, 1, 199 + 70 + 4 + 28},
                         Case{{152, 146}, 33, 0, 260}}) { // no bar: the start size
        const auto l = Masze::For(c.board, c.mass, work, {200, 166}, c.longestBar);
        EXPECT_EQ(l.window.Height(), c.height) << c.board.height << " " << c.mass;
        if (c.longestBar > 0) {
            EXPECT_GE(l.remainingTop, Masze::kHomeTop + c.mass + Masze::a);
        }
    }
}

// The button column holds four cells, or the longest bar of the file.
TEST(Masze, ColumnIsWideEnoughForTheLongestBar) {
    const Rect work{0, 0, 1280, 1000};
    struct Case {
        // Up to four cells the width stays at 628 + 24 + 220 + 20 = 892; beyond that each further
        // cell adds one grid unit.
        int longestBar, width;
    } cases[] = {{0, 628 + 24 + 4 * 55 + 20}, {1, 892}, {4, 892}, {5, 892 + 55}, {7, 892 + 3 * 55}};
    for (const Case& c : cases) {
        const auto l = Masze::For({550, 385}, 55, work, {200, 166}, c.longestBar);
        EXPECT_EQ(l.window.Width(), c.width) << c.longestBar;
        EXPECT_EQ(l.window.left, (1280 - c.width) / 2) << c.longestBar;
        // The bar, centred under the buttons, lies inside the frame.
        const int barLeft = l.buttonLeft + (Masze::kButtonWidth - c.longestBar * 55) / 2;
        // A bar wider than the buttons makes the offset negative and starts left of them, so the
        // divider side needs checking as well.
        EXPECT_GE(barLeft, l.divider + 4) << c.longestBar;
        EXPECT_LE(barLeft + c.longestBar * 55, c.width - 2 * Masze::a) << c.longestBar;
    }
}

TEST(Masze, RefusesWindowsNoBitmapCanHold) {
    const Rect work{0, 0, 1280, 1000};
    EXPECT_TRUE(Masze::For({550, 385}, 55, work).Drawable());
    // Without a longest bar the column holds four cells, so this width is 16000 + 78 + 24 + 16384
    // + 20 = 32506. The next case reaches 32890 and is refused; the last one fails by its height.
    EXPECT_TRUE(Masze::For({16000, 4096}, 4096, work).Drawable());
    EXPECT_FALSE(Masze::For({16384, 4096}, 4096, work).Drawable());
    EXPECT_FALSE(Masze::For({1000, 32768}, 64, work).Drawable());
}

TEST(Masze, CentresInAnOffsetWorkArea) {
    const auto l = Masze::For({550, 385}, 55, Rect{100, 40, 1380, 1064});
    EXPECT_EQ(l.window.left, 100 + (1280 - 892) / 2);
    EXPECT_EQ(l.window.top, 40 + (1024 - 499) / 2);
}

TEST(Masze, SideWindowGoesLeftUnlessThatLeavesTheWorkArea) {
    const Rect work{0, 0, 1280, 1024};
    EXPECT_EQ(SideWindowLeft(Rect::FromXywh(600, 50, 400, 300), 300, work), 300);
    // 300 - 300 = 0 just touches the work area's edge and still counts as fitting. One pixel less,
    // in the last case, sends the window to the right of the main one: 299 + 400 = 699.
    EXPECT_EQ(SideWindowLeft(Rect::FromXywh(300, 50, 400, 300), 300, work), 0);
    EXPECT_EQ(SideWindowLeft(Rect::FromXywh(0, 50, 400, 300), 300, work), 400);
    EXPECT_EQ(SideWindowLeft(Rect::FromXywh(299, 50, 400, 300), 300, work), 699);
}

// Neither side has room: the window stays whole inside the work area, so its
// close button can be reached.
TEST(Masze, SideWindowNeverLeavesTheWorkArea) {
    struct Case {
        Rect main, work;
        int sideWidth, left;
    } cases[] = {
        {Rect::FromXywh(410, 50, 571, 300), {0, 0, 1280, 1024}, 430, 850},
        {Rect::FromXywh(110, 50, 1000, 300), {100, 40, 1380, 1064}, 400, 980},
        {Rect::FromXywh(200, 50, 400, 300), {0, 0, 1280, 1024}, 1400, 0},
    };
    // In the first case the left would be -20 and the right would end at 1411, so the window is
    // pushed back to 1280 - 430 = 850. In the last it is wider than the work area, and the left
    // edge wins.
    for (const Case& c : cases)
        EXPECT_EQ(SideWindowLeft(c.main, c.sideWidth, c.work), c.left) << c.sideWidth;
}

} // namespace
} // namespace strapix
