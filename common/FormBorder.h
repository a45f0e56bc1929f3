#pragma once

#include "common/Border.h"
#include "platform/ui/Form.h"

namespace common {

// `border` on the window's own canvas, R and B from its client size.
void border(ui::Form& window, gfx::Color Licht, gfx::Color Schatten, bool Innenrand,
            std::uint8_t Breite);

} // namespace common
