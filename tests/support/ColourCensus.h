#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace test_support {

// How many pixels of `shot` inside `area` (cut to the picture) are exactly
// `colour`.
int CountColour(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color colour);

// The ink of text on `background` inside `area`: the pixel farthest from
// the background. Smoothed letters blend their ink into the background, so
// only the strongest pixel tells one ink from another.
std::optional<gfx::Color> InkOf(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color background);

// One characteristic colour of a window: at least `least` pixels of `area`
// in `colour`, or, for text (`on` set), ink of `colour` on that background.
struct ColourMark {
    std::string what;
    gfx::Rect area;
    gfx::Color colour;
    int least = 1;
    std::optional<gfx::Color> on = std::nullopt;
};

// Checks every mark on `shot`, naming the failing ones.
void ExpectColours(const gfx::Bitmap& shot, const std::initializer_list<ColourMark>& marks);

} // namespace test_support
