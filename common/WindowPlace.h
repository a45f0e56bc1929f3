#pragma once

#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

#include <algorithm>

namespace common {

// Where a window of `size` goes on `workArea`: centred, but never with its
// left or top edge off the work area, so that a window larger than the
// screen keeps its title, the only handle to move it by, in reach.
inline gfx::Point CentredPlace(const gfx::Rect& workArea, gfx::Size size) {
    return {workArea.left + std::max(0, (workArea.Width() - size.width) / 2),
            workArea.top + std::max(0, (workArea.Height() - size.height) / 2)};
}

} // namespace common
