#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads the first page of a TIFF through libtiff's RGBA interface (every
// photometric and compression libtiff knows). Alpha is kept as 32 bits.
// The rows come as stored, whatever the orientation tag says (see
// Orientation.h).
base::Result<gfx::Bitmap> ReadTiff(std::span<const std::uint8_t> data);

bool LooksLikeTiff(std::span<const std::uint8_t> data);

} // namespace codecs
