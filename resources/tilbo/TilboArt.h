#pragma once

#include "platform/gfx/Color.h"
#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <span>
#include <string_view>

namespace resources {

// The tile player's pictures, named below; the program registers them with
// resources::Register(TilboPictures()).
std::span<const PictureEntry> TilboPictures();

// Pictures drawn transparent leave out the colour of their bottom-left pixel.
inline constexpr std::string_view kTilboTitel = "REKL2";         // 152 x 152 title picture
inline constexpr std::string_view kTilboInfo = "info";           // 32 x 32, transparent
inline constexpr std::string_view kTilboUhrOd = "uhrod";         // 22 x 22 clock button, normal
inline constexpr std::string_view kTilboUhrOh = "uhroh";         // highlighted
inline constexpr std::string_view kTilboUhrUd = "uhrud";         // pressed
inline constexpr std::string_view kTilboUhrUh = "uhruh";         // pressed and highlighted
inline constexpr std::string_view kTilboPfeilRechts = "pnr";     // 10 x 20, transparent
inline constexpr std::string_view kTilboPfeilLinks = "pnl";      // 10 x 20, transparent
inline constexpr std::string_view kTilboStern = "stern";         // 152 x 152, transparent
inline constexpr std::string_view kTilboGeschafft = "geschafft"; // 219 x 41, yellow
inline constexpr std::string_view kTilboGesch2 = "gesch2";       // 219 x 41, green
inline constexpr std::string_view kTilboMini = "tilbo_mini";     // 44 x 22 frame button strips
inline constexpr std::string_view kTilboMiniDown = "tilbo_mini_d";
inline constexpr std::string_view kTilboAus = "tilbo_aus";
inline constexpr std::string_view kTilboAusDown = "tilbo_aus_d";

// Colours of the title picture.
inline constexpr gfx::Color kTilboTitelGrund = gfx::Color::FromRgb(0xB6B9E9);
inline constexpr gfx::Color kTilboTitelSchrift = gfx::Color::FromRgb(0x1F2391);

// Minimise and close buttons on the lavender title panel; close turns red.
// The title panel, behind the icon, the clock and the frame buttons.
inline constexpr gfx::Color kTilboPanel = gfx::Color::FromRgb(0x8080FF);
FrameButtonColors TilboFrameColors();
FrameButtonColors TilboCloseColors();

} // namespace resources
