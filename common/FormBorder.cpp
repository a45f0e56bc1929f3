/*
 * Forwards to the canvas form of `border`, passing the window's client width and height as the
 * size.
 */
#include "common/FormBorder.h"

namespace common {

void border(ui::Form& window, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
            std::uint8_t Breite) {
    border(window.Canvas(), gfx::Size{window.ClientWidth(), window.ClientHeight()}, Licht, Schatten,
           Innenrand, Breite);
}

} // namespace common
