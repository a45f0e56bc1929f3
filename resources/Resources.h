#pragma once

#include "platform/gfx/Bitmap.h"

#include <string_view>

namespace resources {

// Which program's pictures a name refers to; programs name some pictures alike.
enum class Program { None, StrapixBuilder, Strapix, CellixMaker, Cellix, Tilbo, TilboMaker };

// Chosen once at start-up; the shared pictures are found for every program.
void SetProgram(Program program);
Program CurrentProgram();

// The picture named `name` (as the programs name their bitmap resources),
// drawn once and kept. An unknown name gives an empty bitmap.
const gfx::Bitmap& Bitmap(std::string_view name);

} // namespace resources
