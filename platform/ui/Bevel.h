#pragma once

namespace ui {

enum class Bevel { None, Lowered, Raised };

} // namespace ui
