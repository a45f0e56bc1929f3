/*
 * Sizes and zeroes the cell store; a negative dimension counts as 0 and leaves a grid without
 * cells.
 */
#include "bar_puzzle/Raster.h"

#include <algorithm>

namespace bar_puzzle {

void Raster::Resize(int zeilen, int spalten) {
    zeilen_ = std::max(zeilen, 0);
    spalten_ = std::max(spalten, 0);
    cells_.assign(static_cast<std::size_t>(zeilen_) * static_cast<std::size_t>(spalten_), 0);
}

void Raster::leer() {
    std::fill(cells_.begin(), cells_.end(), 0);
}

} // namespace bar_puzzle
