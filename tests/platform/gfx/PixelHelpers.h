#pragma once

#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace gfx::test {

using PixelSet = std::set<std::pair<int, int>>; // (x, y)

// Pixels of `bm` that differ from `background`.
inline PixelSet Changed(const Bitmap& bm, Color background) {
    PixelSet s;
    for (int y = 0; y < bm.Height(); ++y)
        for (int x = 0; x < bm.Width(); ++x)
            if (bm.Pixel(x, y) != background) s.insert({x, y});
    return s;
}

inline PixelSet Having(const Bitmap& bm, Color c) {
    PixelSet s;
    for (int y = 0; y < bm.Height(); ++y)
        for (int x = 0; x < bm.Width(); ++x)
            if (bm.Pixel(x, y) == c) s.insert({x, y});
    return s;
}

// A row of the picture as characters: '.' for `background`, '#' otherwise.
inline std::string RowArt(const Bitmap& bm, int y, Color background) {
    std::string s;
    for (int x = 0; x < bm.Width(); ++x)
        s += bm.Pixel(x, y) == background ? '.' : '#';
    return s;
}

inline std::vector<std::string> Art(const Bitmap& bm, Color background) {
    std::vector<std::string> rows;
    for (int y = 0; y < bm.Height(); ++y)
        rows.push_back(RowArt(bm, y, background));
    return rows;
}

// A picture of varied colours, the same for the same seed.
inline Bitmap Noise(int w, int h, std::uint32_t seed = 1) {
    Bitmap bm(w, h);
    std::uint32_t v = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x) {
            v = v * 1664525u + 1013904223u;
            bm.Row(y)[x] = std::uint8_t(v >> 24);
        }
    return bm;
}

} // namespace gfx::test
