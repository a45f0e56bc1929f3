#pragma once

#include "platform/gfx/Color.h"

#include <optional>
#include <vector>

namespace ui {

// How a program asked for the colour dialog. The custom colour slots are
// the dialog's own 16 entries; unset slots are white.
struct ColorDialogRequest {
    gfx::Color color = gfx::Color::Black(); // preset
    std::vector<gfx::Color> customColors;   // up to 16
    bool fullOpen = false;
    bool operator==(const ColorDialogRequest&) const = default;
};

struct ColorDialogAnswer {
    gfx::Color color;
    std::vector<gfx::Color> customColors; // the slots as the user left them
    bool operator==(const ColorDialogAnswer&) const = default;
};

} // namespace ui
