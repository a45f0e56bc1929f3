#pragma once

#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

#include <string>

namespace common {

// Whether a window of `window` fits the work area whole. A player refuses a
// puzzle whose window does not, before decoding its picture: a window
// larger than the screen has its close button off it.
inline bool PasstAufBildschirm(gfx::Size window, const gfx::Rect& workArea) {
    return window.width <= workArea.Width() && window.height <= workArea.Height();
}

// The players' message for such a puzzle, naming the size it would need:
// "Das Puzzle passt nicht auf den Bildschirm. Es braucht 7270 x 4302 Bildpunkte."
std::string ZuGrossText(gfx::Size window);

} // namespace common
