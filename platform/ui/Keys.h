#pragma once

#include <cstdint>

namespace ui {

// Virtual key codes as the programs compare them; letters and digits are
// their upper-case ASCII codes.
using Key = std::uint16_t;

inline constexpr Key kKeyBack = 0x08;
inline constexpr Key kKeyTab = 0x09;
inline constexpr Key kKeyReturn = 0x0D;
inline constexpr Key kKeyShift = 0x10;
inline constexpr Key kKeyControl = 0x11;
inline constexpr Key kKeyMenu = 0x12;
inline constexpr Key kKeyEscape = 0x1B;
inline constexpr Key kKeySpace = 0x20;
inline constexpr Key kKeyPrior = 0x21;
inline constexpr Key kKeyNext = 0x22;
inline constexpr Key kKeyEnd = 0x23;
inline constexpr Key kKeyHome = 0x24;
inline constexpr Key kKeyLeft = 0x25;
inline constexpr Key kKeyUp = 0x26;
inline constexpr Key kKeyRight = 0x27;
inline constexpr Key kKeyDown = 0x28;
inline constexpr Key kKeyInsert = 0x2D;
inline constexpr Key kKeyDelete = 0x2E;
inline constexpr Key kKeyF1 = 0x70; // F2..F12 follow

} // namespace ui
