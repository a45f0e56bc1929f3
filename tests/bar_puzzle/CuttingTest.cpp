/*
 * Checks how a picture is cut down to whole grid cells. rechnen gives cells and margins, CutSource
 * turns that fit and an option into the rectangle to keep, and CutToGrid scales this part to whole
 * columns and rows.
 */
#include "bar_puzzle/Cutting.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace bar_puzzle {
namespace {

const GridFit k600x400 = rechnen(55, 600, 400); // margins 25, 25, 8, 7

TEST(Cutting, EachOptionKeepsItsSourceRectangle) {
    struct Case {
        FitOption option;
        gfx::Rect want;
    };
    // The kept part starts one pixel past the left and top margins, at 26 and 9, and ends at 600 -
    // 25 = 575 and 400 - 7 = 393.
    const Case cases[] = {
        {FitOption::Beschneiden, {26, 9, 575, 393}},
        {FitOption::LRSchneiden, {26, 0, 575, 400}},
        {FitOption::OUSchneiden, {0, 9, 600, 393}},
        {FitOption::Einpassen, {0, 0, 600, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutSource(c.option, k600x400, 600, 400), c.want) << int(c.option);
        // Only the kept part is green; any pixel of the margin would bleed red
        // into the area average.
        gfx::Bitmap vorlage(600, 400, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0xFF0000));
        for (int y = c.want.top; y < c.want.bottom; ++y)
            for (int x = c.want.left; x < c.want.right; ++x)
                vorlage.SetPixel(x, y, gfx::Color::FromRgb(0x00FF00));
        // The result is 10 x 55 by 7 x 55 pixels for each option, so the 549 x 384 source of
        // Beschneiden is stretched slightly.
        const gfx::Bitmap cut = CutToGrid(vorlage, k600x400, 55, c.option);
        ASSERT_EQ(cut.Width(), 550);
        ASSERT_EQ(cut.Height(), 385);
        ASSERT_EQ(cut.Format(), gfx::PixelFormat::Bgr24);
        EXPECT_EQ(cut,
                  gfx::Bitmap(550, 385, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0x00FF00)))
            << int(c.option);
    }
}

TEST(Cutting, WithoutMarginsThePictureIsCopiedAsItIs) {
    const gfx::Bitmap vorlage = test::Pattern(440, 240);
    const GridFit fit = rechnen(40, 440, 240);
    ASSERT_FALSE(fit.HasMargins());
    EXPECT_EQ(CutToGrid(vorlage, fit, 40, FitOption::Keine), vorlage);
}

TEST(Cutting, AGridWithoutCellsGivesNoPicture) {
    // 600 holds 8 columns of 70, but 50 holds no row; one empty direction is enough.
    const gfx::Bitmap vorlage = test::Pattern(600, 50);
    EXPECT_TRUE(CutToGrid(vorlage, rechnen(70, 600, 50), 70, FitOption::Beschneiden).IsEmpty());
}

} // namespace
} // namespace bar_puzzle
