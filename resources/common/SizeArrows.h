#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "resources/common/ButtonStrips.h"

namespace resources {

// The makers' crop size buttons: two triangles pointing inwards (fewer) or
// outwards (more), across or down.
enum class SizeArrow { FewerAcross, FewerDown, MoreAcross, MoreDown };

struct SizeArrowColors {
    gfx::Color back;        // around the rounded button
    gfx::Color outline;     // of the enabled frame
    gfx::Color face;        // enabled, up
    gfx::Color pressedFace; // enabled, down
    gfx::Color arrow;       // enabled
    gfx::Color offArrow;    // disabled, on a light grey face
};

// Two frames of 26 x 26 side by side: enabled, then disabled.
gfx::Bitmap SizeArrowStrip(SizeArrow art, StripPress press, const SizeArrowColors& colors);

} // namespace resources
