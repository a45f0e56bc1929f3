#pragma once

#include <cstdint>
#include <vector>

namespace strapix {

// Which cells of the board a dropped bar has covered, [column][row].
class Belegt {
  public:
    Belegt() = default;
    Belegt(int spalten, int zeilen);

    int Spalten() const { return spalten_; }
    int Zeilen() const { return zeilen_; }

    bool Contains(int column, int row) const {
        return column >= 0 && row >= 0 && column < spalten_ && row < zeilen_;
    }
    bool IsCovered(int column, int row) const;

    // Whether a bar of `length` cells starting at (column, row) lies inside.
    bool Fits(int column, int row, int length) const;
    // Covers the cells of such a bar; does nothing and returns false when it
    // does not fit, so a stray bar never writes outside the grid.
    bool Cover(int column, int row, int length);

    bool AnyEmpty() const;

  private:
    int spalten_ = 0;
    int zeilen_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace strapix
