#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace codecs {

struct BmpImage {
    gfx::Bitmap bitmap; // 24-bit, or 32-bit when the file has real alpha
    // Bytes of the input that belong to the BMP: the size the file header
    // states when it is consistent (it covers the pixel data and does not
    // run past the input), else `pixelEnd`.
    std::size_t consumed = 0;
    // Bytes up to the end of the last pixel row: file header, info header,
    // masks and colour table up to the pixel offset, then the rows (bytes per
    // row x height, or the image-size field for bit fields and RLE).
    // Formats that pack BMPs without gaps continue right here.
    std::size_t pixelEnd = 0;
};

// Reads a Windows BMP (1/2/4/8/16/24/32 bpp, RLE4/RLE8, BITFIELDS, OS/2 core
// header, bottom-up and top-down) from the start of `data`. Puzzle files
// embed BMPs followed by more data, so the input may be longer. A header
// that claims more than the input holds, or a picture beyond
// Bitmap::SizeAllowed, fails before the picture is allocated.
base::Result<BmpImage> ReadBmp(std::span<const std::uint8_t> data);

// The picture of a BMP file, row by row into `sink` (32 bits a pixel where
// the file may have alpha).
base::Result<void> DecodeBmp(std::span<const std::uint8_t> data, RowSink& sink);

// Cheap check of the signature.
bool LooksLikeBmp(std::span<const std::uint8_t> data);

// The 24-bit form the puzzle files store: 14 + 40 byte headers, rows
// bottom-up, each padded to 4 bytes. 32-bit input is written without alpha.
std::vector<std::uint8_t> WriteBmp24(const gfx::Bitmap& bitmap);

// The parts of that form, for writing one row at a time: the 54 header
// bytes, and the bytes of a stored row (padded to 4).
std::vector<std::uint8_t> Bmp24Header(int width, int height);
std::size_t Bmp24Stride(int width);

} // namespace codecs
