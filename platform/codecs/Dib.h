#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>

namespace codecs::detail {

enum class DibUse { File, Icon };

struct Dib {
    gfx::Bitmap bitmap;
    // Offset in `data` just past the last pixel row (or the end of the RLE data).
    std::size_t pixelEnd = 0;
    // Only for icons: the XOR image's height and row layout, to find the AND mask.
    int bitsPerPixel = 0;
};

// Decodes a device-independent bitmap whose info header starts at
// `infoStart`. `pixelOffset` is where the pixel rows start; without it they
// follow the colour table directly, as in icons. For icons the header's
// height covers the image and its AND mask, and 32-bit images always keep
// their fourth byte as alpha (the caller decides what it means).
// The same, row by row into `sink`: only where the rows lie.
struct DibLayout {
    std::size_t pixelEnd = 0;
    int bitsPerPixel = 0;
};
base::Result<DibLayout> DecodeDibInto(std::span<const std::uint8_t> data, std::size_t infoStart,
                                      std::optional<std::size_t> pixelOffset, DibUse use,
                                      RowSink& sink);

base::Result<Dib> DecodeDib(std::span<const std::uint8_t> data, std::size_t infoStart,
                            std::optional<std::size_t> pixelOffset, DibUse use);

} // namespace codecs::detail
