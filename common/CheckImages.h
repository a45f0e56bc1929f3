#pragma once

#include <cstdint>
#include <span>

namespace common {

// The check box images: 4 styles x (checked, unchecked) x 12 rows x 12 pixels,
// blue, green, red per pixel, top row first.
constexpr int kCheckImageRowBytes = 36;
constexpr int kCheckImageBytes = 12 * kCheckImageRowBytes; // 432
constexpr int kCheckStyleBytes = 2 * kCheckImageBytes;     // 864
constexpr int kCheckTableBytes = 4 * kCheckStyleBytes;     // 3456

std::span<const std::uint8_t, kCheckTableBytes> CheckImageTable();

} // namespace common
