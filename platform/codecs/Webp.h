#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/ScaledPicture.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// The size a scaled decode of a width x height picture is made at: the
// smallest that still covers a fit of its larger side into `keepSide`
// pixels, no side below kMinScaledSide (or its own side); the full size
// for `keepSide` 0 or a picture that small already.
gfx::Size WebpDecodeSize(int width, int height, int keepSide);

// Reads a still WebP (lossy, lossless, with or without alpha) into 24 bits,
// or 32 where it has alpha. With `keepSide` > 0 the library scales while it
// decodes, to WebpDecodeSize. Animations are refused.
base::Result<ScaledPicture> ReadWebpScaled(std::span<const std::uint8_t> data, int keepSide);
base::Result<gfx::Bitmap> ReadWebp(std::span<const std::uint8_t> data);

bool LooksLikeWebp(std::span<const std::uint8_t> data);

} // namespace codecs
