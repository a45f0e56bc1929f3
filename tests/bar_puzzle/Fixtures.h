#pragma once

#include "bar_puzzle/Document.h"
#include "bar_puzzle/Stein.h"
#include "platform/gfx/Bitmap.h"

#include <initializer_list>
#include <vector>

namespace bar_puzzle::test {

// A picture whose every pixel differs from its neighbours, so copies and
// offsets show.
inline gfx::Bitmap Pattern(int width, int height) {
    gfx::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b.SetPixel(x, y,
                       gfx::Color(static_cast<std::uint8_t>(x * 7 + y),
                                  static_cast<std::uint8_t>(y * 5 + x * 3),
                                  static_cast<std::uint8_t>((x ^ y) * 11)));
    return b;
}

// Bars from row lengths, numbered 1, 2, 3, ... in list order.
inline std::vector<Stein> Rows(std::initializer_list<std::vector<int>> rows) {
    std::vector<Stein> out;
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (int l : row) {
            out.push_back({static_cast<std::int32_t>(out.size() + 1), x, y, l});
            x += l;
        }
        ++y;
    }
    return out;
}

inline Document MakeDocument(int Mass, std::vector<Stein> steine, int spalten, int zeilen) {
    Document d;
    d.Mass = Mass;
    d.Steine = std::move(steine);
    d.Gitter = true;
    d.Daneben = false;
    d.picture = Pattern(spalten * Mass, zeilen * Mass);
    return d;
}

// Lengths of the bars of row `y`, in list order.
inline std::vector<int> RowLengths(const std::vector<Stein>& steine, int y) {
    std::vector<int> out;
    for (const Stein& s : steine)
        if (s.Y == y) out.push_back(s.L);
    return out;
}

} // namespace bar_puzzle::test
