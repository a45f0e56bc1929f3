/*
 * Checks the clock and remaining-cell texts and the stepwise glide of a point to its target.
 */
#include "cellix/Texte.h"
#include "cellix/Gleiten.h"

#include <gtest/gtest.h>

namespace cellix {
namespace {

TEST(TexteTest, ClockAndRemainingCells) {
    EXPECT_EQ(ClockText(0), "00:00:00");
    EXPECT_EQ(ClockText(59), "00:00:59");
    EXPECT_EQ(ClockText(3661), "01:01:01");
    // Hours don't wrap at a day and may take three digits.
    EXPECT_EQ(ClockText(100 * 3600), "100:00:00");
    EXPECT_EQ(RestText("", 86), "86 Teile");
    EXPECT_EQ(RestText("noch ", 2), "noch 2 Teile");
    EXPECT_EQ(RestText("noch ", 1), "noch 1 Teil");
}

TEST(GleitenTest, TenthOfTheWayPerStepAndLandsExactly) {
    const Gleiten g({200, 300}, {8, 54});
    gfx::Point p{200, 300};
    p = g.Schritt(p);
    EXPECT_EQ(p, gfx::Point(181, 276)); // 192 / 10 and 246 / 10
    int schritte = 1;
    while (!(p == g.Ziel()) && schritte < 100) {
        p = g.Schritt(p);
        ++schritte;
    }
    EXPECT_EQ(p, gfx::Point(8, 54));
    // The step stays at 19 and 24 pixels: ten steps leave 2 and 6 pixels, which the eleventh
    // covers without overshooting.
    EXPECT_EQ(schritte, 11);
    // Short ways still move a pixel per step.
    const Gleiten kurz({10, 54}, {8, 54});
    EXPECT_EQ(kurz.Schritt({10, 54}), gfx::Point(9, 54));
}

} // namespace
} // namespace cellix
