#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/landscape/LandscapeStyle.h"

namespace landscape {

// Paints `style` at the given size, the same picture on every run.
gfx::Bitmap Landscape(const LandscapeStyle& style, int width, int height);

} // namespace landscape
