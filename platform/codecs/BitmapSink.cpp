/*
 * Gathers decoded pixels into one bitmap: Begin allocates it and fixes the pixel layout, and
 * Pixels then copies runs into its rows.
 */
#include "platform/codecs/BitmapSink.h"

#include <algorithm>
#include <cstring>

namespace codecs {

base::Result<void> BitmapSink::Begin(gfx::Size decoded, gfx::Size stated, bool alpha) {
    if (decoded.width <= 0 || decoded.height <= 0 ||
        !gfx::Bitmap::SizeAllowed(decoded.width, decoded.height))
        return base::Fail("picture empty or too large");
    // Starts black, so pixels the decoder never delivers have a defined colour.
    bitmap_ = gfx::Bitmap(decoded.width, decoded.height,
                          alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24,
                          gfx::Color::Black());
    stated_ = stated;
    SetLayout(decoded.width, alpha);
    return {};
}

void BitmapSink::Pixels(int y, int firstX, int step, int count, const std::uint8_t* pixels) {
    if (y < 0 || y >= bitmap_.Height() || count <= 0) return;
    const int bpp = bytesPerPixel_;
    std::uint8_t* row = bitmap_.Row(y);
    // Adjacent pixels go in one copy, cut off at the right edge; a run starting left of the row is
    // dropped whole.
    if (step == 1) {
        const int n = std::min(count, bitmap_.Width() - firstX);
        if (firstX >= 0 && n > 0) std::memcpy(row + firstX * bpp, pixels, std::size_t(n) * bpp);
        return;
    }
    for (int i = 0; i < count; ++i) {
        // Computed in 64 bits, since i * step could overflow an int before the range check.
        const std::int64_t x = firstX + std::int64_t{i} * step;
        if (x < 0 || x >= bitmap_.Width()) break;
        std::memcpy(row + x * bpp, pixels + std::size_t(i) * bpp, std::size_t(bpp));
    }
}

} // namespace codecs
