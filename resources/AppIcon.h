#pragma once

#include "platform/gfx/Bitmap.h"
#include "resources/PictureTable.h"
#include "resources/Resources.h"

#include <array>
#include <span>
#include <string_view>

namespace resources {

// The sizes the desktop's icon theme is given.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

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

// The program's own icon (the one on its title bar) as the desktop shows it:
// `size` x `size`, 32 bits, the background around the sign transparent.
// Sizes that are not a multiple of the icon's side are area-averaged from
// the next larger whole enlargement, so the pixel art stays crisp.
gfx::Bitmap AppIcon(Program program, int size);

} // namespace resources
