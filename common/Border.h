#pragma once

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"

#include <cstdint>

namespace common {

// The raised-and-sunken frame around a window's background picture: `Breite`
// rings lit by `Licht` from the top left, and with `Innenrand` as many
// reversed rings just inside them. Only the pen colour of `cnv` is changed;
// it keeps the shaded colour of the last ring.

// Right edge R and bottom edge B given outright (inclusive pixel coordinates).
void borderAt(gfx::Canvas& cnv, int R, int B, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
              std::uint8_t Breite);

// R and B from the canvas' clip rectangle: for a whole picture, its width - 1
// and height - 1.
void border(gfx::Canvas& cnv, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
            std::uint8_t Breite);

// R and B from a window's client size, whatever the size of the canvas.
void border(gfx::Canvas& cnv, gfx::Size client, gfx::Color Licht, gfx::Color Schatten,
            bool Innenrand, std::uint8_t Breite);

} // namespace common
