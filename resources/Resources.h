#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/PictureTable.h"

#include <span>
#include <string_view>

namespace resources {

// The pictures of the running program: each program registers its own table
// at start-up (and links no other); the common pictures are found for every
// program.
void Register(std::span<const PictureEntry> pictures);

// The picture named `name` (as the programs name their bitmap resources),
// drawn once and kept. An unknown name gives an empty bitmap.
const gfx::Bitmap& Bitmap(std::string_view name);

// Draws every picture of the registered table and the common ones, so that
// Bitmap() later only looks them up (done while the toolkit starts).
void DrawAll();

} // namespace resources
