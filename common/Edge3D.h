#pragma once

#include "platform/gfx/Canvas.h"

namespace common {

// The toolkit's two-pixel 3D edges around a rectangle.
enum class EdgeKind { Raised, Sunken };

void DrawEdge3D(gfx::Canvas& cnv, gfx::Rect r, EdgeKind kind);

} // namespace common
