#pragma once

#include "honeycomb/CellSize.h"

namespace honeycomb {

// The largest grid that fits a fitted picture of B x H pixels, centred in it.
struct GridFit {
    int spalten = 0;
    int zeilen = 0;
    int breite = 0; // G_w = spalten * s
    int hoehe = 0;  // G_h = q + zeilen * p - 1
    int randLinks = 0;
    int randRechts = 0;
    int randOben = 0;
    int randUnten = 0;

    static GridFit Berechnen(int B, int H, const CellSize& m);

    constexpr bool operator==(const GridFit&) const = default;
};

} // namespace honeycomb
