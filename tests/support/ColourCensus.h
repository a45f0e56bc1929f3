#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

#include <initializer_list>
#include <string>

namespace test_support {

// How many pixels of `shot` inside `area` (cut to the picture) lie within
// `tolerance` of `colour` on every channel: text is checked by its ink, and
// smoothed small letters reach their ink only nearly.
int CountColour(const gfx::Bitmap& shot, gfx::Rect area, gfx::Color colour, int tolerance = 0);

// One characteristic colour of a window: at least `least` pixels of `area`.
struct ColourMark {
    std::string what;
    gfx::Rect area;
    gfx::Color colour;
    int least = 1;
    int tolerance = 0;
};

// Smoothed text: near enough to tell an ink from its neighbours' colours.
inline constexpr int kTextTolerance = 24;

// Checks every mark on `shot`, naming the failing ones.
void ExpectColours(const gfx::Bitmap& shot, const std::initializer_list<ColourMark>& marks);

} // namespace test_support
