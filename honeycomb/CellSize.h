#pragma once

#include <array>

namespace honeycomb {

// The four cell sizes the maker offers, from " sehr klein" to " groß".
inline constexpr std::array<int, 4> kWabengroessen = {52, 68, 84, 104};

// Cell size s (side of the square around one hexagon), h = s div 2,
// q = s div 4 and the row pitch p = h + q + 1.
struct CellSize {
    int s = 0;
    int h = 0;
    int q = 0;
    int p = 0;

    // Sizes a file may carry: multiples of 4 (so s = 2h = 4q and the hexagon's
    // slanted edges never round a half) from 8 to 256. The grid tiles the
    // picture for each of them.
    static constexpr int kMin = 8;
    static constexpr int kMax = 256;
    static constexpr bool Zulaessig(long long wie) {
        return wie >= kMin && wie <= kMax && wie % 4 == 0;
    }

    static constexpr CellSize makemass(int wie) {
        return {wie, wie / 2, wie / 4, wie / 2 + wie / 4 + 1};
    }

    constexpr bool operator==(const CellSize&) const = default;
};

} // namespace honeycomb
