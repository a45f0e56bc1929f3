#pragma once

#include "platform/gfx/Bitmap.h"

#include <array>
#include <span>
#include <vector>

namespace resources {

// The sizes the desktop's icon theme is given.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// A program's title-bar icon as the desktop shows it: `size` x `size`, 32
// bits, the background around the sign transparent. Sizes that are not a
// multiple of the icon's side are area-averaged from the next larger whole
// enlargement, so the pixel art stays crisp. Empty for an empty icon.
gfx::Bitmap AppIconFrom(const gfx::Bitmap& titleIcon, int size);
// The same for several sizes at once, the sign found once.
std::vector<gfx::Bitmap> AppIconsFrom(const gfx::Bitmap& titleIcon, std::span<const int> sizes);

} // namespace resources
