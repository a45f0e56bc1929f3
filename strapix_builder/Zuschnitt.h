#pragma once

#include "bar_puzzle/GridFit.h"
#include "platform/gfx/Point.h"

namespace strapix_builder {

enum class TrimButton { Left, Right };

// The borders of the trim dialog, set by clicks on the picture: the left
// button sets the left or right border (by the half of the picture clicked),
// the right button the top or bottom border. While the button stays down the
// border first chosen follows the pointer.
class Zuschnitt {
  public:
    // A press or, with the button held, a move at (x, y) of a `bild`-sized
    // picture. Positions outside the picture count as its nearest edge.
    void Setzen(bar_puzzle::GridFit& r, TrimButton button, gfx::Point p, gfx::Size bild);
    // The release: a border dragged across the opposite one leaves a strip
    // 5 pixels wide (inside the picture); the edge marks are cleared.
    void Loslassen(bar_puzzle::GridFit& r, gfx::Size bild);

    bool LinksBewegt() const { return links_; }
    bool RechtsBewegt() const { return rechts_; }
    bool ObenBewegt() const { return oben_; }
    bool UntenBewegt() const { return unten_; }
    void Vergessen() { links_ = rechts_ = oben_ = unten_ = false; }

  private:
    bool links_ = false;
    bool rechts_ = false;
    bool oben_ = false;
    bool unten_ = false;
};

} // namespace strapix_builder
