#pragma once

#include "platform/gfx/Bitmap.h"
#include "tilbo/Kantenplan.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tilbo {

// Everything a .pux file holds.
struct PuxEntwurf {
    std::string version = "Version 1.3";
    std::uint8_t mitloesung = 1;
    std::uint8_t mitdrehen = 0;
    Kantenplan plan;
    // [column][row]: 24-bit piece pictures sized by the edge codes.
    std::vector<std::vector<gfx::Bitmap>> bilder;
};

// Cuts `bild` (exactly 76 * columns x 76 * rows) along `plan`.
PuxEntwurf Zerschneiden(const gfx::Bitmap& bild, Kantenplan plan);

// The content before compression: version, size, flags, the pieces column by
// column as 24-bit BMPs with their edge codes, "AUS".
std::vector<std::uint8_t> PuxInhalt(const PuxEntwurf& e);

// One zlib stream of `inhalt`.
std::vector<std::uint8_t> Packen(std::span<const std::uint8_t> inhalt);

// PuxInhalt, packed.
std::vector<std::uint8_t> PuxDateiBytes(const PuxEntwurf& e);

} // namespace tilbo
