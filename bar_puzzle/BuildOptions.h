#pragma once

#include "bar_puzzle/Intake.h"

#include <optional>

namespace bar_puzzle {

// Choices of one run from picture to document without the window.
struct BuildOptions {
    int flaeche = kDefaultFlaeche;
    std::optional<int> Mass; // the builder's start value when not given
    int Muster = 12;         // the pattern of the first layout after a cut
    bool Gitter = true;      // ticked by every picture load
    bool Daneben = false;
};

} // namespace bar_puzzle
