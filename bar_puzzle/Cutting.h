#pragma once

#include "bar_puzzle/FitOption.h"
#include "bar_puzzle/GridFit.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"

namespace bar_puzzle {

// The part of `vorlage` (width x height) that an option keeps. A cut side
// starts one pixel inside its margin, so the kept part is one pixel narrower
// than the grid and gets stretched by that pixel.
gfx::Rect CutSource(FitOption option, const GridFit& fit, int width, int height);

// A 24-bit Spalten * Mass by Zeilen * Mass picture filled from `vorlage` by
// `option`, scaled with area averaging. Empty when the grid has no cell.
gfx::Bitmap CutToGrid(const gfx::Bitmap& vorlage, const GridFit& fit, int Mass, FitOption option);

} // namespace bar_puzzle
