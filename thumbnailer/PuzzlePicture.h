#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <span>
#include <string>

namespace thumbnailer {

// The finished picture of a puzzle file, read by the reader its player uses,
// with that reader's checks and bounds. A bar or honeycomb file is known by
// its magic whatever it is called; anything else is read as a tile puzzle (a
// zlib stream has no mark of its own). A file the player would refuse is
// refused.
base::Result<gfx::Bitmap> PuzzlePicture(std::span<const std::uint8_t> file);
// The same for the file at `path`, read as its player reads it.
base::Result<gfx::Bitmap> LoadPuzzlePicture(const std::string& path);

} // namespace thumbnailer
