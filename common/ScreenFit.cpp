/*
 * Words the message for a window too large for the screen; the comparison is the caller's.
 */
#include "common/ScreenFit.h"

namespace common {

std::string ZuGrossText(gfx::Size window) {
    return "Das Puzzle passt nicht auf den Bildschirm. Es braucht " +
           std::to_string(window.width) + " x " + std::to_string(window.height) + " Bildpunkte.";
}

} // namespace common
