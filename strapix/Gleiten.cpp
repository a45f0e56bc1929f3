/*
 * Moves a refused bar one step closer to its home position, axis by axis.
 */
#include "strapix/Gleiten.h"

#include "platform/gfx/StepTowards.h"

namespace strapix {

gfx::Point GleitSchritt(gfx::Point position, gfx::Point home) {
    constexpr int kStep = 5;
    return gfx::StepTowards(position, home, {kStep, kStep});
}

} // namespace strapix
