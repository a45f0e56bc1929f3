#pragma once

namespace bar_puzzle {

// Which margins the fitted picture has; vertical wins when both exist.
enum class Randart { Keine = 0, Waagerecht = 1, Senkrecht = 2 };

// The cell grid over a fitted picture and the margins outside it.
struct GridFit {
    int Spalten = 0;
    int Zeilen = 0;
    int randLinks = 0;
    int randRechts = 0;
    int randOben = 0;
    int randUnten = 0;
    Randart art = Randart::Keine;

    bool HasMargins() const { return art != Randart::Keine; }
    bool operator==(const GridFit&) const = default;
};

// x / 2 rounded to the nearest integer, halves to the even neighbour.
int HalfToEven(int x);

// Columns, rows and margins of a `width` x `height` picture at grid unit
// `Mass` (> 0). The excess of each direction is split with the half rounded
// to even on the left or top.
GridFit rechnen(int Mass, int width, int height);

} // namespace bar_puzzle
