/*
 * Checks picture scaling by area averaging (Halftone, HalftoneScale) and by picking single pixels
 * (NearestScale). Noise pictures are compared with a slow reference that follows the definition,
 * while small hand-made rows have their results worked out in the test. Flat pictures show whether
 * the weights add up, and the remaining cases cover source rectangles, 32-bit input and sizes with
 * nothing to produce or read.
 */
#include "platform/gfx/Resample.h"

#include "PixelHelpers.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(Halftone, ExactHalfGivesTheRoundedMeanOfEachBlock) {
    const Bitmap src = test::Noise(64, 48, 9);
    const Bitmap out = Halftone(src, 32, 24);
    ASSERT_EQ(out.Width(), 32);
    ASSERT_EQ(out.Height(), 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += src.Row(2 * y + dy)[3 * (2 * x + dx) + c];
                // Adding 2 before the division rounds halves up: a sum of 6 gives 8 / 4 = 2, a sum
                // of 5 gives 1.
                ASSERT_EQ(out.Row(y)[3 * x + c], (sum + 2) / 4) << x << "," << y << " ch " << c;
            }
}

// Straight from the definition: overlap areas of every source pixel.
Bitmap ReferenceHalftone(const Bitmap& src, int dw, int dh) {
    const long long sw = src.Width(), sh = src.Height();
    // Scaling both grids to a common length of s * d keeps every edge a whole number. From 3
    // pixels to 2, destination 0 spans [0, 3) and sources 0 and 1 span [0, 2) and [2, 4), so the
    // overlaps are 2 and 1.
    auto overlap = [](long long i, long long j, long long s, long long d) {
        // destination i spans [i*s, (i+1)*s), source j spans [j*d, (j+1)*d)
        const long long lo = std::max(i * s, j * d), hi = std::min((i + 1) * s, (j + 1) * d);
        // Spans that do not meet give a negative difference, which must count as nothing.
        return std::max(0LL, hi - lo);
    };
    Bitmap out(dw, dh);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c) {
                long long sum = 0;
                for (int sy = 0; sy < sh; ++sy)
                    for (int sx = 0; sx < sw; ++sx)
                        sum += overlap(x, sx, sw, dw) * overlap(y, sy, sh, dh) *
                               src.Row(sy)[3 * sx + c];
                // The overlaps for one output pixel add up to sw along x and sh along y, so sw *
                // sh is the total weight; half of it is added to round to nearest.
                out.Row(y)[3 * x + c] = std::uint8_t((sum + sw * sh / 2) / (sw * sh));
            }
    return out;
}

TEST(Halftone, MatchesTheCoverageDefinitionAtOddScales) {
    const struct {
        int sw, sh, dw, dh;
    } cases[] = {{37, 23, 11, 7},  {5, 9, 13, 4}, {64, 3, 9, 2},
                 {17, 17, 16, 18}, {2, 2, 1, 1},  {3, 700, 2, 1}}; // last: long runs of whole rows
    for (const auto& c : cases) {
        const Bitmap src = test::Noise(c.sw, c.sh, std::uint32_t(c.sw * 31 + c.dw));
        EXPECT_EQ(Halftone(src, c.dw, c.dh), ReferenceHalftone(src, c.dw, c.dh))
            << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
    }
}

TEST(Halftone, FlatColourStaysFlatAtAnyScale) {
    const Color flat = Color::FromRgb(0x7B2DF1);
    const struct {
        int sw, sh, dw, dh;
    } cases[] = {{100, 60, 37, 23}, {7, 5, 3, 2},   {300, 300, 301, 299}, {13, 11, 40, 1},
                 {1, 1, 9, 9},      {999, 3, 1, 3}, {200, 100, 600, 300}};
    for (const auto& c : cases) {
        const Bitmap out = Halftone(Bitmap(c.sw, c.sh, PixelFormat::Bgr24, flat), c.dw, c.dh);
        // Weights that fall even slightly short of their total could darken a pixel, so every
        // output pixel must match exactly.
        EXPECT_EQ(test::Having(out, flat).size(), std::size_t(c.dw) * c.dh)
            << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
    }
}

TEST(Halftone, PartialPixelsCountByTheirCoveredShare) {
    // Three pixels into two: each output pixel covers one and a half inputs.
    Bitmap src(3, 1);
    src.SetPixel(0, 0, Color(0, 0, 0));
    src.SetPixel(1, 0, Color(90, 90, 90));
    src.SetPixel(2, 0, Color(180, 180, 180));
    const Bitmap out = Halftone(src, 2, 1);
    EXPECT_EQ(out.Pixel(0, 0), Color(30, 30, 30));    // (0 + 0.5 * 90) / 1.5
    EXPECT_EQ(out.Pixel(1, 0), Color(150, 150, 150)); // (0.5 * 90 + 180) / 1.5
}

TEST(Halftone, SlightEnlargementBlendsOnlyNeighbours) {
    // 4 -> 5 columns: every output lies between the inputs it covers.
    Bitmap src(4, 1);
    const int v[] = {0, 100, 200, 40};
    for (int x = 0; x < 4; ++x)
        src.SetPixel(x, 0, Color(v[x], v[x], v[x]));
    const Bitmap out = Halftone(src, 5, 1);
    // Cell 1 spans 0.8 to 1.6 and gives (0.2 * 0 + 0.6 * 100) / 0.8 = 75; cell 3 spans 2.4 to 3.2
    // and gives (0.6 * 200 + 0.2 * 40) / 0.8 = 160.
    const int want[] = {0, 75, 150, 160, 40}; // 5 cells of 0.8 input pixels
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(out.Pixel(x, 0).R(), want[x]) << x;
}

TEST(Halftone, ReadsThirtyTwoBitSourcesAndSubRectangles) {
    Bitmap src(6, 4, PixelFormat::Bgra32, Color::FromRgb(0x0000FF));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            src.SetPixel(x, y, Color::FromRgb(0xFF0000));
    Bitmap dst(2, 2);
    // Columns 2 to 5 are read; one red pixel from column 1 mixed in would spoil the exact blue.
    HalftoneScale(src, {2, 0, 6, 4}, dst, dst.Bounds()); // only the blue part
    EXPECT_EQ(test::Having(dst, Color::FromRgb(0x0000FF)).size(), 4u);
}

TEST(Halftone, RefusedSizesGiveAnEmptyPicture) {
    EXPECT_TRUE(Halftone(Bitmap(4, 4), 0, 5).IsEmpty());
    EXPECT_TRUE(Halftone(Bitmap(4, 4), -3, 5).IsEmpty());
    EXPECT_TRUE(Halftone(Bitmap(), 3, 3) == Bitmap(3, 3)); // nothing to read: left as made
}

TEST(NearestScale, PicksTheSourcePixelUnderEachCentre) {
    Bitmap src(3, 1);
    for (int x = 0; x < 3; ++x)
        src.SetPixel(x, 0, Color(std::uint8_t(x * 50), 0, 0));
    Bitmap dst(7, 1);
    NearestScale(src, src.Bounds(), dst, dst.Bounds());
    // The centre of output x falls at (x + 0.5) * 3 / 7: x = 1 gives 0.64, so column 0, and x = 2
    // gives 1.07, so column 1.
    const int want[] = {0, 0, 1, 1, 1, 2, 2};
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(dst.Pixel(x, 0).R(), want[x] * 50) << x;
}

} // namespace
} // namespace gfx
