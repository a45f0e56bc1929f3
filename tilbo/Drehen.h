#pragma once

#include "platform/gfx/Bitmap.h"
#include "tilbo/Tl.h"

#include <array>
#include <cstdint>

namespace tilbo {

// The three turns, numbered as the dealing draws them.
enum class Drehung : int { Rechts = 0, Halb = 1, Links = 2 };

// Turns a 24-bit picture in place (Rechts = 90 degrees clockwise).
void drehbild(gfx::Bitmap& bild, Drehung modus);

// Edge codes after turning the piece the same way.
std::array<std::uint8_t, 4> DreheKanten(const std::array<std::uint8_t, 4>& bu, Drehung modus);

// Turns picture and edge codes together and recomputes the overhangs.
void Drehe(Tl& teil, Drehung modus);

} // namespace tilbo
