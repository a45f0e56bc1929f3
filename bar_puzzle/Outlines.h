#pragma once

#include "bar_puzzle/Stein.h"
#include "platform/gfx/Bitmap.h"

#include <span>

namespace bar_puzzle {

// The frame of one bar, inside its own cells (right and bottom exclusive),
// drawn in not-xor with a black pen: every frame pixel becomes the inverse
// of the picture pixel under it, so it always differs from the clean copy.
void DrawOutline(gfx::Bitmap& bild, const Stein& stein, int Mass);
void DrawOutlines(gfx::Bitmap& bild, std::span<const Stein> steine, int Mass);

// What the builder shows after generating or editing: the clean copy with
// the outline of every bar.
void ShowLayout(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, std::span<const Stein> steine,
                int Mass);

} // namespace bar_puzzle
