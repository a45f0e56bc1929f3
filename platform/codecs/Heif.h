#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Reads the primary picture of a HEIF file (HEIC, or AVIF) into 24 bits, or
// 32 where it has alpha, turned and cropped as the file says; deeper
// samples are brought to 8 bits. The size is checked before decoding.
base::Result<gfx::Bitmap> ReadHeif(std::span<const std::uint8_t> data);

bool LooksLikeHeif(std::span<const std::uint8_t> data);

} // namespace codecs
