#include "platform/gfx/RowAverager.h"

#include "PixelHelpers.h"
#include "platform/gfx/Resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace gfx {
namespace {

enum class Order { TopDown, BottomUp, Shuffled, Adam7, TopDownDeclared, BottomUpDeclared };

// Feeds `src` row by row in `order`; Adam7 hands each row over in the
// seven interlace passes' pieces. The declared orders tell the averager
// beforehand.
Bitmap Averaged(const Bitmap& src, int dw, int dh, Order order) {
    const RowOrder declared = order == Order::TopDownDeclared    ? RowOrder::TopDown
                              : order == Order::BottomUpDeclared ? RowOrder::BottomUp
                                                                 : RowOrder::Any;
    RowAverager avg(src.Width(), src.Height(), dw, dh, declared);
    const int bpp = src.BytesPerPixel();
    std::vector<int> rows(static_cast<std::size_t>(src.Height()));
    std::iota(rows.begin(), rows.end(), 0);
    if (order == Order::BottomUp || order == Order::BottomUpDeclared)
        std::reverse(rows.begin(), rows.end());
    if (order == Order::Shuffled) std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    if (order != Order::Adam7) {
        for (int y : rows)
            avg.AddRow(y, src.Row(y), bpp);
        return avg.Result();
    }
    static constexpr int kX0[] = {0, 4, 0, 2, 0, 1, 0}, kDx[] = {8, 8, 4, 4, 2, 2, 1};
    static constexpr int kY0[] = {0, 0, 4, 0, 2, 0, 1}, kDy[] = {8, 8, 8, 4, 4, 2, 2};
    std::vector<std::uint8_t> part;
    for (int pass = 0; pass < 7; ++pass)
        for (int y = kY0[pass]; y < src.Height(); y += kDy[pass]) {
            part.clear();
            for (int x = kX0[pass]; x < src.Width(); x += kDx[pass])
                part.insert(part.end(), src.Row(y) + x * bpp, src.Row(y) + (x + 1) * bpp);
            if (!part.empty())
                avg.AddPixels(y, kX0[pass], kDx[pass], static_cast<int>(part.size()) / bpp,
                              part.data(), bpp);
        }
    return avg.Result();
}

TEST(RowAverager, GivesExactlyTheWholePictureAveragingInAnyRowOrder) {
    struct Case {
        int sw, sh, dw, dh;
    };
    const Case cases[] = {
        {997, 661, 648, 430}, // the usual fit: boundaries everywhere
        {650, 433, 648, 432}, // barely smaller
        {64, 48, 64, 48},     // the same size
        {300, 200, 1, 1},     // everything into one pixel
        {5, 900, 1, 648},     // a thin strip
        {1200, 7, 648, 3},
    };
    for (const Case& c : cases)
        for (bool alpha : {false, true}) {
            Bitmap src = test::Noise(c.sw, c.sh, 3);
            if (alpha) src = Bitmap(src.Width(), src.Height(), PixelFormat::Bgra32);
            if (alpha) {
                const Bitmap noise = test::Noise(c.sw, c.sh, 5);
                for (int y = 0; y < c.sh; ++y)
                    for (int x = 0; x < c.sw; ++x) {
                        src.SetPixel(x, y, noise.Pixel(x, y));
                        src.SetAlpha(x, y, static_cast<std::uint8_t>(x * 7 + y));
                    }
            }
            const Bitmap want = Halftone(src, c.dw, c.dh);
            for (Order order : {Order::TopDown, Order::BottomUp, Order::Shuffled, Order::Adam7,
                                Order::TopDownDeclared, Order::BottomUpDeclared}) {
                SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x"
                                                << c.dh << " alpha " << alpha << " order "
                                                << static_cast<int>(order));
                EXPECT_TRUE(Averaged(src, c.dw, c.dh, order) == want);
            }
        }
}

TEST(RowAverager, InOrderUniformRowsAndWhiteningCountLikeTheirPixels) {
    // The same story with rows in their order (whole rows only).
    for (RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp}) {
        SCOPED_TRACE(static_cast<int>(order));
        const int sw = 333, sh = 250, dw = 100, dh = 75;
        Bitmap src = test::Noise(sw, sh, 13);
        RowAverager avg(sw, sh, dw, dh, order);
        std::vector<std::uint8_t> grey(static_cast<std::size_t>(sw) * 4, 77);
        const bool up = order == RowOrder::BottomUp;
        // 41 rows first (grey, some uniform, some with a fourth byte), then white.
        for (int i = 0; i <= 40; ++i) {
            const int y = up ? sh - 1 - i : i;
            if (i % 3 == 0)
                avg.AddUniformRow(y, 77, 77, 77);
            else
                avg.AddRow(y, grey.data(), i % 3 == 1 ? 3 : 4);
            std::fill(src.Row(y), src.Row(y) + 3 * sw, 255);
        }
        avg.WhitenAdded();
        for (int i = 41; i < sh; ++i) {
            const int y = up ? sh - 1 - i : i;
            avg.AddRow(y, src.Row(y), 3);
        }
        ASSERT_TRUE(avg.Ok());
        EXPECT_TRUE(avg.Result() == Halftone(src, dw, dh));
    }
}

TEST(RowAverager, RowsOutOfTheirOrderGiveNoPicture) {
    const Bitmap src = test::Noise(300, 200, 5);
    for (RowOrder order : {RowOrder::TopDown, RowOrder::BottomUp}) {
        RowAverager skipped(300, 200, 100, 50, order);
        skipped.AddRow(order == RowOrder::TopDown ? 1 : 0, src.Row(1), 3);
        EXPECT_FALSE(skipped.Ok());
        EXPECT_TRUE(skipped.Result().IsEmpty());
        RowAverager partial(300, 200, 100, 50, order);
        partial.AddPixels(order == RowOrder::TopDown ? 0 : 199, 0, 2, 150, src.Row(0), 3);
        EXPECT_FALSE(partial.Ok());
    }
}

TEST(RowAverager, UniformRowsAndWhiteningCountLikeTheirPixels) {
    // Rows of one colour, then everything so far turned white, then more
    // rows: the same as a picture that was white there from the start.
    const int sw = 333, sh = 250, dw = 100, dh = 75;
    Bitmap src = test::Noise(sw, sh, 11);
    RowAverager avg(sw, sh, dw, dh);
    avg.TrackWeight(true);
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(sw) * 3, 77);
    for (int y = 0; y < 40; ++y)
        y % 2 ? avg.AddUniformRow(y, 77, 77, 77) : avg.AddRow(y, grey.data(), 3);
    avg.AddPixels(40, 1, 3, sw / 3, src.Row(40), 3); // a part of row 40 only
    avg.WhitenAdded();
    avg.TrackWeight(false);
    for (int y = 0; y <= 40; ++y)
        std::fill(src.Row(y), src.Row(y) + 3 * sw, 255);
    for (int y = 41; y < sh; ++y)
        avg.AddRow(y, src.Row(y), 3);
    // Row 40's other pixels never came: white in the picture, and the
    // averager saw only the part, so add the rest as white too.
    std::vector<std::uint8_t> white(static_cast<std::size_t>(sw) * 3, 255);
    for (int start : {0, 2})
        avg.AddPixels(40, start, 3, (sw - start + 2) / 3, white.data(), 3);
    EXPECT_TRUE(avg.Result() == Halftone(src, dw, dh));
}

} // namespace
} // namespace gfx
