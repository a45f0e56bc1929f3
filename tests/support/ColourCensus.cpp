/*
 * Checks rendered pictures by their colours instead of comparing them pixel by pixel with a stored
 * image. ExpectColours sends a mark with a background to InkOf and compares the ink with some
 * tolerance; a mark without one goes to CountColour, which accepts exact matches only. Both cut
 * the area to the picture first, so no pixel outside it is read.
 */
#include "tests/support/ColourCensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace test_support {
namespace {

// The largest difference in a single channel: (0, 0, 0) and (10, 200, 30) are 200 apart.
int Distance(gfx::Color a, gfx::Color b) {
    return std::max({std::abs(a.R() - b.R()), std::abs(a.G() - b.G()), std::abs(a.B() - b.B())});
}

std::string Hex(gfx::Color c) {
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(c.Rgb()));
    return rgb;
}

// Smoothed small letters reach their ink only nearly.
constexpr int kInkTolerance = 28;

} // namespace

int CountColour(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color colour) {
    const gfx::Rect r = area.Intersected(shot.Bounds());
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += shot.Pixel(x, y) == colour;
    return n;
}

std::optional<gfx::Color> InkOf(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color background) {
    const gfx::Rect r = area.Intersected(shot.Bounds());
    std::optional<gfx::Color> ink;
    int farthest = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const gfx::Color c = shot.Pixel(x, y);
            // Starting from 0 with a strict comparison, background pixels never count, so an area
            // without text yields no ink. Among equally distant pixels the first in row order
            // wins.
            if (const int d = Distance(c, background); d > farthest) {
                farthest = d;
                ink = c;
            }
        }
    return ink;
}

void ExpectColours(const gfx::Bitmap& shot, const std::initializer_list<ColourMark>& marks) {
    for (const ColourMark& m : marks) {
        const std::string where = std::to_string(m.area.left) + "," + std::to_string(m.area.top) +
                                  " - " + std::to_string(m.area.right) + "," +
                                  std::to_string(m.area.bottom);
        if (m.on) {
            const std::optional<gfx::Color> ink = InkOf(shot, m.area, *m.on);
            // Leaves the function when there is no ink, so the lines below never read an empty
            // optional.
            ASSERT_TRUE(ink.has_value()) << m.what << ": no text in " << where;
            EXPECT_LE(Distance(*ink, m.colour), kInkTolerance)
                << m.what << ": ink " << Hex(*ink) << ", not " << Hex(m.colour) << ", in " << where;
        } else {
            EXPECT_GE(CountColour(shot, m.area, m.colour), m.least)
                << m.what << ": colour " << Hex(m.colour) << " in " << where;
        }
    }
}

} // namespace test_support
