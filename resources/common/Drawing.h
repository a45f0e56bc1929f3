#pragma once

#include "platform/gfx/Canvas.h"

#include <cstdint>
#include <span>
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

// A jigsaw piece with its cell square at (x, y), side s: a knob on the top
// and on the right, a socket on the left (in `back`, the colour around it).
void JigsawPiece(gfx::Canvas& c, int x, int y, int s, gfx::Color pen, gfx::Color face,
                 gfx::Color back);

// One bar of a bar program's sign: `len` cells from column `col` of row
// `row`, in 0xRRGGBB `color`.
struct SignBar {
    int col, row, len;
    std::uint32_t color;
};

// Which edges of a sign's bars are lit or shaded.
enum class BarRelief { LitTop, LitTopShadedBottom };

// The bars of a sign on a grid of `cell`-pixel cells at (x, y): one pixel
// between the bars of a row and between the rows.
void SignBars(gfx::Canvas& c, int x, int y, int cell, std::span<const SignBar> bars,
              BarRelief relief);

} // namespace resources
