#pragma once

#include "bar_puzzle/GridFit.h"
#include "platform/gfx/Point.h"

namespace strapix_builder {

// The grid-sized window inside the mask slides by (dx, dy) over a W x H
// picture and stops at its edges: the sums of opposite margins stay
// W - Mass * Spalten and H - Mass * Zeilen.
void Verschieben(bar_puzzle::GridFit& fit, int dx, int dy, gfx::Size bild, int Mass);

// The area inside the margins holds at least 5 cells in both directions.
bool GrossGenug(const bar_puzzle::GridFit& fit, gfx::Size bild, int Mass);

// The width and height of the area inside the margins.
gfx::Size Innen(const bar_puzzle::GridFit& fit, gfx::Size bild);

} // namespace strapix_builder
