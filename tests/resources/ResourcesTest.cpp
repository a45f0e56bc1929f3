/*
 * Checks shared pictures looked up by name and button strips painted from given colours. A strip
 * is one bitmap with its frames side by side, so the same spot in the next frame is found by
 * adding the frame width to x. Sample pixels at telling places are compared instead of whole
 * pictures.
 */
#include "resources/Resources.h"
#include "resources/common/ButtonStrips.h"

#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

namespace {

using gfx::Color;

TEST(CommonPictures, SliderThumbsHaveTheirSizesAndPalette) {
    const gfx::Bitmap& waag = resources::Bitmap("waag");
    const gfx::Bitmap& senk = resources::Bitmap("senk");
    ASSERT_EQ(waag.Width(), 9);
    ASSERT_EQ(waag.Height(), 10);
    ASSERT_EQ(senk.Width(), 10);
    ASSERT_EQ(senk.Height(), 9);
    EXPECT_EQ(waag.Format(), gfx::PixelFormat::Bgr24);
    // Dark ends, white ridges in row 2, the light grey ridge row 6.
    EXPECT_EQ(waag.Pixel(4, 0), Color::FromRgb(0x787878));
    EXPECT_EQ(waag.Pixel(3, 2), Color::FromRgb(0xFFFFFF));
    EXPECT_EQ(waag.Pixel(2, 2), Color::FromRgb(0x868686));
    EXPECT_EQ(waag.Pixel(5, 6), Color::FromRgb(0xCCCCCC));
    EXPECT_EQ(waag.Pixel(8, 9), Color::FromRgb(0x787878));
    EXPECT_EQ(senk.Pixel(0, 4), Color::FromRgb(0x787878));
    EXPECT_EQ(senk.Pixel(4, 1), Color::FromRgb(0xE4E4E4));
    EXPECT_EQ(senk.Pixel(6, 7), Color::FromRgb(0xCCCCCC));
    EXPECT_EQ(senk.Pixel(8, 3), Color::FromRgb(0x868686));
}

TEST(CommonPictures, UnknownNameGivesAnEmptyPictureAndNamesAreCached) {
    EXPECT_TRUE(resources::Bitmap("no such picture").IsEmpty());
    // Compares addresses, not pixels: the second lookup must return the same object, not an equal
    // copy.
    EXPECT_EQ(&resources::Bitmap("aus"), &resources::Bitmap("aus"));
}

TEST(CommonPictures, FrameButtonsAreTwoFramesOfTwentyTwo) {
    for (const char* name : {"mini", "mini_d", "aus", "aus_d"}) {
        const gfx::Bitmap& b = resources::Bitmap(name);
        EXPECT_EQ(b.Width(), 44) << name;
        EXPECT_EQ(b.Height(), 22) << name;
    }
    // The close button's pointer-over frame stands out from its normal frame.
    const gfx::Bitmap& aus = resources::Bitmap("aus");
    // x = 22 + 3 is the same spot as x = 3, one frame further right.
    EXPECT_NE(aus.Pixel(3, 18), aus.Pixel(22 + 3, 18));
}

TEST(TextButtonStrip, FramesAreFlatAtThreeThreeAndRoundedByTheBackground) {
    resources::TextButtonColors c;
    c.face = Color::FromRgb(0x3060C0);
    c.over = Color::FromRgb(0x5080E0);
    c.disabled = Color::FromRgb(0xE0E040);
    c.back = Color::FromRgb(0x102030);
    for (auto press : {resources::StripPress::Up, resources::StripPress::Down}) {
        // Three frames of 112 pixels start at x = 0, 112 and 224, in the order normal, pointer
        // over, disabled.
        const gfx::Bitmap s = resources::TextButtonStrip({112, 28}, 3, c, press);
        ASSERT_EQ(s.Width(), 336);
        ASSERT_EQ(s.Height(), 28);
        EXPECT_EQ(s.Pixel(3, 3), c.face);
        EXPECT_EQ(s.Pixel(112 + 3, 3), c.over);
        EXPECT_EQ(s.Pixel(224 + 3, 3), c.disabled);
        EXPECT_EQ(s.Pixel(0, 0), c.back);
        EXPECT_EQ(s.Pixel(111, 27), c.back);
        // Rounding may take the corner pixel but not reach (1, 1), which already belongs to the
        // button.
        EXPECT_NE(s.Pixel(1, 1), c.back);
    }
}

TEST(TextButtonStrip, AFloodFillFromThreeThreeStaysInsideItsFrame) {
    resources::TextButtonColors c;
    gfx::Bitmap s = resources::TextButtonStrip({40, 20}, 2, c, resources::StripPress::Up);
    const Color mask = Color::FromRgb(0xFF0000);
    gfx::Canvas cnv(s);
    cnv.GetBrush().color = mask;
    // Surface filling spreads over connected pixels of the start colour. It must reach (37, 17)
    // near the opposite corner, yet stop at the edge, or it would run on into the second frame,
    // which starts at x = 40.
    cnv.FloodFill(3, 3, s.Pixel(3, 3), gfx::FillStyle::Surface);
    EXPECT_EQ(s.Pixel(20, 10), mask);
    EXPECT_EQ(s.Pixel(37, 17), mask);
    EXPECT_NE(s.Pixel(0, 10), mask);
    EXPECT_EQ(s.Pixel(40 + 3, 3), c.over);
}

TEST(TextButtonStrip, RefusesFramesTooSmallToDraw) {
    // A width of 5 is enough for refusal, although the height of 20 would do; the result is an
    // empty bitmap.
    EXPECT_TRUE(resources::TextButtonStrip({5, 20}, 2, {}, resources::StripPress::Up).IsEmpty());
}

} // namespace
