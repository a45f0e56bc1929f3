/*
 * Decides whether a picture's alpha channel carries meaning, and removes the channel by dropping
 * it or by blending over a background.
 */
#include "platform/codecs/AlphaUse.h"

namespace codecs {

bool HasRealAlpha(const gfx::Bitmap& bitmap) {
    if (bitmap.Format() != gfx::PixelFormat::Bgra32) return false;
    // A single partly transparent pixel settles the question; otherwise both 0 and 255 must occur.
    // An empty picture has no real alpha.
    bool anyZero = false, anyNonZero = false;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* p = bitmap.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const std::uint8_t a = p[4 * x + 3];
            if (a != 0 && a != 255) return true;
            (a == 0 ? anyZero : anyNonZero) = true;
            if (anyZero && anyNonZero) return true;
        }
    }
    return false;
}

gfx::Bitmap DropUnusedAlpha(gfx::Bitmap bitmap) {
    if (bitmap.Format() == gfx::PixelFormat::Bgra32 && !HasRealAlpha(bitmap))
        return bitmap.ToBgr24();
    return bitmap;
}

} // namespace codecs

namespace codecs {

gfx::Bitmap FlattenOnto(const gfx::Bitmap& bitmap, gfx::Color background) {
    if (bitmap.Format() != gfx::PixelFormat::Bgra32) return bitmap;
    gfx::Bitmap out(bitmap.Width(), bitmap.Height());
    const unsigned bg[3] = {background.B(), background.G(), background.R()};
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* s = bitmap.Row(y);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < bitmap.Width(); ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned a = s[4 * x + 3];
                // Expects straight, not premultiplied, colours. Adding 127 rounds to nearest: 200
                // at alpha 128 over 0 gives (25600 + 127) / 255 = 100. Alpha 0 gives exactly the
                // background and 255 exactly the source.
                d[3 * x + c] =
                    static_cast<std::uint8_t>((s[4 * x + c] * a + bg[c] * (255 - a) + 127) / 255);
            }
    }
    return out;
}

} // namespace codecs
