#pragma once

#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

#include <optional>

namespace strapix {

// Where a dropped bar lands: it may stick out of the board by the tolerance
// on every side and then snaps to the cell its edges are nearest to (the split
// lies two pixels past the middle of a cell).
class Ablegeregel {
  public:
    explicit Ablegeregel(int mass) : mass_(mass) {}

    int Tolerance() const { return mass_ / 2 - 2; }

    bool Accepts(gfx::Rect bar, gfx::Rect board) const;

    // Cell (column, row) of the bar's leftmost cell, or nothing when refused.
    std::optional<gfx::Point> Cell(gfx::Rect bar, gfx::Rect board) const;

  private:
    int mass_;
};

} // namespace strapix
