/*
 * Fixes the step for each axis once, from the whole distance, so the speed stays even: 95 pixels
 * give steps of 9, 7 pixels steps of 1.
 */
#include "cellix/Gleiten.h"

#include "platform/gfx/StepTowards.h"

#include <algorithm>
#include <cstdlib>

namespace cellix {

Gleiten::Gleiten(gfx::Point von, gfx::Point ziel)
    : ziel_(ziel), dx_(std::max(1, std::abs(von.x - ziel.x) / 10)),
      dy_(std::max(1, std::abs(von.y - ziel.y) / 10)) {}

gfx::Point Gleiten::Schritt(gfx::Point jetzt) const {
    return gfx::StepTowards(jetzt, ziel_, {dx_, dy_});
}

} // namespace cellix
