/*
 * Repeats one pixel across a cached row and sends it through Row; the cache is rebuilt only when
 * the row's length or colour changes.
 */
#include "platform/codecs/RowSink.h"

#include <cstring>

namespace codecs {

void RowSink::UniformRow(int y, const std::uint8_t* pixel) {
    const std::size_t bpp = static_cast<std::size_t>(bytesPerPixel_);
    if (uniform_.size() != bpp * width_ || std::memcmp(uniform_.data(), pixel, bpp) != 0) {
        uniform_.resize(bpp * width_);
        for (std::size_t x = 0; x < uniform_.size(); x += bpp)
            std::memcpy(uniform_.data() + x, pixel, bpp);
    }
    Row(y, uniform_.data());
}

} // namespace codecs
