#include "platform/codecs/AlphaUse.h"

namespace codecs {

bool HasRealAlpha(const gfx::Bitmap& bitmap) {
    if (bitmap.Format() != gfx::PixelFormat::Bgra32) return false;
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
