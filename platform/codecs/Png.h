#pragma once

#include "platform/base/Result.h"
#include "platform/codecs/RowSink.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace codecs {

// Writes a PNG (for screenshots and looking at test output).
base::Result<void> WritePng(const gfx::Bitmap& bitmap, const std::string& path);

// The same into memory; 32-bit pictures keep their alpha.
base::Result<std::vector<std::uint8_t>> EncodePng(const gfx::Bitmap& bitmap);

// Reads a PNG; pictures with an alpha channel or a transparent colour come
// back as 32-bit, others as 24-bit.
base::Result<gfx::Bitmap> ReadPng(std::span<const std::uint8_t> data);

// The same, row by row into `sink`.
base::Result<void> DecodePng(std::span<const std::uint8_t> data, RowSink& sink);
// From a file, read in small pieces.
base::Result<void> DecodePngFile(const std::string& path, RowSink& sink);

bool LooksLikePng(std::span<const std::uint8_t> data);

} // namespace codecs
