#include "common/Border.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using gfx::Color;

const Color kLicht = Color::FromRgb(0xC0C0C0);
const Color kSchatten = Color::FromRgb(0x808080);
const Color kGround = Color::FromRgb(0x2040A0);

// What the frame should look like, derived from the rings rather than the
// line drawing: in ring d the top row and left column are lit, except the
// top-right and bottom-left corners, which are shaded like the other two sides.
Color Expected(int x, int y, int R, int B, bool inner, int breite) {
    const int d = std::min({x, y, R - x, B - y});
    const int rings = inner ? 2 * breite : breite;
    if (d >= rings) return kGround;
    const bool lit = (y == d && x < R - d) || (x == d && y < B - d);
    const bool outer = d < breite;
    return lit == outer ? kLicht : kSchatten;
}

struct Case {
    int width, height;
    bool inner;
    int breite;
};

class BorderFrame : public ::testing::TestWithParam<Case> {};

TEST_P(BorderFrame, PaintsRingsWithShadedOuterCorners) {
    const Case c = GetParam();
    gfx::Bitmap pic(c.width, c.height, gfx::PixelFormat::Bgr24, kGround);
    gfx::Canvas cnv(pic);
    common::border(cnv, kLicht, kSchatten, c.inner, static_cast<std::uint8_t>(c.breite));
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(pic.Pixel(x, y), Expected(x, y, c.width - 1, c.height - 1, c.inner, c.breite))
                << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Shapes, BorderFrame,
                         ::testing::Values(Case{24, 20, true, 4}, Case{24, 20, false, 4},
                                           Case{30, 17, true, 3}, Case{12, 12, true, 1},
                                           Case{10, 10, true, 0}));

TEST(Border, WidthFourWithInnerRimMarksTheCornersOfBothBevels) {
    gfx::Bitmap pic(40, 30, gfx::PixelFormat::Bgr24, kGround);
    gfx::Canvas cnv(pic);
    common::border(cnv, kLicht, kSchatten, true, 4);
    // Outer rings: top-left lit, top-right and bottom-left shaded.
    EXPECT_EQ(pic.Pixel(0, 0), kLicht);
    EXPECT_EQ(pic.Pixel(39, 0), kSchatten);
    EXPECT_EQ(pic.Pixel(0, 29), kSchatten);
    EXPECT_EQ(pic.Pixel(3, 3), kLicht);
    // Inner rings are reversed: their top-left shaded, top-right lit.
    EXPECT_EQ(pic.Pixel(4, 4), kSchatten);
    EXPECT_EQ(pic.Pixel(35, 4), kLicht);
    EXPECT_EQ(pic.Pixel(4, 25), kLicht);
    EXPECT_EQ(pic.Pixel(7, 15), kSchatten);
    EXPECT_EQ(pic.Pixel(32, 15), kLicht);
    // Nothing inside the 8-pixel frame.
    EXPECT_EQ(pic.Pixel(8, 8), kGround);
    EXPECT_EQ(pic.Pixel(31, 21), kGround);
    // The pen keeps the last ring's colour.
    EXPECT_EQ(cnv.GetPen().color, kLicht);
}

TEST(Border, TakesEdgesFromTheClientSizeOrTheClip) {
    gfx::Bitmap pic(40, 30, gfx::PixelFormat::Bgr24, kGround);
    {
        gfx::Canvas cnv(pic);
        common::border(cnv, gfx::Size{20, 10}, kLicht, kSchatten, false, 1);
    }
    EXPECT_EQ(pic.Pixel(19, 0), kSchatten);
    EXPECT_EQ(pic.Pixel(0, 9), kSchatten);
    EXPECT_EQ(pic.Pixel(20, 0), kGround);
    EXPECT_EQ(pic.Pixel(39, 29), kGround);

    gfx::Bitmap clipped(40, 30, gfx::PixelFormat::Bgr24, kGround);
    gfx::Canvas cnv(clipped);
    cnv.SetClipRect({0, 0, 16, 12});
    common::border(cnv, kLicht, kSchatten, false, 1);
    EXPECT_EQ(clipped.Pixel(15, 0), kSchatten);
    EXPECT_EQ(clipped.Pixel(14, 0), kLicht);
    EXPECT_EQ(clipped.Pixel(5, 11), kSchatten);
    EXPECT_EQ(clipped.Pixel(16, 0), kGround);
}

} // namespace
