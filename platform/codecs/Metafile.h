#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>

namespace codecs {

// Metafiles are drawings; these render them to a picture at their stated
// size (96 pixels per inch), scaled down to at most kMaxMetafileSide on
// the longer side (the builders keep at most 738 pixels of it, and the
// renderers' cost grows with the area). Areas left undrawn are white.
inline constexpr int kMaxMetafileSide = 2048;
// Larger metafiles are refused unread: held twice while drawn, they alone
// would cost more memory than a picture may.
inline constexpr std::uint64_t kMaxMetafileBytes = std::uint64_t{64} << 20;

// Windows Metafile (with or without the placeable header), played onto cairo.
base::Result<gfx::Bitmap> ReadWmf(std::span<const std::uint8_t> data);

// Enhanced Metafile, converted to SVG by libemf2svg and drawn by librsvg.
base::Result<gfx::Bitmap> ReadEmf(std::span<const std::uint8_t> data);

bool LooksLikeWmf(std::span<const std::uint8_t> data);
bool LooksLikeEmf(std::span<const std::uint8_t> data);

} // namespace codecs
