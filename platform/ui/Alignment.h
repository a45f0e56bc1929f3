/*
 * Names the horizontal and the vertical placement choices for content.
 */
#pragma once

namespace ui {

enum class Alignment { Left, Right, Center };
enum class TextLayout { Top, Center, Bottom };

} // namespace ui
