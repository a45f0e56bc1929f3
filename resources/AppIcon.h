#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/IconDrawing.h"
#include "resources/PictureTable.h"

#include <span>
#include <string_view>

// The suite's programs side by side, for the tools and tests that handle all
// of them; a program itself links only its own pictures.
namespace resources {

enum class Program { None, StrapixBuilder, Strapix, CellixMaker, Cellix, Tilbo, TilboMaker };

// A program of the suite by the name of its executable ("strapix-builder"),
// and where its title-bar icon is drawn.
struct SuiteProgram {
    std::string_view name;
    Program program;
    std::span<const PictureEntry> (*pictures)();
    std::string_view icon;
};

std::span<const SuiteProgram> SuitePrograms();
// Nullptr for a name that is not one of the suite's programs.
const SuiteProgram* FindSuiteProgram(std::string_view name);

// The picture `icon` of a program's table, drawn afresh.
gfx::Bitmap TitleIcon(std::span<const PictureEntry> pictures, std::string_view icon);

// The program's own icon (the one on its title bar) as the desktop shows it.
gfx::Bitmap AppIcon(Program program, int size);

} // namespace resources
