#pragma once

#include "bar_puzzle/EditOutcome.h"
#include "bar_puzzle/MouseButton.h"
#include "bar_puzzle/RandomSource.h"
#include "bar_puzzle/Raster.h"
#include "bar_puzzle/Stein.h"
#include "platform/gfx/Bitmap.h"

#include <vector>

namespace bar_puzzle {

// The bars over a grid of Zeilen x Spalten cells of Mass pixels, with the
// thirteen layout patterns and the edits by clicks. `Raster` always names,
// for each cell, the W of the bar that covers it (0 before generation).
class BarLayout {
  public:
    static constexpr int kMusterCount = 13;
    static constexpr int kMaxEditLength = 4; // clicks neither grow nor feed a bar of exactly 4

    BarLayout() = default;
    BarLayout(int Mass, int spalten, int zeilen) { Reset(Mass, spalten, zeilen); }

    // New grid, no bars.
    void Reset(int Mass, int spalten, int zeilen);

    int Mass() const { return mass_; }
    int Spalten() const { return raster_.Spalten(); }
    int Zeilen() const { return raster_.Zeilen(); }
    const std::vector<Stein>& Steine() const { return steine_; }
    const bar_puzzle::Raster& Raster() const { return raster_; }

    int Muster() const { return muster_; }
    // Wrapped into 0..12.
    void SetMuster(int muster);
    // The pattern "Teile ändern" moves to: one lower, from 0 back to 12.
    void NaechstesMuster();

    // Every Raster cell to 0.
    void leer();
    // Stores a bar at index W - 1 (the list grows as needed) and marks its
    // cells. Cells outside the grid are not touched; a W below 1 or above the
    // number of cells is ignored.
    void setzen(const Stein& st);
    // Clears and generates a layout in the current pattern.
    void neuteile(RandomSource& random);
    // The generator: fills every row from left to right.
    void maketeil(RandomSource& random);

    // A click at pixel (X, Y) of the shown picture: left makes the bar under
    // it one cell longer, right one cell shorter, always trading the cell with
    // a neighbour in the same row. `bild` is the picture with outlines,
    // `vorlage` the clean copy; they differ exactly on outline pixels.
    EditOutcome anders(int X, int Y, MouseButton button, const gfx::Bitmap& bild,
                       const gfx::Bitmap& vorlage);

  private:
    bool EndsRow(const Stein& s) const { return s.X + s.L == Spalten(); }
    bool Longer(int i);
    bool Shorter(int i);

    int mass_ = 0;
    int muster_ = 12;
    std::vector<Stein> steine_;
    bar_puzzle::Raster raster_;
};

} // namespace bar_puzzle
