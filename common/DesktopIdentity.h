#pragma once

#include "resources/PictureTable.h"

#include <span>
#include <string>
#include <string_view>

namespace common {

// Tells the desktop which entry the running program is (`desktopId`, the
// entry's file name without ".desktop") and gives its windows the program's
// icon (the picture `icon` of its own `pictures`) at the theme's sizes up to
// 128, so taskbars show the same sign as the menus.
void ShowOnDesktop(std::span<const resources::PictureEntry> pictures, std::string_view icon,
                   const std::string& desktopId);

} // namespace common
