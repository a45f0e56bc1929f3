#include "platform/gfx/Bitmap.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using gfx::Bitmap;
using gfx::Color;
using gfx::PixelFormat;

// New bytes are not zeroed: every byte must come from the fill, also where a
// reset grows or shrinks a picture that held other pixels.
TEST(BitmapFill, EveryByteComesFromTheFillAfterMakingOrResetting) {
    const Color c = Color::FromRgb(0x123456);
    for (PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Bgra32}) {
        Bitmap b(7, 5, format, Color::FromRgb(0xFFFFFF));
        for (auto [w, h] : {std::pair{3, 2}, std::pair{40, 31}, std::pair{0, 9}, std::pair{5, 5}}) {
            b.Reset(w, h, c);
            ASSERT_EQ(b.ByteSize(), static_cast<std::size_t>(w) * h * b.BytesPerPixel());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(b.Pixel(x, y), c) << x << "," << y;
                    ASSERT_EQ(b.Alpha(x, y), 255);
                }
        }
        const Bitmap made(9, 4, format, c);
        EXPECT_EQ(made, Bitmap(9, 4, format, c));
    }
}

} // namespace
