/*
 * Decides which crop size buttons stay usable, from the crop, the cell size and the slack left in
 * the fitted picture.
 */
#include "cellix_maker/Pfeile.h"

namespace cellix_maker {

Pfeile Pfeile::einstellen(const honeycomb::GridFit& fit, const honeycomb::CellSize& m,
                          gfx::Size bild) {
    Pfeile p;
    p.kleinw = fit.breite >= 4 * m.s;
    p.grossw = bild.width - fit.breite >= m.s;
    p.kleins = fit.hoehe >= 5 * (m.h + m.q) + m.q;
    p.grosss = bild.height - fit.hoehe >= m.p;
    return p;
}

} // namespace cellix_maker
