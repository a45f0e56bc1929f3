/*
 * Decides whether a dropped bar lies on the board and which cell it snaps to.
 */
#include "strapix/Ablegeregel.h"

namespace strapix {

bool Ablegeregel::Accepts(gfx::Rect bar, gfx::Rect board) const {
    const int t = Tolerance();
    return bar.left >= board.left - t && bar.top >= board.top - t && bar.right - t <= board.right &&
           bar.bottom - t <= board.bottom;
}

std::optional<gfx::Point> Ablegeregel::Cell(gfx::Rect bar, gfx::Rect board) const {
    if (mass_ <= 0 || !Accepts(bar, board)) return std::nullopt;
    // With 33-pixel cells t is 14: an offset of 18 gives 32 / 33 = 0, 19 gives 1.
    const int t = Tolerance();
    return gfx::Point{(bar.left + t - board.left) / mass_, (bar.top + t - board.top) / mass_};
}

} // namespace strapix
