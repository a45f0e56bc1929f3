#pragma once

#include <cstdint>

namespace bar_puzzle {

// One bar: cells (X, Y) to (X + L - 1, Y). Stored as four signed 32-bit
// integers in this order; the player sets W to 0 once the bar is down.
struct Stein {
    std::int32_t W = 0; // bar number, 1-based; >= 1 while still to be placed
    std::int32_t X = 0; // column of the leftmost cell
    std::int32_t Y = 0; // row, 0 at the top
    std::int32_t L = 0; // length in cells

    bool operator==(const Stein&) const = default;
};

} // namespace bar_puzzle
