#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>

namespace codecs {

// Reads the first page of a TIFF through libtiff's RGBA interface (every
// photometric and compression libtiff knows). Alpha is kept as 32 bits.
// The rows come as stored, whatever the orientation tag says (see
// Orientation.h).
base::Result<gfx::Bitmap> ReadTiff(std::span<const std::uint8_t> data);

// The same, row by row into `sink`.
base::Result<void> DecodeTiff(std::span<const std::uint8_t> data, RowSink& sink);
// From a file, read in pieces as the decoder asks.
base::Result<void> DecodeTiffFile(const std::string& path, RowSink& sink);

bool LooksLikeTiff(std::span<const std::uint8_t> data);

} // namespace codecs
