#pragma once

#include "platform/base/ByteWriter.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace codecs::testing {

// Builds BMP files by hand, field by field, so tests can make them lie.
struct BmpSpec {
    std::uint32_t headerSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> palette;     // 0xRRGGBB
    std::vector<std::uint32_t> masks;       // written right behind a 40-byte header
    std::vector<std::uint32_t> headerMasks; // inside a V4/V5 header (R, G, B, A)
    std::vector<std::uint8_t> pixels;       // rows as stored
    std::optional<std::uint32_t> fileSize;  // default: the real size
    std::optional<std::uint32_t> offset;    // default: right after the palette
};

inline std::vector<std::uint8_t> MakeBmp(const BmpSpec& s) {
    base::ByteWriter h; // everything after the file header
    h.U32(s.headerSize);
    if (s.headerSize == 12) {
        h.U16(static_cast<std::uint16_t>(s.width));
        h.U16(static_cast<std::uint16_t>(s.height));
        h.U16(1);
        h.U16(s.bpp);
    } else {
        h.I32(s.width);
        h.I32(s.height);
        h.U16(1);
        h.U16(s.bpp);
        h.U32(s.compression);
        h.U32(s.sizeImage);
        h.U32(2835);
        h.U32(2835);
        h.U32(s.colorsUsed);
        h.U32(0);
        for (std::size_t i = 0; i < s.headerMasks.size() && 40 + 4 * i < s.headerSize; ++i)
            h.U32(s.headerMasks[i]);
        while (h.Size() < s.headerSize)
            h.U8(0);
    }
    for (std::uint32_t m : s.masks)
        h.U32(m);
    for (std::uint32_t c : s.palette) {
        h.U8(static_cast<std::uint8_t>(c));
        h.U8(static_cast<std::uint8_t>(c >> 8));
        h.U8(static_cast<std::uint8_t>(c >> 16));
        if (s.headerSize != 12) h.U8(0);
    }
    const std::uint32_t offset = s.offset.value_or(static_cast<std::uint32_t>(14 + h.Size()));
    const std::uint32_t total = static_cast<std::uint32_t>(14 + h.Size() + s.pixels.size());
    base::ByteWriter f;
    f.U8('B');
    f.U8('M');
    f.U32(s.fileSize.value_or(total));
    f.U32(0);
    f.U32(offset);
    f.Bytes(h.Data());
    f.Bytes(s.pixels);
    return f.Take();
}

} // namespace codecs::testing
