#pragma once

#include "resources/Resources.h"

#include <string>

namespace common {

// Tells the desktop which entry the running program is (`desktopId`, the
// entry's file name without ".desktop") and gives its windows the program's
// icon at the theme's sizes up to 128, so taskbars show the same sign as the
// menus.
void ShowOnDesktop(resources::Program program, const std::string& desktopId);

} // namespace common
