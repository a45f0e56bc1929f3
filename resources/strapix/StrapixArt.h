#pragma once

#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <span>
#include <string_view>

namespace resources {

// The bar player's pictures, named below; the program registers them with
// resources::Register(StrapixPictures()).
std::span<const PictureEntry> StrapixPictures();

inline constexpr std::string_view kSld = "sld";         // 152 x 146 title picture
inline constexpr std::string_view kVersion = "version"; // "Version 1.0"
inline constexpr std::string_view kAnf = "anf";         // 200 x 166 hint
inline constexpr std::string_view kGut = "gut";         // 160 x 160 won
inline constexpr std::string_view kNog = "nog";         // 160 x 160 lost
inline constexpr std::string_view kIcon = "icon";       // 30 x 29
inline constexpr std::string_view kAbout = "about";     // 157 x 46
inline constexpr std::string_view kClockUp = "uhr_up";  // 44 x 22, two frames
inline constexpr std::string_view kClockDown = "uhr_down";
inline constexpr std::string_view kButtonUp = "knopf_up"; // 336 x 28, three frames
inline constexpr std::string_view kButtonDown = "knopf_down";

// The window's colours: its face, the light and shaded edges of its bevels,
// and the olive of the board's frame. The pictures are drawn to match them.
inline constexpr gfx::Color kStrapixWindow = gfx::Color::FromRgb(0xD2D2A0);
inline constexpr gfx::Color kStrapixLight = gfx::Color::FromRgb(0xE2E2B0);
inline constexpr gfx::Color kStrapixShadow = gfx::Color::FromRgb(0xA2A270);
inline constexpr gfx::Color kStrapixOlive = gfx::Color::FromRgb(0x727240);

// Minimise and close buttons on the player's black title bar.
FrameButtonColors StrapixFrameColors();
// The same, turning red under the pointer.
FrameButtonColors StrapixCloseColors();

} // namespace resources
