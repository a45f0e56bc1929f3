#pragma once

#include "platform/gfx/Canvas.h"

#include <cstdint>

namespace gfx {

// The one place where a pen mode combines a pen channel with the channel
// already in the picture. Every primitive that honours the pen mode goes
// through here.
constexpr std::uint8_t RasterOp(PenMode mode, std::uint8_t dst, std::uint8_t pen) {
    switch (mode) {
    case PenMode::Copy:
        return pen;
    case PenMode::NotXor:
        return static_cast<std::uint8_t>(~(dst ^ pen));
    case PenMode::Xor:
        return static_cast<std::uint8_t>(dst ^ pen);
    case PenMode::MergePenNot:
        return static_cast<std::uint8_t>(pen | ~dst);
    case PenMode::Not:
        return static_cast<std::uint8_t>(~dst);
    case PenMode::MaskPen:
        return static_cast<std::uint8_t>(dst & pen);
    case PenMode::MergePen:
        return static_cast<std::uint8_t>(dst | pen);
    }
    return pen;
}

// Applies `mode` to one B, G, R pixel in memory (alpha, if any, is left alone).
inline void ApplyRasterOp(std::uint8_t* px, Color c, PenMode mode) {
    px[0] = RasterOp(mode, px[0], c.B());
    px[1] = RasterOp(mode, px[1], c.G());
    px[2] = RasterOp(mode, px[2], c.R());
}

} // namespace gfx
