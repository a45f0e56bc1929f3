#pragma once

#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <span>
#include <string_view>

namespace resources {

// The honeycomb maker's pictures, named below; the program registers them with
// resources::Register(CellixMakerPictures()).
std::span<const PictureEntry> CellixMakerPictures();

inline constexpr std::string_view kMakerW56 = "W56";     // 60 x 60 grey cell outline
inline constexpr std::string_view kMakerIcon = "icon";   // 27 x 27
inline constexpr std::string_view kMakerAbout = "about"; // 158 x 46
// Crop size buttons: 52 x 26 strips of two frames (enabled green, disabled grey).
inline constexpr std::string_view kMakerKleinwUp = "kleinw_up";
inline constexpr std::string_view kMakerKleinwDown = "kleinw_down";
inline constexpr std::string_view kMakerKleinsUp = "kleins_up";
inline constexpr std::string_view kMakerKleinsDown = "kleins_down";
inline constexpr std::string_view kMakerGrosswUp = "grossw_up";
inline constexpr std::string_view kMakerGrosswDown = "grossw_down";
inline constexpr std::string_view kMakerGrosssUp = "grosss_up";
inline constexpr std::string_view kMakerGrosssDown = "grosss_down";

// The window's pale panel colour, on which the buttons and the example cell lie.
inline constexpr gfx::Color kMakerPanel = gfx::Color::FromRgb(0xE3EDD1);
// The title bar and frame colour.
inline constexpr gfx::Color kMakerTitle = gfx::Color::FromRgb(0x005000);
// The arrows of the crop size buttons, enabled and disabled.
inline constexpr gfx::Color kMakerPfeilGruen = gfx::Color::FromRgb(0x1E8C1E);
inline constexpr gfx::Color kMakerPfeilGrau = gfx::Color::FromRgb(0xA0A0A0);

// Minimise and close buttons on the maker's dark green title bar.
FrameButtonColors CellixMakerFrameColors();
// The same, turning red under the pointer.
FrameButtonColors CellixMakerCloseColors();

} // namespace resources
