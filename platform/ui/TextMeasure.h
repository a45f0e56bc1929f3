#pragma once

#include "platform/gfx/Font.h"
#include "platform/gfx/Point.h"

#include <string>
#include <string_view>

namespace ui {

// Text size in a font without a target picture at hand.
gfx::Size MeasureText(const gfx::Font& font, std::string_view utf8);
// The caption as drawn with accelerators: single '&' dropped, "&&" -> '&'.
std::string StripAccelerators(std::string_view caption);

} // namespace ui
