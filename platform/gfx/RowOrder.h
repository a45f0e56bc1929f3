#pragma once

namespace gfx {

// In which order a reader gives its rows.
enum class RowOrder { Any, TopDown, BottomUp };

} // namespace gfx
