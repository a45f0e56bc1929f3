#pragma once

#include "honeycomb/CellSize.h"
#include "honeycomb/Teil.h"
#include "platform/gfx/Point.h"

#include <cstdint>
#include <vector>

namespace honeycomb {

// Which loop runs first when the ring is walked. The positions do not
// overlap, so the order changes no pixel; each program keeps its own.
enum class RingOrder {
    TopBottomFirst, // the maker: top and bottom row, then left and right per row
    SidesFirst,     // the player: left and right per row, then top and bottom row
};

// The staggered grid: `zeilen` rows, even rows with `spalten` cells, odd rows
// (r AND 1 = 1, so row -1 too) with `spalten` - 1 cells shifted by h.
class CellGrid {
  public:
    CellGrid(const CellSize& m, int spalten, int zeilen)
        : m_(m), spalten_(spalten), zeilen_(zeilen) {}
    // The grid a picture made by the maker holds: width div s columns and
    // (height - q + 1) div p rows.
    static CellGrid FromPicture(const CellSize& m, int width, int height);

    const CellSize& Mass() const { return m_; }
    int Spalten() const { return spalten_; }
    int Zeilen() const { return zeilen_; }

    static constexpr bool IsOdd(int r) { return (r & 1) == 1; }
    int CellsInRow(int r) const { return IsOdd(r) ? spalten_ - 1 : spalten_; }
    // Top-left of the square of cell k in row r; any r and k, negative too.
    gfx::Point Square(int r, int k) const { return {k * m_.s + (IsOdd(r) ? m_.h : 0), r * m_.p}; }
    // 0-based, row by row from row 0, left to right.
    int FieldIndex(int r, int k) const;
    // spalten * ceil(zeilen / 2) + (spalten - 1) * floor(zeilen / 2).
    std::int64_t CellCount() const;
    // spalten * s by q + zeilen * p - 1.
    std::int64_t PictureWidth() const { return std::int64_t(spalten_) * m_.s; }
    std::int64_t PictureHeight() const { return m_.q + std::int64_t(zeilen_) * m_.p - 1; }

    // The cells in list order with W = field index + 1.
    std::vector<Teil> Teile() const;
    // The squares of the lattice positions just outside the grid: row -1 and
    // row `zeilen` from k = -1 to spalten - 1, and per row r from -1 to
    // `zeilen` the cell left of the first and right of the last. Positions at
    // the ends of the top and bottom row may come twice, as the programs
    // visit them.
    std::vector<gfx::Point> RingSquares(RingOrder order) const;

  private:
    CellSize m_;
    int spalten_;
    int zeilen_;
};

} // namespace honeycomb
