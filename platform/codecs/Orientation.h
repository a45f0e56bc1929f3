#pragma once

#include "platform/codecs/ScaledPicture.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>

namespace codecs {

// How a stored picture is to be turned for showing, as the EXIF and TIFF
// orientation tag counts: 1 as stored, 2 mirrored left-right, 3 turned
// half round, 4 mirrored top-bottom, 5 mirrored along the main diagonal,
// 6 turned a quarter clockwise, 7 mirrored along the other diagonal,
// 8 turned a quarter anticlockwise. Anything unreadable counts as 1.
using Orientation = int;

// The tag of the first directory of TIFF-structured bytes (a TIFF file or
// the body of an EXIF block).
Orientation TiffOrientation(std::span<const std::uint8_t> tiff);
// The EXIF block of a JPEG (APP1 before the first scan).
Orientation JpegOrientation(std::span<const std::uint8_t> jpeg);
// The same from a file's head, without reading the whole file.
Orientation JpegFileOrientation(const std::string& path);
// The eXIf chunk of a PNG, where it comes before the pixels.
Orientation PngOrientation(std::span<const std::uint8_t> png);

// The stored picture turned upright; 5 to 8 swap its sides.
gfx::Bitmap Orient(const gfx::Bitmap& stored, Orientation orientation);
// The same for a scaled decode: its stated size turns with it.
void Orient(ScaledPicture& picture, Orientation orientation);

} // namespace codecs
