#pragma once

#include "tilbo/Geometrie.h"
#include "tilbo/Tl.h"

#include <array>
#include <cstdint>

namespace tilbo {

// Whether side code `r` (right or bottom of the first piece) may face side
// code `l` (left or top of the second): a knob needs a socket; two sides
// without a knob fit, though a socket takes only knob, socket or straight
// and a code above 2 faces only socket or straight.
constexpr bool Passt(std::uint8_t r, std::uint8_t l) {
    if (r == kKnopf) return l == kLoch;
    if (r == kLoch) return l <= kGerade;
    return l == kLoch || l == kGerade;
}

// Whether a piece with edge codes `bu` may lie in cell (col, row) of a
// board whose highest column and row are xmax and ymax: no knob reaches
// over the board's outer border.
constexpr bool PasstAmRand(const std::array<std::uint8_t, 4>& bu, int col, int row, int xmax,
                           int ymax) {
    return !((col == 0 && bu[kLinks] == kKnopf) || (col == xmax && bu[kRechts] == kKnopf) ||
             (row == ymax && bu[kUnten] == kKnopf) || (row == 0 && bu[kOben] == kKnopf));
}

// `a` left of `b`.
inline bool passtwaag(const Tl& a, const Tl& b) {
    return Passt(a.bu[kRechts], b.bu[kLinks]);
}
// `a` above `b`.
inline bool passtsenk(const Tl& a, const Tl& b) {
    return Passt(a.bu[kUnten], b.bu[kOben]);
}

} // namespace tilbo
