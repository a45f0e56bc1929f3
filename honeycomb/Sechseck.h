#pragma once

#include "honeycomb/Wabenmass.h"

namespace gfx {
class Canvas;
}

namespace honeycomb {

// Draws the hexagon of the square at (X, Y) as a closed polygon through its
// eight corners with the canvas' current pen (outline) and brush (inside).
void Sechseck(gfx::Canvas& canvas, const Wabenmass& m, int X, int Y);

} // namespace honeycomb
