#pragma once

#include "honeycomb/CellSize.h"
#include "platform/gfx/Point.h"

#include <array>
#include <vector>

namespace gfx {
class Canvas;
}

namespace honeycomb {

// The hexagon standing on a corner inside its s x s square: per column the
// first and last row it covers. This is exactly what a 1-pixel polygon
// through the eight corner points covers, and the grid's exact tiling rests
// on it.
class Hexagon {
  public:
    explicit Hexagon(const CellSize& m);

    const CellSize& Mass() const { return m_; }
    // Rows top(x)..bottom(x) of column x belong to the hexagon (0 <= x < s).
    int Top(int x) const { return top_[x]; }
    int Bottom(int x) const { return bottom_[x]; }
    // Relative to the square; false outside it.
    bool Contains(int x, int y) const;
    // The pixels a 1-pixel pen paints: each column's top and bottom pixel and
    // the two vertical sides.
    bool OnOutline(int x, int y) const;
    int PixelCount() const;

    // The corner points P0..P7 of the square at (X, Y), in drawing order.
    static std::array<gfx::Point, 8> makepoints(const CellSize& m, int X, int Y);

  private:
    CellSize m_;
    std::vector<int> top_;
    std::vector<int> bottom_;
};

// Draws the hexagon of the square at (X, Y) as a closed polygon through its
// eight corners with the canvas' current pen (outline) and brush (inside).
void Sechseck(gfx::Canvas& canvas, const CellSize& m, int X, int Y);

} // namespace honeycomb
