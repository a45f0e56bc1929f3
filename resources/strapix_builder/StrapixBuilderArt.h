#pragma once

#include "resources/PictureTable.h"
#include "resources/common/ButtonStrips.h"

#include <span>
#include <string_view>

namespace resources {

// The bar builder's pictures, named below; the program registers them with
// resources::Register(StrapixBuilderPictures()).
std::span<const PictureEntry> StrapixBuilderPictures();

inline constexpr std::string_view kBuilderKnopfUp = "knopf_up"; // 336 x 28: normal, over, disabled
inline constexpr std::string_view kBuilderKnopfDown = "knopf_down";
inline constexpr std::string_view kBuilderSr = "sr"; // trim button, disabled frame yellow
inline constexpr std::string_view kBuilderSg = "sg"; // trim button, disabled frame grey
inline constexpr std::string_view kBuilderPfeilLinksUp = "pfnl_up"; // 45 x 27, three frames
inline constexpr std::string_view kBuilderPfeilLinksDown = "pfnl_down";
inline constexpr std::string_view kBuilderPfeilRechtsUp = "pfnr_up";
inline constexpr std::string_view kBuilderPfeilRechtsDown = "pfnr_down";
inline constexpr std::string_view kBuilderPb = "pb";       // 9 x 21 double arrow, blue
inline constexpr std::string_view kBuilderPg = "pg";       // the same, grey
inline constexpr std::string_view kBuilderIcon = "icon";   // 30 x 28
inline constexpr std::string_view kBuilderAbout = "about"; // 157 x 46

// The window colour the pictures are drawn on.
inline constexpr gfx::Color kBuilderWindowColor = gfx::Color::FromRgb(0xE0E0E0);

// Minimise and close buttons on the builder's black title bar.
FrameButtonColors StrapixBuilderFrameColors();
// The same, turning red under the pointer.
FrameButtonColors StrapixBuilderCloseColors();

} // namespace resources
