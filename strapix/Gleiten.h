#pragma once

#include "platform/gfx/Point.h"

namespace strapix {

// One step of a refused bar on its way home: 5 pixels on each axis, never
// beyond the home position.
gfx::Point GleitSchritt(gfx::Point position, gfx::Point home);

} // namespace strapix
