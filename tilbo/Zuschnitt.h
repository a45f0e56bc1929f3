#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Point.h"
#include "tilbo/Kantenplan.h"

namespace tilbo {

// Whether a pixel at distance `d` (0 = next to the edge) beyond a side and
// at `u` along it (0 .. 75) belongs to a knob on that side: a neck and a
// round head, centred on the side, reaching at most 24 px.
bool ImKnopf(int u, int d);

// The piece that owns pixel (x, y) of the finished picture: its own cell,
// unless a neighbour's knob reaches in there.
gfx::Point Besitzer(const Kantenplan& plan, int x, int y);

// The picture of piece (c, r) cut from `bild` (76 * columns x 76 * rows):
// its cell plus 24 px per knob side; everything outside the outline has the
// background colour 0xCDCEE4, and picture pixels of exactly that colour are
// nudged (lowest red bit) so they stay visible.
gfx::Bitmap Stueckbild(const gfx::Bitmap& bild, const Kantenplan& plan, int c, int r);

// The finished picture as the pieces show it: `bild` with the nudge applied.
gfx::Bitmap Sichtbar(const gfx::Bitmap& bild);

} // namespace tilbo
