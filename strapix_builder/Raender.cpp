/*
 * Moves the grid over the picture by trading one margin against its opposite, and measures what
 * the margins leave free.
 */
#include "strapix_builder/Raender.h"

namespace strapix_builder {
namespace {

// One direction: the first margin moves by d, the second takes up the rest.
void Slide(int& first, int& second, int d, int excess) {
    first += d;
    // With margins 10 and 20 and an excess of 30, d = -15 would give -5, so the pair becomes 0 and
    // 30; d = 5 gives 15 and 15.
    if (first < 1) {
        first = 0;
        second = excess;
    } else {
        second -= d;
    }
    if (second < 1) {
        second = 0;
        first = excess;
    }
}

} // namespace

void Verschieben(bar_puzzle::GridFit& fit, int dx, int dy, gfx::Size bild, int Mass) {
    Slide(fit.randLinks, fit.randRechts, dx, bild.width - Mass * fit.Spalten);
    Slide(fit.randOben, fit.randUnten, dy, bild.height - Mass * fit.Zeilen);
}

gfx::Size Innen(const bar_puzzle::GridFit& fit, gfx::Size bild) {
    return {bild.width - fit.randLinks - fit.randRechts,
            bild.height - fit.randOben - fit.randUnten};
}

bool GrossGenug(const bar_puzzle::GridFit& fit, gfx::Size bild, int Mass) {
    const gfx::Size innen = Innen(fit, bild);
    return innen.width >= 5 * Mass && innen.height >= 5 * Mass;
}

} // namespace strapix_builder
