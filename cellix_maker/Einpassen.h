#pragma once

#include "platform/gfx/Point.h"

namespace cellix_maker {

// Width of the picture area, left of the control panel.
inline constexpr int kArbeitsBreite = 750;
// A landscape picture is fitted to this width, a portrait or square one to kHochHoehe high.
inline constexpr int kQuerBreite = kArbeitsBreite - 12; // 738
inline constexpr int kHochHoehe = kArbeitsBreite - 50;  // 700

// The size a picture of w x v pixels is shown and cut at: only pictures too
// large for the picture area are scaled down, the aspect kept (ratio as a
// 32-bit float, rounded half to even). Nothing comes out higher than
// kHochHoehe, landscape pictures included.
gfx::Size Einpassen(int w, int v);

} // namespace cellix_maker
