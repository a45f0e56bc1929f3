#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads the largest image of an icon (or cursor) file: BMP entries with
// their AND mask, or PNG entries. Transparent areas come back as alpha.
base::Result<gfx::Bitmap> ReadIco(std::span<const std::uint8_t> data);

bool LooksLikeIco(std::span<const std::uint8_t> data);

} // namespace codecs
