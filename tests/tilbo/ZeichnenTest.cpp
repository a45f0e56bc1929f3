/*
 * Checks two drawing routines against the plain rule. ZeichneTransparent is compared with Vorbild,
 * a simple loop that copies every pixel except those of the key colour, over random pictures and
 * positions; higru is compared with a picture built by hand and with single pixels.
 */
#include "tilbo/Zeichnen.h"

#include "tilbo/Geometrie.h"

#include <gtest/gtest.h>

#include <random>

namespace tilbo {
namespace {

// Pixel by pixel, as the rule reads.
void Vorbild(gfx::Bitmap& dst, int x, int y, const gfx::Bitmap& src, gfx::Color key) {
    for (int sy = 0; sy < src.Height(); ++sy)
        for (int sx = 0; sx < src.Width(); ++sx)
            if (src.Pixel(sx, sy) != key) dst.SetPixel(x + sx, y + sy, src.Pixel(sx, sy));
}

TEST(ZeichneTransparent, MatchesThePixelRuleForAnyMixOfKeyPixelsAndClipping) {
    // Fixed seed, so a failing case number comes up again on the next run.
    std::mt19937 gen(11);
    const gfx::Color key = kGrundfarbe;
    for (int fall = 0; fall < 200; ++fall) {
        const int w = 1 + static_cast<int>(gen() % 130), h = 1 + static_cast<int>(gen() % 6);
        gfx::Bitmap src(w, h, gfx::PixelFormat::Bgr24);
        const int anteil = static_cast<int>(gen() % 4); // 0: no key pixels .. 3: mostly key
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Blue equals the key's, which gives a comparison that looks at fewer than all
                // three channels a chance to go wrong.
                gfx::Color c(static_cast<std::uint8_t>(gen()), static_cast<std::uint8_t>(gen()),
                             key.B());
                // Near misses: two of three channels equal to the key.
                if (gen() % 5 == 0)
                    c = gfx::Color(key.R(), key.G(), static_cast<std::uint8_t>(key.B() ^ 1));
                if (static_cast<int>(gen() % 4) < anteil) c = key;
                src.SetPixel(x, y, c);
            }
        gfx::Bitmap a(90, 8, gfx::PixelFormat::Bgr24, gfx::Color(5, 6, 7));
        gfx::Bitmap b = a;
        // x runs from -60 to 79 and y from -3 to 6 on a 90 x 8 target, so pictures can hang over
        // each edge or miss it altogether.
        const int x = static_cast<int>(gen() % 140) - 60, y = static_cast<int>(gen() % 10) - 3;
        ZeichneTransparent(a, x, y, src, key);
        Vorbild(b, x, y, src, key);
        ASSERT_EQ(a, b) << "case " << fall << ": " << w << "x" << h << " at " << x << "," << y;
    }
}

TEST(Higru, DotsOnOddPixelsOfThePieceOnlyBackgroundElsewhere) {
    gfx::Bitmap teil(3, 3, gfx::PixelFormat::Bgr24, gfx::Color(9, 9, 9));
    teil.SetPixel(1, 1, kGrundfarbe); // not part of the piece
    teil.SetPixel(2, 2, kGrundfarbe);
    const gfx::Color x(7, 7, 7), punkt(1, 1, 1);
    gfx::Bitmap ziel(5, 5, gfx::PixelFormat::Bgr24, x);
    higru(teil, ziel, 1, 1, punkt, kGrundfarbe);
    gfx::Bitmap mit(5, 5, gfx::PixelFormat::Bgr24, x);
    for (int y = 0; y < 3; ++y)
        for (int xx = 0; xx < 3; ++xx)
            if (teil.Pixel(xx, y) != kGrundfarbe) mit.SetPixel(1 + xx, 1 + y, kGrundfarbe);
    EXPECT_EQ(ziel, mit) << "(1,1) of the piece is background, so no dot is left anywhere";
    teil.SetPixel(1, 1, gfx::Color(9, 9, 9));
    // (1,1) is the one pixel of the 3 x 3 piece with both coordinates odd. With the piece at (1,1)
    // its dot lands on (2,2).
    higru(teil, ziel, 1, 1, punkt, kGrundfarbe);
    EXPECT_EQ(ziel.Pixel(2, 2), punkt);
    EXPECT_EQ(ziel.Pixel(3, 3), x) << "untouched where the piece is background";
    // Columns -2 to 0 and rows 3 to 5 leave only the piece's last column and first two rows on the
    // 5 x 5 target.
    higru(teil, ziel, -2, 3, punkt, kGrundfarbe); // clipped, must not fault
}

} // namespace
} // namespace tilbo
