/*
 * Makes pictures by formula, so tests need no image files, and saves them as PNG.
 */
#include "tests/support/TestPicture.h"

#include "platform/codecs/Png.h"
#include "tests/support/ScratchFiles.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace test_support {

gfx::Bitmap TestPicture(int w, int h) {
    gfx::Bitmap bm(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // At (30, 10) the sum is 1 + 0, odd, so green is 90; at (30, 30) it is 2 and green is
            // 200.
            const bool check = ((x / 25) + (y / 25)) % 2 == 0;
            // x stays below w, so the ramps run from 40 to at most 219 and fit a byte.
            bm.SetPixel(x, y,
                        gfx::Color(static_cast<std::uint8_t>(40 + 180 * x / w),
                                   static_cast<std::uint8_t>(check ? 200 : 90),
                                   static_cast<std::uint8_t>(40 + 180 * y / h)));
        }
    return bm;
}

std::string WritePicture(const std::string& folder, const std::string& name,
                         const gfx::Bitmap& bm) {
    const std::string path = ScratchPath(folder, name);
    EXPECT_TRUE(codecs::WritePng(bm, path).ok());
    return path;
}

} // namespace test_support
