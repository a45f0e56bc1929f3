#pragma once

#include "platform/gfx/Point.h"

namespace tilbo_maker {

// How many cells a puzzle may have across and down.
struct Grenzen {
    static constexpr int kMindest = 2;
    int maxSpalten = kMindest;
    int maxZeilen = kMindest;

    // A picture that cannot give 2 x 2 cells of its own pixels.
    bool Moeglich() const { return maxSpalten >= kMindest && maxZeilen >= kMindest; }
    // Within the limits and no more pieces than the player reads.
    bool Erlaubt(int spalten, int zeilen) const;

    // The size a new picture starts with: five columns, or fewer where the
    // limits say so, and as many rows as keep the crop close to the
    // picture's shape.
    gfx::Size Start(gfx::Size bild) const;

    // What the player's window can show on `arbeitsflaeche` with its band:
    // its own layout for a board of c x r cells, never fewer than 2 x 2.
    static Grenzen Fenster(gfx::Size arbeitsflaeche);
    // What a picture of `bild` pixels allows within `fenster`: a cell takes
    // 76 pixels of the picture, which is never enlarged.
    static Grenzen Bild(gfx::Size bild, Grenzen fenster);
};

} // namespace tilbo_maker
