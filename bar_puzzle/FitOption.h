#pragma once

namespace bar_puzzle {

// How the fitted picture is brought to the cell grid when it is cut.
enum class FitOption {
    Keine,       // no margins: copied as it is
    Beschneiden, // all four margins cut off
    Einpassen,   // the whole picture squeezed into the grid
    LRSchneiden, // left and right cut, full height squeezed
    OUSchneiden, // top and bottom cut, full width squeezed
};

} // namespace bar_puzzle
