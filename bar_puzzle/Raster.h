#pragma once

#include <cstdint>
#include <vector>

namespace bar_puzzle {

// Zeilen x Spalten cells, indexed [row][column]; each holds the W of the bar
// that covers it, 0 where no bar is yet.
class Raster {
  public:
    Raster() = default;
    Raster(int zeilen, int spalten) { Resize(zeilen, spalten); }

    // Reallocates and clears.
    void Resize(int zeilen, int spalten);
    // Every cell back to 0.
    void leer();

    int Zeilen() const { return zeilen_; }
    int Spalten() const { return spalten_; }
    bool Contains(int row, int column) const {
        return row >= 0 && column >= 0 && row < zeilen_ && column < spalten_;
    }
    // Callers keep (row, column) inside the grid.
    std::int32_t At(int row, int column) const { return cells_[Index(row, column)]; }
    void Set(int row, int column, std::int32_t w) { cells_[Index(row, column)] = w; }

    bool operator==(const Raster&) const = default;

  private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(spalten_) +
               static_cast<std::size_t>(column);
    }

    int zeilen_ = 0;
    int spalten_ = 0;
    std::vector<std::int32_t> cells_;
};

} // namespace bar_puzzle
