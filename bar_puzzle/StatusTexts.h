#pragma once

#include <string_view>

namespace bar_puzzle {

// Status line texts of the bar edits.
inline constexpr std::string_view kStatusAendern =
    "Balken können durch Anklicken geändert werden, falls das evtl. möglich ist:   links > "
    "größer, rechts > kleiner";
inline constexpr std::string_view kStatusStriche = "Nicht auf die Striche klicken";
inline constexpr std::string_view kStatusNichtMoeglich =
    "Diese Aktion konnte nicht ausgeführt werden";

} // namespace bar_puzzle
