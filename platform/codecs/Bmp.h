#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace codecs {

struct BmpImage {
    gfx::Bitmap bitmap;     // 24-bit, or 32-bit when the file has real alpha
    std::size_t consumed = 0; // bytes of the input that belong to the BMP
};

// Reads a Windows BMP (1/4/8/16/24/32 bpp, RLE4/RLE8, BITFIELDS, OS/2 core
// header, bottom-up and top-down) from the start of `data`. Puzzle files
// embed BMPs followed by more data, so the input may be longer.
base::Result<BmpImage> ReadBmp(std::span<const std::uint8_t> data);

// The 24-bit form the puzzle files store: 14 + 40 byte headers, rows
// bottom-up, each padded to 4 bytes. 32-bit input is written without alpha.
std::vector<std::uint8_t> WriteBmp24(const gfx::Bitmap& bitmap);

} // namespace codecs
