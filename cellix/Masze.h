#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

namespace cellix {

// The window's layout around a board (or the title picture) of a given size,
// with or without the slot row above the board, and its background picture.
// Window coordinates.
struct Masze {
    static constexpr int kTitelHoehe = 34;
    static constexpr int kRand = 8;
    static constexpr int kBildLinks = 18;
    static constexpr int kSchieberY = kTitelHoehe + 20; // 54
    static constexpr int kKnopfBreite = 130;
    static constexpr int kKnopfHoehe = 25;
    static constexpr int kRahmenKnopf = 22;
    static constexpr int kRahmenKnopfTop = (kTitelHoehe - kRahmenKnopf) / 2 + kRand; // 14

    int breite = 0;
    int hoehe = 0;
    int E = 0; // the panel edge
    gfx::Rect bild;
    int ausLeft = 0;
    int minLeft = 0;
    int ztLeft = 0;
    int label1Breite = 0;
    gfx::Point laden; // Laden's top-left; grund and sehen below it
    int grundTop = 0;
    int sehenTop = 0;
    int labelzTop = 0;
    int label2Top = 0;
    int s = 0;
    bool spielLaeuft = false;

    // `s` is the cell size; it only counts while a game runs.
    static Masze Berechnen(gfx::Size bild, int s, bool spielLaeuft);

    // The gap between the slots and the left edge of slot i.
    int SchieberLuecke() const;
    int SchieberX(int i) const;

    // The background picture: the window's colour, the bevelled frame, the
    // bevels below the title (and the slot row), the panel separator and
    // the frame round the board.
    gfx::Bitmap Hintergrund() const;
};

} // namespace cellix
