#pragma once

#include "platform/gfx/Canvas.h"

#include <string_view>

namespace resources {

// Small steps the programs' pictures are drawn with.

// Fills `r` with `color`; the brush stays that colour.
void Fill(gfx::Canvas& c, gfx::Rect r, gfx::Color color);

// A solid pen of `width` and a solid brush for the next outline and fill.
void Shape(gfx::Canvas& c, gfx::Color pen, gfx::Color brush, int width = 1);

// One line of text in `r` with `flags`, on a transparent background; an `&`
// is drawn as it stands.
void Text(gfx::Canvas& c, gfx::Rect r, std::string_view text, const gfx::Font& font,
          unsigned flags = gfx::kTextCenter | gfx::kTextVCenter);

// The honeycomb programs' cell, outlined in `pen` and filled with `brush`: the
// hexagon standing on a corner inside the s x s square at (x, y), s a
// multiple of 4.
void HoneyCell(gfx::Canvas& c, int s, int x, int y, gfx::Color pen, gfx::Color brush);

} // namespace resources
