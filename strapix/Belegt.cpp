/*
 * Keeps one byte per board cell, column after column, and marks runs of cells as covered.
 */
#include "strapix/Belegt.h"

#include <algorithm>

namespace strapix {

Belegt::Belegt(int spalten, int zeilen)
    : spalten_(std::max(spalten, 0)), zeilen_(std::max(zeilen, 0)),
      cells_(static_cast<std::size_t>(spalten_) * zeilen_, 0) {}

bool Belegt::IsCovered(int column, int row) const {
    return Contains(column, row) && cells_[static_cast<std::size_t>(column) * zeilen_ + row] != 0;
}

bool Belegt::Fits(int column, int row, int length) const {
    // Comparing with spalten_ - column avoids an overflow that column + length could have with a
    // huge length.
    return length >= 1 && Contains(column, row) && length <= spalten_ - column;
}

bool Belegt::Cover(int column, int row, int length) {
    // Cells already covered do not count against a bar, so overlaps are accepted.
    if (!Fits(column, row, length)) return false;
    for (int c = column; c < column + length; ++c)
        cells_[static_cast<std::size_t>(c) * zeilen_ + row] = 1;
    return true;
}

bool Belegt::AnyEmpty() const {
    return std::find(cells_.begin(), cells_.end(), 0) != cells_.end();
}

} // namespace strapix
