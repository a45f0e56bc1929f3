#pragma once

#include "platform/gfx/Bitmap.h"

#include <span>
#include <string_view>

namespace resources {

// One named picture and the code that draws it.
struct PictureEntry {
    std::string_view name;
    gfx::Bitmap (*draw)();
};

// One table per folder below resources/.
std::span<const PictureEntry> CommonPictures();
std::span<const PictureEntry> StrapixPictures();
std::span<const PictureEntry> CellixPictures();
std::span<const PictureEntry> CellixMakerPictures();
std::span<const PictureEntry> StrapixBuilderPictures();
std::span<const PictureEntry> TilboPictures();
std::span<const PictureEntry> TilboMakerPictures();

} // namespace resources
