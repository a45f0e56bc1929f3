#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/codecs/ScaledPicture.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>

namespace codecs {

// A scaled decode keeps each side at least this long (or as long as it is),
// so callers that check a picture's own size against small limits get the
// same answer from a scaled picture as from the full one.
inline constexpr int kMinScaledSide = 275;

// The DCT scale (1, 2, 4 or 8 as divisor) that decodes a width x height
// picture to the smallest size still covering what a fit of its larger side
// into `keepSide` pixels needs, and no side below kMinScaledSide.
// `keepSide` 0 keeps the full size.
int JpegScaleDivisor(int width, int height, int keepSide);

// Reads a baseline or progressive JPEG (grey, YCbCr, CMYK) into 24 bits.
// With `keepSide` > 0 it decodes with DCT scaling as JpegScaleDivisor says.
base::Result<ScaledPicture> ReadJpegScaled(std::span<const std::uint8_t> data, int keepSide);
base::Result<gfx::Bitmap> ReadJpeg(std::span<const std::uint8_t> data, int keepSide = 0);

// The same from a file, read in small pieces.
base::Result<ScaledPicture> ReadJpegFileScaled(const std::string& path, int keepSide);

// Row by row into `sink`, scaled as the sink's `keepSide` says; the sink
// learns the size the file states.
base::Result<void> DecodeJpeg(std::span<const std::uint8_t> data, RowSink& sink);
base::Result<void> DecodeJpegFile(const std::string& path, RowSink& sink);

bool LooksLikeJpeg(std::span<const std::uint8_t> data);

} // namespace codecs
