/*
 * Derives column and row counts by integer division, then shares the leftover pixels between
 * opposite margins.
 */
#include "honeycomb/GridFit.h"

namespace honeycomb {

GridFit GridFit::Berechnen(int B, int H, const CellSize& m) {
    GridFit f;
    f.spalten = B / m.s;
    f.zeilen = (H - m.q - 1) / m.p;
    f.breite = f.spalten * m.s;
    f.hoehe = m.q + f.zeilen * m.p - 1;
    f.randLinks = (B - f.breite) / 2;
    // Takes the remainder, so 7 spare pixels become 3 left and 4 right.
    f.randRechts = B - f.breite - f.randLinks;
    f.randOben = (H - f.hoehe) / 2;
    f.randUnten = H - f.hoehe - f.randOben;
    return f;
}

} // namespace honeycomb
