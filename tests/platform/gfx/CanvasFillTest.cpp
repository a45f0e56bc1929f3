/*
 * Checks solid rectangle fills pixel by pixel against a simple inside test. Each case runs in both
 * pixel formats on a fresh 20x12 bitmap, with a known alpha pattern written first in the 32-bit
 * one.
 */
#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using gfx::Color;

// Solid fills of every width around the four-pixel store groups, at odd
// offsets and cut by the clip, in both pixel formats: exactly the pixels of
// rect ∩ clip change, and 32-bit alpha stays as it was.
TEST(CanvasFill, SolidFillCoversExactlyTheClippedRect) {
    const Color back = Color::FromRgb(0x102030), fill = Color::FromRgb(0xA0B0C0);
    struct Case {
        gfx::Rect rect, clip;
    };
    // The first five have widths 1, 3, 5, 9 and 13. Then come one reaching past the bitmap on all
    // sides, two cut by the clip, one of no width, and one that misses its clip.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 20, 12}},  {{1, 1, 4, 3}, {0, 0, 20, 12}},
        {{3, 2, 8, 9}, {0, 0, 20, 12}},  {{2, 0, 11, 12}, {0, 0, 20, 12}},
        {{5, 3, 18, 7}, {0, 0, 20, 12}}, {{-4, -3, 25, 15}, {0, 0, 20, 12}},
        {{0, 0, 20, 12}, {3, 2, 10, 9}}, {{6, 1, 19, 11}, {7, 4, 16, 8}},
        {{4, 4, 4, 9}, {0, 0, 20, 12}},  {{2, 2, 9, 5}, {12, 0, 20, 12}},
    };
    for (gfx::PixelFormat format : {gfx::PixelFormat::Bgr24, gfx::PixelFormat::Bgra32}) {
        for (const Case& k : cases) {
            gfx::Bitmap bm(20, 12, format, back);
            if (format == gfx::PixelFormat::Bgra32) {
                // Alpha varies by position and reaches at most 19 + 11 = 30, so a fill that wrote
                // 255 or 0 over it, or moved it, would be noticed.
                for (int y = 0; y < 12; ++y)
                    for (int x = 0; x < 20; ++x)
                        bm.Row(y)[4 * x + 3] = std::uint8_t(x + y);
            }
            gfx::Canvas cv(bm);
            cv.SetClipRect(k.clip);
            cv.GetBrush() = gfx::Brush{fill, gfx::BrushStyle::Solid};
            cv.FillRect(k.rect);
            // For the last two cases no pixel passes the test below, so the bitmap must stay as it
            // was.
            const gfx::Rect in = k.rect.Intersected(k.clip);
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 20; ++x) {
                    const bool inside =
                        x >= in.left && x < in.right && y >= in.top && y < in.bottom;
                    ASSERT_EQ(bm.Pixel(x, y), inside ? fill : back)
                        << "rect " << k.rect.left << "," << k.rect.top << "," << k.rect.right << ","
                        << k.rect.bottom << " at " << x << "," << y;
                    if (format == gfx::PixelFormat::Bgra32) {
                        // Checked inside the filled area as well, where the colour bytes did
                        // change.
                        ASSERT_EQ(bm.Row(y)[4 * x + 3], x + y);
                    }
                }
        }
    }
}

} // namespace
