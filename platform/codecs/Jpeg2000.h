#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads a JPEG 2000 picture, told apart as JP2 container or raw codestream
// by its signature (not by its extension): 3 components give 24 bits, 4 give
// 32 bits with the fourth as alpha, any other count a grey picture from the
// first component (held as 24 bits).
base::Result<gfx::Bitmap> ReadJpeg2000(std::span<const std::uint8_t> data);

// The same, row by row into `sink`; with the sink's `keepSide` set it
// decodes at a reduced resolution that still covers that fit.
base::Result<void> DecodeJpeg2000(std::span<const std::uint8_t> data, RowSink& sink);

bool LooksLikeJp2Container(std::span<const std::uint8_t> data);
bool LooksLikeJ2kCodestream(std::span<const std::uint8_t> data);

} // namespace codecs
