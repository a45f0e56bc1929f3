#pragma once

#include "bar_puzzle/Stein.h"
#include "platform/gfx/Point.h"
#include "strapix/Belegt.h"

#include <random>
#include <vector>

namespace strapix {

// One game of the bar player without any window: the bars still to place
// (W >= 1), the current one, the covered cells.
class Spiel {
  public:
    Spiel() = default;
    Spiel(std::vector<bar_puzzle::Stein> steine, int spalten, int zeilen);

    const std::vector<bar_puzzle::Stein>& Steine() const { return steine_; }
    const strapix::Belegt& Belegt() const { return belegt_; }
    int Total() const { return static_cast<int>(steine_.size()); }
    int Placed() const { return placed_; }
    int Remaining() const { return Total() - placed_; }
    bool Finished() const { return Remaining() <= 0; }

    int Current() const { return current_; }
    const bar_puzzle::Stein& CurrentStein() const { return steine_[current_]; }

    // A uniformly random bar among those still to place; nothing when none is.
    void Deal(std::mt19937& random);
    // The next bar still to place after the current one, wrapping round.
    void NextBar();
    // Makes bar `i` the current one; false if there is none such to place.
    bool Waehle(int i);
    // Puts the current bar down with its leftmost cell at `cell`. Refused
    // (nothing changes) when it would reach outside the grid.
    bool Place(gfx::Point cell);

  private:
    std::vector<bar_puzzle::Stein> steine_;
    strapix::Belegt belegt_;
    int current_ = 0;
    int placed_ = 0;
};

} // namespace strapix
