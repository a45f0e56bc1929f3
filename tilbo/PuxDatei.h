#pragma once

#include "tilbo/Tl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tilbo {

// A tile puzzle as read from a .pux file, before dealing.
struct PuxDatei {
    std::string version;
    int xmax = -1;               // highest column index
    int ymax = -1;               // highest row index
    std::uint8_t mitloesung = 0; // the solution view is offered (any non-zero byte)
    std::uint8_t mitdrehen = 0;  // pieces are dealt turned and can be turned (any non-zero byte)
    // [column][row] in file order; `bu`, the picture (24 bits), overhangs and
    // `s` are set, `z` is not yet.
    std::vector<std::vector<Tl>> stuecke;

    int Spalten() const { return xmax + 1; }
    int Zeilen() const { return ymax + 1; }
};

} // namespace tilbo
