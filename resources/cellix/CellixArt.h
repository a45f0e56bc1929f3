#pragma once

#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <span>
#include <string_view>

namespace resources {

// The honeycomb player's pictures, named below; the program registers them with
// resources::Register(CellixPictures()).
std::span<const PictureEntry> CellixPictures();

inline constexpr std::string_view kCellixStart = "START";  // 129 x 121 title picture
inline constexpr std::string_view kCellixGut = "GUT";      // 150 x 150, green 0x00FF00 around
inline constexpr std::string_view kCellixNo = "NO";        // 150 x 150, green 0x00FF00 around
inline constexpr std::string_view kCellixIcon = "icon";    // 27 x 27
inline constexpr std::string_view kCellixAbout = "about";  // 158 x 46
inline constexpr std::string_view kCellixZeitUp = "zt_up"; // 44 x 22, two frames
inline constexpr std::string_view kCellixZeitDown = "zt_down";
inline constexpr std::string_view kCellixMarkUp = "jn_up";     // 130 x 25, pale red
inline constexpr std::string_view kCellixMarkDown = "jn_down"; // 130 x 25, green with a tick

// The title bar and frame colour, and the pale board and panel colour the
// pictures lie on.
inline constexpr gfx::Color kCellixTitle = gfx::Color::FromRgb(0x008000);
inline constexpr gfx::Color kCellixPanel = gfx::Color::FromRgb(0xE3EDD1);

// The colour around the result faces, left out when they are drawn.
inline constexpr gfx::Color kCellixEndKey = gfx::Color::FromRgb(0x00FF00);

// Minimise and close buttons on the player's green title bar.
FrameButtonColors CellixFrameColors();
// The same, turning red under the pointer.
FrameButtonColors CellixCloseColors();

} // namespace resources
