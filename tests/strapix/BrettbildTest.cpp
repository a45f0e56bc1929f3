/*
 * Checks how the puzzle board is painted: the pen that contrasts with a background, the dashed and
 * dotted grids, and the recolouring of cells without a bar. The grid and refill tests paint a
 * small bitmap and then visit all its pixels, working out from the coordinates alone what each may
 * be. That catches stray pixels as well as missing ones.
 */
#include "strapix/Brettbild.h"

#include <gtest/gtest.h>

namespace strapix {
namespace {

using gfx::Bitmap;
using gfx::Color;

// Computes pen OR NOT destination per channel. The casts matter because ~ works on int and would
// set the high bits. Pen 0xA0A070 on 0x102030 gives red 0xA0 | 0xEF = 0xEF and 0xFF for green and
// blue.
Color MergePenNot(Color pen, Color dst) {
    return Color(pen.R() | static_cast<std::uint8_t>(~dst.R()),
                 pen.G() | static_cast<std::uint8_t>(~dst.G()),
                 pen.B() | static_cast<std::uint8_t>(~dst.B()));
}

TEST(BoardPaint, ContrastPenIsDarkerOnLightAndLighterOnDarkBoards) {
    // Light backgrounds lose 0x36 per channel, dark ones gain 0x64, and results are clamped: 0xD2
    // - 0x36 = 0x9C, while 0x10 + 0x64 = 0x74.
    struct Case {
        std::uint32_t background, pen;
    } cases[] = {
        {0xD2D2A0, 0x9C9C6A},                       // the window colour, brightness 202
        {0x000000, 0x646464}, {0x808080, 0x4A4A4A}, // brightness 128 counts as light
        {0x7F7F7F, 0xE3E3E3},                       // 127 as dark
        {0x20FF20, 0x00C900},                       // light by its green; red and blue stop at 0
        {0xC0C0C0, 0x8A8A8A}, {0xFF10FF, 0xFF74FF}, // dark by its green; channels stop at 255
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContrastPen(Color::FromRgb(c.background)).Rgb(), c.pen)
            << std::hex << c.background;
}

TEST(BoardPaint, DashedGridMergesTwoOfEveryFivePixelsInsideThePicture) {
    const Color base = Color::FromRgb(0x102030);
    const Color pen = Color::FromRgb(0xA0A070);
    Bitmap bm(13, 9, gfx::PixelFormat::Bgr24, base);
    // The pen is not an argument, so the expected colour above has to match the one the function
    // uses itself.
    DrawDashedGrid(bm, 4);
    const Color dash = MergePenNot(pen, base);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            // Lines lie at x = 4, 8 and 12, none at the picture's edge x = 0. The dash pattern
            // counts from the top: rows 0 and 1 are drawn, 2 to 4 skipped, 5 and 6 drawn again.
            const bool onColumn = x > 0 && x % 4 == 0 && y % 5 < 2;
            const bool onRow = y > 0 && y % 4 == 0 && x % 5 < 2;
            Color want = base;
            if (onColumn) want = dash;
            // A pixel on both lines is merged twice.
            if (onRow) want = MergePenNot(pen, want);
            EXPECT_EQ(bm.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(BoardPaint, DottedGridDrawsOnlyTheInnerLinesInPenAndBrush) {
    const Color board = Color::FromRgb(0xD2D2A0);
    const Color pen = Color::FromRgb(0x9C9C6A);
    Bitmap bm(12, 8, gfx::PixelFormat::Bgr24, board);
    gfx::Canvas c(bm);
    // Gaps between the dots may show the brush, so it is given the board's colour; otherwise the
    // gap pixels could match neither allowed colour.
    c.SetBrush({board, gfx::BrushStyle::Solid});
    c.SetPen({pen, 1, gfx::PenStyle::Dot, gfx::PenMode::Copy});
    DrawDottedGrid(c, 4);
    // The lines cross twice, so 26 different pixels are examined. The accepted range leaves open
    // with which pixel the dots begin.
    int penPixels = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool onLine = (x == 4 || x == 8 || y == 4);
            if (!onLine) {
                EXPECT_EQ(bm.Pixel(x, y), board) << x << "," << y;
                continue;
            }
            EXPECT_TRUE(bm.Pixel(x, y) == pen || bm.Pixel(x, y) == board) << x << "," << y;
            penPixels += bm.Pixel(x, y) == pen;
        }
    // Dotted: about every other pixel of the 8 + 8 + 12 line pixels.
    EXPECT_GE(penPixels, 10);
    EXPECT_LE(penPixels, 18);
}

TEST(BoardPaint, RefillTouchesOnlyEmptyCells) {
    const Color old = Color::FromRgb(0xD2D2A0);
    const Color placed = Color::FromRgb(0x336699);
    const Color fresh = Color::Black();
    const Color pen = ContrastPen(fresh);
    for (bool gitter : {false, true}) {
        // 3 x 2 cells of 4 pixels; the middle cell of the top row is covered.
        Bitmap bm(12, 8, gfx::PixelFormat::Bgr24, old);
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x)
                bm.SetPixel(x, y, placed);
        Belegt belegt(3, 2);
        // Column 1, row 0, length 1: the same cell that was just painted at x 4 to 7, y 0 to 3.
        ASSERT_TRUE(belegt.Cover(1, 0, 1));
        RefillEmptyCells(bm, belegt, 4, gitter, fresh, pen);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) {
                const Color got = bm.Pixel(x, y);
                // Must be asked before the grid test: x = 4 is a grid column, but inside a covered
                // cell the bar's pixels have to survive there too.
                if (x >= 4 && x < 8 && y < 4) {
                    EXPECT_EQ(got, placed) << gitter << " " << x << "," << y;
                } else if (gitter && (x == 4 || x == 8 || y == 4)) {
                    EXPECT_TRUE(got == pen || got == fresh) << x << "," << y;
                } else {
                    EXPECT_EQ(got, fresh) << gitter << " " << x << "," << y;
                }
            }
    }
}

} // namespace
} // namespace strapix
