/*
 * Moves a point at most five pixels per axis towards its target.
 */
#include "strapix/Glide.h"

namespace strapix {
namespace {

int Towards(int value, int target) {
    constexpr int kStep = 5;
    // Stops exactly on the target: from 3 towards 6 gives 6, not 8.
    if (value < target) return value + kStep < target ? value + kStep : target;
    if (value > target) return value - kStep > target ? value - kStep : target;
    return value;
}

} // namespace

gfx::Point GlideStep(gfx::Point position, gfx::Point home) {
    return {Towards(position.x, home.x), Towards(position.y, home.y)};
}

} // namespace strapix
