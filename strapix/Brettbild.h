#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "strapix/Belegt.h"

namespace strapix {

// The pen for grid lines on a board of `background`: darker on light boards,
// lighter on dark ones.
gfx::Color ContrastPen(gfx::Color background);

// Dashed grid over a solution picture: 2 pixels drawn, 3 left out, each pixel
// becoming pen | ~pixel; the outer edges get no line.
void DrawDashedGrid(gfx::Bitmap& picture, int mass);

// Dotted grid lines on the board with the canvas' current pen colour, gaps in
// its brush colour.
void DrawDottedGrid(gfx::Canvas& board, int mass);

// Fills the cells nobody covered yet with `background`, and redraws their left
// and top grid lines in `pen` when the board has a grid. Covered cells keep
// their pixels.
void RefillEmptyCells(gfx::Bitmap& board, const Belegt& belegt, int mass, bool gitter,
                      gfx::Color background, gfx::Color pen);

} // namespace strapix
