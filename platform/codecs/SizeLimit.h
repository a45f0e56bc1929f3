#pragma once

#include "platform/gfx/Bitmap.h"

#include <cstddef>
#include <cstdint>

namespace codecs {

// Pictures this small may come from any file, however short (a flat
// picture packs into almost nothing); the allocation stays modest.
inline constexpr std::int64_t kAnyFilePixels = std::int64_t{1} << 22;

// Whether a stated size is one the reader may allocate for: within
// Bitmap::SizeAllowed, not empty, and no more pixels than a file of
// `bytes` can describe when its coding packs at most `pixelsPerByte`
// pixels into a byte.
inline bool ClaimAllowed(std::int64_t width, std::int64_t height, std::size_t bytes,
                         std::int64_t pixelsPerByte) {
    if (width <= 0 || height <= 0 || !gfx::Bitmap::SizeAllowed(width, height)) return false;
    const std::int64_t pixels = width * height;
    return pixels <= kAnyFilePixels || pixels / pixelsPerByte <= static_cast<std::int64_t>(bytes);
}

} // namespace codecs
