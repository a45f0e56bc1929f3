#pragma once

#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

// Writers for the formats the suite only reads, built on the same libraries,
// so tests and benchmarks make their own pictures.
namespace codecs::testing {

enum class Chroma { Full444, Half420 };
std::vector<std::uint8_t> EncodeJpeg(const gfx::Bitmap& bmp, int quality, Chroma chroma,
                                     bool grey = false);

// Palette of up to 256 colours built from the picture; `transparent` makes
// pixels with alpha 0 use a transparent index.
std::vector<std::uint8_t> EncodeGif(const gfx::Bitmap& bmp, bool interlace = false);

enum class TiffCoding { None, Lzw, Deflate };
// How a picture with alpha stores its colours.
enum class TiffAlpha { Straight, Premultiplied };
// `planar` stores each channel apart (the general decoding route).
std::vector<std::uint8_t> EncodeTiff(const gfx::Bitmap& bmp, TiffCoding coding = TiffCoding::None,
                                     bool planar = false,
                                     TiffAlpha alphaKind = TiffAlpha::Straight);

// Lossless JPEG 2000 with 1, 3 or 4 components (1: grey from the green
// channel, 4: alpha as the fourth), as JP2 container or raw codestream.
std::vector<std::uint8_t> EncodeJpeg2000(const gfx::Bitmap& bmp, int components, bool container);

// A PNG of 16-bit samples (each channel c stored as c * 257) without any
// colour chunk, RGB or RGBA by the picture's format; `interlace`: Adam7.
std::vector<std::uint8_t> EncodePng16(const gfx::Bitmap& bmp, bool interlace);

// A picture with some structure: gradients and a few hard edges.
gfx::Bitmap TestPicture(int width, int height, bool alpha = false);

// Closer to a photograph: smooth shading, soft waves, a few sharp-edged
// discs and a little grain.
gfx::Bitmap PhotoLikePicture(int width, int height);

} // namespace codecs::testing
