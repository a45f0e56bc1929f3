#include "tests/support/ColourCensus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace test_support {

int CountColour(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color colour, int tolerance) {
    const gfx::Rect r = area.Intersected(shot.Bounds());
    auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const gfx::Color c = shot.Pixel(x, y);
            n += near(c.R(), colour.R()) && near(c.G(), colour.G()) && near(c.B(), colour.B());
        }
    return n;
}

void ExpectColours(const gfx::Bitmap& shot, const std::initializer_list<ColourMark>& marks) {
    for (const ColourMark& m : marks) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(m.colour.Rgb()));
        EXPECT_GE(CountColour(shot, m.area, m.colour, m.tolerance), m.least)
            << m.what << ": colour " << rgb << " in " << m.area.left << "," << m.area.top << " - "
            << m.area.right << "," << m.area.bottom;
    }
}

} // namespace test_support
