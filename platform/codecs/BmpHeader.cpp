/*
 * Reads just the width and height from a BMP's info header, without checking the signature or the
 * rest.
 */
#include "platform/codecs/BmpHeader.h"

#include "platform/base/ByteReader.h"

#include <limits>

namespace codecs {

std::optional<gfx::Size> BmpStatedSize(std::span<const std::uint8_t> bmp) {
    base::ByteReader r(bmp);
    std::uint32_t info = 0;
    // The info header starts behind the 14-byte file header and opens with its own size.
    if (!r.Seek(14) || !r.ReadU32(info)) return std::nullopt;
    std::int64_t w = 0, h = 0;
    if (info == 12) { // OS/2 core header: 16-bit sizes
        std::uint16_t cw = 0, ch = 0;
        if (!r.ReadU16(cw) || !r.ReadU16(ch)) return std::nullopt;
        w = cw;
        h = ch;
    } else {
        std::int32_t iw = 0, ih = 0;
        if (!r.ReadI32(iw) || !r.ReadI32(ih)) return std::nullopt;
        w = iw;
        // Widened before negating, since the smallest 32-bit value has no positive counterpart;
        // the limit check below then refuses it.
        h = ih < 0 ? -static_cast<std::int64_t>(ih) : ih;
    }
    if (w <= 0 || h <= 0 || h > std::numeric_limits<int>::max()) return std::nullopt;
    return gfx::Size{static_cast<int>(w), static_cast<int>(h)};
}

} // namespace codecs
