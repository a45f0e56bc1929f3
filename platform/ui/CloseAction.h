#pragma once

namespace ui {

// What closing a form does, as its OnClose handler may change it.
enum class CloseAction { None, Hide, Free, Minimize };

} // namespace ui
