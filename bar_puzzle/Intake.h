#pragma once

#include "platform/gfx/Point.h"

namespace bar_puzzle {

// Pictures narrower or lower than this are refused by the builder.
inline constexpr int kMinPictureSide = 200;
// Grid unit range of the builder and the value before any picture.
inline constexpr int kMinMass = 40;
inline constexpr int kMaxMass = 70;
inline constexpr int kDefaultMass = 55;
// Side of the square work area of the default builder window.
inline constexpr int kDefaultFlaeche = 648;

// The size a width x height picture gets in a square work area of side
// `flaeche`: the longer side shrinks to the area, the other keeps the ratio
// (held in single precision, rounded half to even). Never enlarged.
gfx::Size FitSize(int width, int height, int flaeche);

// 55 when the picture is at least 275 pixels both ways, else 40.
int StartMass(int width, int height);

} // namespace bar_puzzle
