#pragma once

#include "platform/gfx/Color.h"

#include "resources/PictureTable.h"

#include <span>
#include <string_view>

namespace resources {

// The tile maker's pictures, named below; the program registers them with
// resources::Register(TilboMakerPictures()).
std::span<const PictureEntry> TilboMakerPictures();

// Its minimise and close buttons wear the tile player's colours (TilboArt.h).
inline constexpr std::string_view kTilboMakerIcon = "icon";   // 32 x 32 on the title panel
inline constexpr std::string_view kTilboMakerAbout = "about"; // 158 x 46
// Size buttons: 52 x 26 strips of two frames (enabled, disabled).
inline constexpr std::string_view kTilboMakerKleinwUp = "kleinw_up";
inline constexpr std::string_view kTilboMakerKleinwDown = "kleinw_down";
inline constexpr std::string_view kTilboMakerKleinsUp = "kleins_up";
inline constexpr std::string_view kTilboMakerKleinsDown = "kleins_down";
inline constexpr std::string_view kTilboMakerGrosswUp = "grossw_up";
inline constexpr std::string_view kTilboMakerGrosswDown = "grossw_down";
inline constexpr std::string_view kTilboMakerGrosssUp = "grosss_up";
inline constexpr std::string_view kTilboMakerGrosssDown = "grosss_down";

// The lavender of the player: the window, and the title panel and buttons.
inline constexpr gfx::Color kTilboMakerFenster = gfx::Color::FromRgb(0xCDCEE4);
inline constexpr gfx::Color kTilboMakerPanel = gfx::Color::FromRgb(0x8080FF);

} // namespace resources
