/*
 * Tests how a canvas copies one bitmap onto another: plain and colour-keyed drawing, and rectangle
 * copies with and without scaling. Sources mostly come from Pattern or noise, so a pixel read from
 * the wrong place shows up as a wrong colour. Targets mostly start white, and pixels outside the
 * expected area must still be white afterwards. Rectangles are left, top, right, bottom, with
 * right and bottom exclusive.
 */
#include "platform/gfx/Canvas.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

// The colour expected in a bitmap made without a fill, and so the mark of an untouched pixel.
const Color kWhite = Color::White();

// Red carries the column and green the row: pixel (3, 2) is (30, 20, 7). The fixed blue of 7 keeps
// a copied pixel from being mistaken for white.
Bitmap Pattern(int w, int h, PixelFormat f = PixelFormat::Bgr24) {
    Bitmap bm(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bm.SetPixel(x, y, Color(std::uint8_t(10 * x), std::uint8_t(10 * y), 7));
    return bm;
}

TEST(CanvasDraw, CopiesAtThePositionClippedToCanvasAndBitmap) {
    const Bitmap src = Pattern(4, 3);
    Bitmap bm(6, 5);
    Canvas cv(bm);
    cv.SetOrigin({1, 0});
    cv.SetClipRect({0, 0, 4, 4}); // bitmap x 1..4, y 0..3
    cv.Draw(2, 2, src);           // lands at bitmap (3, 2)
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // The source would cover x 3..6 and y 2..4; the clip leaves x 3..4 and y 2..3.
            const bool in = x >= 3 && x < 5 && y >= 2 && y < 4;
            EXPECT_EQ(bm.Pixel(x, y), in ? src.Pixel(x - 3, y - 2) : kWhite) << x << "," << y;
        }
}

TEST(CanvasDraw, NegativePositionShowsTheLowerRightPart) {
    const Bitmap src = Pattern(5, 5);
    Bitmap bm(3, 3);
    Canvas cv(bm);
    // Two columns and one row fall off the canvas, so target (0, 0) shows source (2, 1).
    cv.Draw(-2, -1, src);
    EXPECT_EQ(bm.Pixel(0, 0), src.Pixel(2, 1));
    EXPECT_EQ(bm.Pixel(2, 2), src.Pixel(4, 3));
}

TEST(CanvasDraw, TransparentKeyLeavesThoseTargetPixels) {
    Bitmap src(3, 1, PixelFormat::Bgr24, Color::FromRgb(0x00FF00));
    src.SetPixel(1, 0, Color::FromRgb(0x123456));
    Bitmap bm(3, 1, PixelFormat::Bgr24, Color::FromRgb(0x777777));
    Canvas cv(bm);
    // The two outer source pixels equal the key, so the grey below them has to survive.
    cv.DrawTransparent(0, 0, src, Color::FromRgb(0x00FF00));
    EXPECT_EQ(bm.Pixel(0, 0), Color::FromRgb(0x777777));
    EXPECT_EQ(bm.Pixel(1, 0), Color::FromRgb(0x123456));
    EXPECT_EQ(bm.Pixel(2, 0), Color::FromRgb(0x777777));
}

TEST(CanvasDraw, ThirtyTwoBitSourceDrawsItsColoursIgnoringAlpha) {
    Bitmap src = Pattern(2, 2, PixelFormat::Bgra32);
    // If alpha were blended or used as a mask, this pixel would stay white.
    src.SetAlpha(1, 1, 0);
    Bitmap bm(2, 2);
    Canvas cv(bm);
    cv.Draw(0, 0, src);
    EXPECT_EQ(bm, src.ToBgr24());
}

TEST(CanvasDraw, OntoItselfUsesTheOldPixels) {
    Bitmap bm = Pattern(5, 1);
    // A forward copy in place would read pixels it had just written and smear the first one along
    // the row; the copy keeps the old values to compare with.
    const Bitmap before = bm;
    Canvas cv(bm);
    cv.Draw(1, 0, bm);
    for (int x = 1; x < 5; ++x)
        EXPECT_EQ(bm.Pixel(x, 0), before.Pixel(x - 1, 0));
}

TEST(CanvasCopyRect, SameSizeCopiesThePart) {
    const Bitmap src = Pattern(6, 6);
    Bitmap bm(4, 4);
    Canvas cv(bm);
    // Both rectangles are 2 x 3, so no scaling is involved and target (2, 3) takes source (3, 3).
    cv.CopyRect({1, 1, 3, 4}, src, {2, 1, 4, 4});
    EXPECT_EQ(bm.Pixel(1, 1), src.Pixel(2, 1));
    EXPECT_EQ(bm.Pixel(2, 3), src.Pixel(3, 3));
    EXPECT_EQ(bm.Pixel(0, 0), kWhite);
    EXPECT_EQ(bm.Pixel(3, 1), kWhite);
}

TEST(CanvasCopyRect, ColorOnColorDoublesPixels) {
    const Bitmap src = Pattern(2, 2);
    Bitmap bm(4, 4);
    Canvas cv(bm);
    // No stretch mode is set, so this also pins the default of a new canvas.
    cv.StretchDraw({0, 0, 4, 4}, src);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bm.Pixel(x, y), src.Pixel(x / 2, y / 2));
}

TEST(CanvasCopyRect, HalftoneModeAveragesBlocks) {
    Bitmap src(4, 2, PixelFormat::Bgr24, Color::Black());
    src.SetPixel(0, 0, Color(200, 100, 40));
    src.SetPixel(3, 1, Color(255, 255, 255));
    Bitmap bm(2, 1);
    Canvas cv(bm);
    cv.SetStretchMode(StretchMode::Halftone);
    cv.StretchDraw(bm.Bounds(), src);
    // Each target pixel averages a 2x2 block; with three black pixels the first is (200, 100, 40)
    // / 4.
    EXPECT_EQ(bm.Pixel(0, 0), Color(50, 25, 10));
    EXPECT_EQ(bm.Pixel(1, 0), Color(64, 64, 64)); // 255 / 4 rounded
}

TEST(CanvasCopyRect, ScalingHonoursTheClipButKeepsTheWholeScale) {
    const Bitmap src = test::Noise(40, 30, 5);
    for (StretchMode mode : {StretchMode::ColorOnColor, StretchMode::Halftone}) {
        Bitmap whole(25, 20), part(25, 20);
        Canvas a(whole), b(part);
        a.SetStretchMode(mode);
        b.SetStretchMode(mode);
        // The unclipped result is the reference: 37 x 28 source pixels shrink to 21 x 18. A clip
        // must choose among these pixels and not change which source pixels feed them.
        a.CopyRect({2, 1, 23, 19}, src, {3, 2, 40, 30});
        b.SetClipRect({5, 4, 12, 30});
        b.CopyRect({2, 1, 23, 19}, src, {3, 2, 40, 30});
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 25; ++x) {
                // The clip's bottom of 30 lies below the bitmap, so y needs no upper test.
                const bool in = x >= 5 && x < 12 && y >= 4;
                ASSERT_EQ(part.Pixel(x, y), in ? whole.Pixel(x, y) : kWhite) << x << "," << y;
            }
    }
}

TEST(CanvasCopyRect, SourceBeyondThePictureIsCutInProportion) {
    const Bitmap src = Pattern(4, 4);
    Bitmap bm(8, 8);
    Canvas cv(bm);
    // The scale stays 2: source columns and rows 2..3 exist and fill target 0..3, while the
    // missing 4..5 leave 4..7 white.
    cv.CopyRect({0, 0, 8, 8}, src, {2, 2, 6, 6}); // half of it outside src
    EXPECT_EQ(bm.Pixel(0, 0), src.Pixel(2, 2));
    EXPECT_EQ(bm.Pixel(3, 3), src.Pixel(3, 3));
    EXPECT_EQ(bm.Pixel(4, 4), kWhite);
    EXPECT_EQ(bm.Pixel(7, 0), kWhite);
}

TEST(CanvasCopyRect, EmptyRectanglesDrawNothing) {
    const Bitmap src = Pattern(4, 4);
    Bitmap bm(4, 4);
    Canvas cv(bm);
    // In turn: a target of no width, a source of no width, and a source wholly outside the 4x4
    // picture.
    cv.CopyRect({2, 2, 2, 4}, src, src.Bounds());
    cv.CopyRect({0, 0, 4, 4}, src, {1, 1, 1, 3});
    cv.CopyRect({0, 0, 4, 4}, src, {5, 5, 9, 9});
    // The width of 4'000'000'000 does not fit in a 32-bit int.
    cv.CopyRect({-2'000'000'000, 0, 2'000'000'000, 4}, src, src.Bounds()); // beyond any picture
    cv.Draw(2'147'483'000, 0, src);
    EXPECT_TRUE(test::Changed(bm, kWhite).empty());
}

} // namespace
} // namespace gfx
