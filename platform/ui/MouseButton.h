#pragma once

namespace ui {

enum class MouseButton { Left, Right, Middle };

} // namespace ui
