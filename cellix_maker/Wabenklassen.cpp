/*
 * Tests a picture against the cell sizes from the largest down and stops at the first that fits.
 */
#include "cellix_maker/Wabenklassen.h"

namespace cellix_maker {

bool Verfuegbar(gfx::Size bild, int s) {
    const honeycomb::CellSize m = honeycomb::CellSize::makemass(s);
    // For s = 84, h = 42 and q = 21: at least 252 x 280.
    return bild.width >= 3 * m.s && bild.height >= 4 * m.h + 5 * m.q + 7;
}

bool Klassenwahl::mindest2() const {
    int n = 0;
    for (bool v : verfuegbar)
        n += v ? 1 : 0;
    return n >= 2;
}

Klassenwahl Startwahl(gfx::Size bild) {
    Klassenwahl k;
    k.verfuegbar.fill(true);
    int i = kKlassen - 1;
    while (i >= 0 && !Verfuegbar(bild, honeycomb::kWabengroessen[i])) {
        k.verfuegbar[i] = false;
        --i;
    }
    // Nothing fits: gewaehlt stays -1.
    if (i < 0) return k;
    k.gewaehlt = k.verfuegbar[kNormal] ? kNormal : i;
    return k;
}

} // namespace cellix_maker
