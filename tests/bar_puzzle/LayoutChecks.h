#pragma once

#include "bar_puzzle/BarLayout.h"

#include <gtest/gtest.h>

namespace bar_puzzle::test {

// The invariants of a layout the builder writes: rows in order, each tiled
// from column 0 to the right edge, W = index + 1, and Raster naming for each
// cell the bar that covers it.
inline testing::AssertionResult Consistent(const BarLayout& layout) {
    const auto& steine = layout.Steine();
    std::size_t i = 0;
    for (int y = 0; y < layout.Zeilen(); ++y) {
        int x = 0;
        while (x < layout.Spalten()) {
            if (i >= steine.size())
                return testing::AssertionFailure() << "row " << y << " not full";
            const Stein& s = steine[i];
            if (s.W != static_cast<int>(i) + 1 || s.Y != y || s.X != x || s.L < 1)
                return testing::AssertionFailure() << "bar " << i << " is W" << s.W << " X" << s.X
                                                   << " Y" << s.Y << " L" << s.L;
            for (int c = s.X; c < s.X + s.L; ++c)
                if (c >= layout.Spalten() || layout.Raster().At(y, c) != s.W)
                    return testing::AssertionFailure() << "Raster wrong at " << y << "," << c;
            x += s.L;
            ++i;
        }
        if (x != layout.Spalten())
            return testing::AssertionFailure() << "row " << y << " overflows";
    }
    if (i != steine.size()) return testing::AssertionFailure() << "bars beyond the last row";
    return testing::AssertionSuccess();
}

} // namespace bar_puzzle::test
