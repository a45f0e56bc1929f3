#pragma once

#include "common/Startup.h"

#include <optional>
#include <string>
#include <vector>

namespace tilbo {

class TForm2;
class TPzzl;

using Fenster = common::TilboForms<TForm2, TPzzl>;

// Chooses the program's pictures and creates the about window, then the main
// window, which opens the file named by `args` when it is first shown. With
// two or more arguments only the message box is shown and no window made.
std::optional<Fenster> Start(const std::vector<std::string>& args);

// Start, then the message loop; the about window goes after it.
int Run(const std::vector<std::string>& args);

} // namespace tilbo
