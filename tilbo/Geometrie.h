#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>

namespace tilbo {

// Pixel sizes the puzzle files and the play rules are built on.
inline constexpr int kZelle = 76;      // one board cell, square
inline constexpr int kNase = 24;       // how far a knob reaches beyond its cell
inline constexpr int kFang = 38;       // drops round to the nearest cell at half a cell
inline constexpr int kPlatz = 130;     // one band slot, square
inline constexpr int kBandHoehe = 130; // band and band picture
inline constexpr int kLeer = -100;     // empty band slot / empty board cell

// Window colour, default background and the colour outside every piece outline.
inline constexpr gfx::Color kGrundfarbe = gfx::Color::FromRgb(0xCDCEE4);

// Edge codes of a piece side, as stored.
inline constexpr std::uint8_t kKnopf = 0;  // knob reaching into the neighbour
inline constexpr std::uint8_t kLoch = 1;   // socket taking the neighbour's knob
inline constexpr std::uint8_t kGerade = 2; // straight side

// Index of a side in the edge codes.
enum Seite : int { kLinks = 0, kOben = 1, kRechts = 2, kUnten = 3 };

} // namespace tilbo
