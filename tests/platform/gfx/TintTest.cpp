#include "platform/gfx/Tint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Every byte value against every tint colour channel value, through spans
// of lengths around the 16-pixel block and starting at odd addresses.
TEST(TintTwoThirds, MatchesThePerByteFormulaExactly) {
    const int lengths[] = {1, 2, 15, 16, 17, 31, 33, 86};
    for (int m = 0; m < 256; m += 5) {
        const gfx::Color toward = gfx::Color::FromRgb(
            std::uint32_t(m) << 16 | std::uint32_t(255 - m) << 8 | std::uint32_t(m ^ 0x5A));
        const int add[3] = {2 * toward.B(), 2 * toward.G(), 2 * toward.R()};
        for (int len : lengths) {
            std::vector<std::uint8_t> buf(3 * len + 8);
            for (std::size_t i = 0; i < buf.size(); ++i)
                buf[i] = std::uint8_t(i * 37 + m);
            const std::vector<std::uint8_t> before = buf;
            gfx::TintTwoThirds(buf.data() + 1, len, toward);
            EXPECT_EQ(buf[0], before[0]);
            for (int i = 0; i < 3 * len; ++i)
                ASSERT_EQ(buf[1 + i], (before[1 + i] + add[i % 3]) / 3)
                    << "m " << m << " len " << len << " at " << i;
            for (std::size_t i = 1 + 3 * len; i < buf.size(); ++i)
                EXPECT_EQ(buf[i], before[i]) << "past the span";
        }
    }
}

TEST(TintTwoThirds, EveryByteValueAtTheExtremes) {
    for (std::uint32_t rgb : {0x000000u, 0xFFFFFFu}) {
        std::vector<std::uint8_t> buf(256 * 3);
        for (int i = 0; i < 256 * 3; ++i)
            buf[i] = std::uint8_t(i / 3);
        gfx::TintTwoThirds(buf.data(), 256, gfx::Color::FromRgb(rgb));
        const int add = rgb ? 510 : 0;
        for (int i = 0; i < 256 * 3; ++i)
            ASSERT_EQ(buf[i], (i / 3 + add) / 3);
    }
}

TEST(TintTwoThirds, EmptyOrNegativeSpanTouchesNothing) {
    std::uint8_t b[3] = {1, 2, 3};
    gfx::TintTwoThirds(b, 0, gfx::Color::White());
    gfx::TintTwoThirds(b, -4, gfx::Color::White());
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[2], 3);
}

} // namespace

namespace {

// Each pixel of a 6 x 4 picture is tinted exactly when it lies outside the
// kept rectangle as cut to the picture; an empty rectangle tints all.
TEST(TintOutside, TintsExactlyThePixelsOutsideTheKeptRectangle) {
    const gfx::Color grey = gfx::Color::FromRgb(0x606060);
    const gfx::Color tinted = gfx::Color::FromRgb(0xCA'CACA); // (0x60 + 2 * 0xFF) / 3
    const gfx::Rect cases[] = {{1, 1, 4, 3}, {-3, -2, 2, 9}, {5, 0, 99, 4},
                               {0, 0, 6, 4}, {3, 1, 3, 3},   {2, 5, 4, 7}};
    for (const gfx::Rect& kept : cases) {
        gfx::Bitmap picture(6, 4, gfx::PixelFormat::Bgr24, grey);
        gfx::TintOutside(picture, kept, gfx::Color::White());
        const gfx::Rect cut = kept.Intersected({0, 0, 6, 4});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(picture.Pixel(x, y),
                          !cut.IsEmpty() && cut.Contains({x, y}) ? grey : tinted)
                    << "kept " << kept.left << "," << kept.top << "," << kept.right << ","
                    << kept.bottom << " at " << x << "," << y;
    }
}

} // namespace

#include "platform/gfx/TintPaths.h"

namespace {

// Every path this machine can take, in place and from a copy, against the
// per-byte formula: widths around the vector sizes (5, 10, 16, 32 pixels),
// kept rectangles whose margins fall on every offset within them.
TEST(TintPaths, EveryPathMatchesTheFormulaOutsideAnyRectangle) {
    const int widths[] = {1, 5, 6, 11, 16, 21, 33, 48, 97, 648};
    const gfx::Color toward = gfx::Color::FromRgb(0x17E0FF);
    const int add[3] = {2 * toward.B(), 2 * toward.G(), 2 * toward.R()};
    std::uint32_t seed = 99;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % std::uint32_t(n));
    };
    for (gfx::tint::Path path : gfx::tint::Available()) {
        for (int w : widths) {
            const int h = 7;
            gfx::Bitmap source(w, h);
            for (std::size_t i = 0; i < source.ByteSize(); ++i)
                source.Data()[i] = std::uint8_t(next(256));
            for (int c = 0; c < 40; ++c) {
                // Margins from none to the whole picture, now and then outside it.
                const int l = next(w + 2) - 1, r = l + next(w + 2);
                const int t = next(h + 2) - 1, b = t + next(h + 2);
                const gfx::Rect kept{l, t, r, b};
                const gfx::Rect cut = kept.Intersected({0, 0, w, h});
                gfx::Bitmap copied;
                gfx::tint::TintOutsideBy(path, source, kept, toward, copied);
                gfx::Bitmap inPlace = source;
                gfx::tint::TintOutsideBy(path, inPlace, kept, toward, inPlace);
                ASSERT_EQ(copied, inPlace);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < 3 * w; ++x) {
                        const int c0 = source.Row(y)[x];
                        const bool keep = !cut.IsEmpty() && cut.Contains({x / 3, y});
                        ASSERT_EQ(copied.Row(y)[x], keep ? c0 : (c0 + add[x % 3]) / 3)
                            << "path " << int(path) << " width " << w << " kept " << l << "," << t
                            << "," << r << "," << b << " at byte " << x << "," << y;
                    }
            }
        }
    }
}

// Spans of every length up to past two 96-byte steps, at odd addresses,
// leave the bytes around them alone on every path.
TEST(TintPaths, SpansOfEveryLengthStayInsideTheirBytes) {
    const gfx::Color toward = gfx::Color::FromRgb(0xFF8001);
    const int add[3] = {2 * toward.B(), 2 * toward.G(), 2 * toward.R()};
    for (gfx::tint::Path path : gfx::tint::Available())
        for (int len = 1; len <= 70; ++len) {
            std::vector<std::uint8_t> from(3 * len + 2), to(3 * len + 2, 0xEE);
            for (std::size_t i = 0; i < from.size(); ++i)
                from[i] = std::uint8_t(i * 101 + len);
            gfx::tint::TintTwoThirdsBy(path, from.data() + 1, to.data() + 1, len, toward);
            ASSERT_EQ(to.front(), 0xEE);
            ASSERT_EQ(to.back(), 0xEE);
            for (int i = 0; i < 3 * len; ++i)
                ASSERT_EQ(to[1 + i], (from[1 + i] + add[i % 3]) / 3)
                    << "path " << int(path) << " length " << len << " at " << i;
        }
}

TEST(TintPaths, TheChosenPathIsOneThisMachineCanRun) {
    const std::vector<gfx::tint::Path> paths = gfx::tint::Available();
    EXPECT_EQ(paths.front(), gfx::tint::Path::Portable);
    EXPECT_NE(std::find(paths.begin(), paths.end(), gfx::tint::Chosen()), paths.end());
}

} // namespace
