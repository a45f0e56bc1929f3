/*
 * Hands the corner points computed by Hexagon::makepoints to the canvas as one polygon.
 */
#include "honeycomb/Sechseck.h"

#include "honeycomb/Hexagon.h"
#include "platform/gfx/Canvas.h"

namespace honeycomb {

void Sechseck(gfx::Canvas& canvas, const Wabenmass& m, int X, int Y) {
    const auto points = Hexagon::makepoints(m, X, Y);
    canvas.Polygon(points);
}

} // namespace honeycomb
