#pragma once

#include "bar_puzzle/Stein.h"
#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Point.h"

#include <cstdint>
#include <vector>

namespace bar_puzzle {

// A bar puzzle: the picture cut into horizontal bars on a square grid.
struct Document {
    std::int32_t Mass = 0;     // side of one cell in pixels
    std::vector<Stein> Steine; // row by row, left to right
    bool Gitter = false;       // player draws grid lines
    bool Daneben = false;      // solution shown in a window beside the board
    gfx::Bitmap picture;       // 24-bit, Spalten * Mass by Zeilen * Mass

    int Spalten() const { return Mass > 0 ? picture.Width() / Mass : 0; }
    int Zeilen() const { return Mass > 0 ? picture.Height() / Mass : 0; }
};

// Succeeds when the document can be played safely: Mass positive, a picture
// of whole cells (at least one), and bars with W >= 1 and L >= 1 that cover
// every cell of the grid exactly once. List order and W numbering are not
// checked; play does not depend on them.
base::Result<void> CheckPlayable(const Document& doc);

// The same test for a picture of `picture` pixels not yet decoded; it needs
// no memory per cell, so a header claiming a huge grid costs nothing.
base::Result<void> CheckBars(std::int32_t mass, const std::vector<Stein>& steine,
                             gfx::Size picture);

} // namespace bar_puzzle
