#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads a Truevision TGA: uncompressed or RLE; colour-mapped (8 or 16-bit
// indices into a 15/16/24/32-bit map), true colour 15/16/24/32 and grey
// 8 (or 16 with alpha); bottom-left or top-left origin, right-to-left too.
// 32-bit pictures with alpha bits keep alpha.
base::Result<gfx::Bitmap> ReadTga(std::span<const std::uint8_t> data);

// The same, row by row into `sink`.
base::Result<void> DecodeTga(std::span<const std::uint8_t> data, RowSink& sink);

} // namespace codecs
