#pragma once

#include "platform/ui/Cursor.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MouseButton.h"
#include "platform/ui/ShiftState.h"

#include <Qt>
#include <optional>

namespace host_qt {

// The virtual key code of a Qt key (0 when the programs know no such key).
ui::Key KeyCode(int qtKey);
ui::ShiftState Shift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
std::optional<ui::MouseButton> Button(Qt::MouseButton b);
Qt::CursorShape CursorShape(ui::Cursor c);

} // namespace host_qt
