/*
 * Scales a picture so that its longer side is exactly `size`.
 */
#include "thumbnailer/Thumbnail.h"

#include "platform/gfx/Resample.h"

#include <algorithm>

namespace thumbnailer {

gfx::Bitmap Thumbnail(const gfx::Bitmap& picture, int size) {
    if (picture.IsEmpty() || size <= 0) return {};
    const long long w = picture.Width(), h = picture.Height();
    // Rounded to the nearest pixel.
    const auto other = [size](long long small, long long large) {
        // Half the divisor is added before dividing: 900 x 700 at size 128 gives (179200 + 900) /
        // 1800 = 100, not 99.
        return static_cast<int>(std::max(1LL, (small * size * 2 + large) / (large * 2)));
    };
    const int tw = w >= h ? size : other(w, h);
    const int th = w >= h ? other(h, w) : size;
    return gfx::Halftone(picture, tw, th);
}

} // namespace thumbnailer
