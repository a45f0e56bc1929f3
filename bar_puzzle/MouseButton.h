#pragma once

namespace bar_puzzle {

enum class MouseButton { Left, Right, Middle };

} // namespace bar_puzzle
