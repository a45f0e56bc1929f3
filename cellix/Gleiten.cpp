#include "cellix/Gleiten.h"

#include <algorithm>
#include <cstdlib>

namespace cellix {
namespace {

int Naeher(int jetzt, int ziel, int schritt) {
    if (jetzt < ziel) return std::min(jetzt + schritt, ziel);
    if (jetzt > ziel) return std::max(jetzt - schritt, ziel);
    return jetzt;
}

} // namespace

Gleiten::Gleiten(gfx::Point von, gfx::Point ziel)
    : ziel_(ziel), dx_(std::max(1, std::abs(von.x - ziel.x) / 10)),
      dy_(std::max(1, std::abs(von.y - ziel.y) / 10)) {}

gfx::Point Gleiten::Schritt(gfx::Point jetzt) const {
    return {Naeher(jetzt.x, ziel_.x, dx_), Naeher(jetzt.y, ziel_.y, dy_)};
}

} // namespace cellix
