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

// The pictures every program has; each program's own table is declared with
// the names of its pictures (resources/<program>/...Art.h).
std::span<const PictureEntry> CommonPictures();

} // namespace resources
