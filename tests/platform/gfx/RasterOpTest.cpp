/*
 * Checks how a pen channel combines with a picture channel, first through RasterOp on single
 * bytes, then through Canvas drawing on noise pictures. The drawing tests keep an untouched copy
 * and work out the wanted pixels from it.
 */
#include "platform/gfx/RasterOp.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(RasterOp, EachModeCombinesPenAndPictureChannel) {
    struct Case {
        PenMode mode;
        std::uint8_t dst, pen, want;
    };
    // For NotXor, 0x5A ^ 0x0F is 0x55, inverted 0xAA; for MergePenNot, 0xA0 inverted is 0x5F, and
    // or-ed with 0x70 gives 0x7F.
    const Case cases[] = {
        {PenMode::Copy, 0x12, 0xA5, 0xA5},        {PenMode::NotXor, 0x0F, 0x00, 0xF0},
        {PenMode::NotXor, 0x3C, 0xFF, 0x3C},      {PenMode::NotXor, 0x5A, 0x0F, 0xAA},
        {PenMode::Xor, 0x5A, 0x0F, 0x55},         {PenMode::MergePenNot, 0x0F, 0x30, 0xF0},
        {PenMode::MergePenNot, 0xA0, 0x70, 0x7F}, {PenMode::Not, 0x12, 0x99, 0xED},
        {PenMode::MaskPen, 0xF0, 0x3C, 0x30},     {PenMode::MergePen, 0xF0, 0x0C, 0xFC},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RasterOp(c.mode, c.dst, c.pen), c.want) << int(c.mode) << " dst " << int(c.dst);
}

// NotXor with the same pen undoes itself, so pixels where the shapes cross come back too.
TEST(RasterOp, NotXorLinesDrawnTwiceRestoreThePicture) {
    const Bitmap original = test::Noise(40, 30);
    Bitmap bm = original;
    Canvas cv(bm);
    cv.GetPen().mode = PenMode::NotXor;
    cv.GetPen().color = Color::FromRgb(0x336699);
    cv.GetBrush().style = BrushStyle::Clear;
    const Point hex[] = {{2, 8}, {10, 2}, {11, 2}, {20, 8}, {20, 20}, {11, 26}, {10, 26}, {2, 20}};
    for (int pass = 0; pass < 2; ++pass) {
        cv.Polygon(hex);
        cv.Rectangle(5, 5, 30, 25);
        cv.MoveTo(0, 29);
        cv.LineTo(39, 0);
        if (pass == 0) {
            // Without this check, a canvas that drew nothing would pass.
            EXPECT_NE(bm, original);
        }
    }
    EXPECT_EQ(bm, original);
}

TEST(RasterOp, BlackNotXorPenInvertsEveryTouchedPixel) {
    const Bitmap original = test::Noise(8, 3);
    Bitmap bm = original;
    Canvas cv(bm);
    cv.GetPen().mode = PenMode::NotXor;
    cv.MoveTo(0, 1);
    // The end lies one past the last column, so column 7 is covered even if a line omits its end
    // point.
    cv.LineTo(8, 1);
    for (int x = 0; x < 8; ++x) {
        const Color o = original.Pixel(x, 1);
        EXPECT_EQ(bm.Pixel(x, 1), Color(255 - o.R(), 255 - o.G(), 255 - o.B())) << x;
    }
}

TEST(RasterOp, MergePenNotIsPenOrInversePerChannel) {
    const Bitmap original = test::Noise(12, 1, 7);
    Bitmap bm = original;
    Canvas cv(bm);
    const Color pen = Color::FromRgb(0xA0A070);
    cv.GetPen().mode = PenMode::MergePenNot;
    cv.GetPen().color = pen;
    cv.MoveTo(0, 0);
    cv.LineTo(12, 0);
    for (int x = 0; x < 12; ++x) {
        const Color o = original.Pixel(x, 0);
        // ~ works on int, so the cast cuts it back to a byte: 0x0F becomes 0xF0, not -16.
        EXPECT_EQ(bm.Pixel(x, 0),
                  Color(pen.R() | std::uint8_t(~o.R()), pen.G() | std::uint8_t(~o.G()),
                        pen.B() | std::uint8_t(~o.B())));
    }
}

} // namespace
} // namespace gfx
