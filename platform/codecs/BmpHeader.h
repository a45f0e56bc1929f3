#pragma once

#include "platform/gfx/Point.h"

#include <optional>
#include <span>
#include <cstdint>

namespace codecs {

// The picture size a BMP's header states (rows top-down or bottom-up alike),
// so that a caller can refuse a picture before any reader allocates for it.
// Nothing when the header is too short to tell or the size is not positive.
std::optional<gfx::Size> BmpStatedSize(std::span<const std::uint8_t> bmp);

} // namespace codecs
