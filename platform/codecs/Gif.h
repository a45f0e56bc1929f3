#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads the first frame of a GIF on its logical screen. A transparent
// colour, or screen area the frame leaves uncovered, makes a 32-bit picture
// with alpha 0 there; otherwise 24 bits.
base::Result<gfx::Bitmap> ReadGif(std::span<const std::uint8_t> data);

// The same, row by row into `sink` (32 bits a pixel where the picture may
// have alpha).
base::Result<void> DecodeGif(std::span<const std::uint8_t> data, RowSink& sink);

bool LooksLikeGif(std::span<const std::uint8_t> data);

} // namespace codecs
