/*
 * Translates Qt's input vocabulary into the one the ui layer uses: keys, modifier and button
 * flags, single mouse buttons, and, in the other direction, cursor shapes. The functions are
 * stateless and independent of each other. A value without a counterpart yields 0, no flag, an
 * empty optional or the arrow.
 */
#include "platform/host_qt/QtKeys.h"

namespace host_qt {

ui::Key KeyCode(int k) {
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<ui::Key>(k); // the same ASCII codes
    // Both ranges run without gaps, so the offset carries over: Key_F5 is Key_F1 + 4 and becomes
    // kKeyF1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<ui::Key>(ui::kKeyF1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return ui::kKeyBack;
    case Qt::Key_Tab:
        return ui::kKeyTab;
    case Qt::Key_Return:
    // Key_Enter is the keypad's key; forms see no difference between the two.
    case Qt::Key_Enter:
        return ui::kKeyReturn;
    case Qt::Key_Shift:
        return ui::kKeyShift;
    case Qt::Key_Control:
        return ui::kKeyControl;
    case Qt::Key_Alt:
        return ui::kKeyMenu;
    case Qt::Key_Escape:
        return ui::kKeyEscape;
    case Qt::Key_Space:
        return ui::kKeySpace;
    case Qt::Key_PageUp:
        return ui::kKeyPrior;
    case Qt::Key_PageDown:
        return ui::kKeyNext;
    case Qt::Key_End:
        return ui::kKeyEnd;
    case Qt::Key_Home:
        return ui::kKeyHome;
    case Qt::Key_Left:
        return ui::kKeyLeft;
    case Qt::Key_Up:
        return ui::kKeyUp;
    case Qt::Key_Right:
        return ui::kKeyRight;
    case Qt::Key_Down:
        return ui::kKeyDown;
    case Qt::Key_Insert:
        return ui::kKeyInsert;
    case Qt::Key_Delete:
        return ui::kKeyDelete;
    default:
        return 0;
    }
}

// Merges two Qt sets into one mask: Shift held during a left drag gives kShift | kLeft. Other
// modifiers and buttons are dropped.
ui::ShiftState Shift(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    std::uint8_t f = 0;
    if (m & Qt::ShiftModifier) f |= ui::ShiftState::kShift;
    if (m & Qt::AltModifier) f |= ui::ShiftState::kAlt;
    if (m & Qt::ControlModifier) f |= ui::ShiftState::kCtrl;
    if (b & Qt::LeftButton) f |= ui::ShiftState::kLeft;
    if (b & Qt::RightButton) f |= ui::ShiftState::kRight;
    if (b & Qt::MiddleButton) f |= ui::ShiftState::kMiddle;
    return ui::ShiftState(f);
}

// Extra buttons, such as back and forward, give an empty result, so the caller must check before
// using it.
std::optional<ui::MouseButton> Button(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return ui::MouseButton::Left;
    case Qt::RightButton:
        return ui::MouseButton::Right;
    case Qt::MiddleButton:
        return ui::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

Qt::CursorShape CursorShape(ui::Cursor c) {
    switch (c) {
    case ui::Cursor::Default:
    case ui::Cursor::Arrow:
        return Qt::ArrowCursor;
    case ui::Cursor::None:
        return Qt::BlankCursor;
    case ui::Cursor::HourGlass:
        return Qt::WaitCursor;
    case ui::Cursor::HandPoint:
        return Qt::PointingHandCursor;
    case ui::Cursor::No:
        return Qt::ForbiddenCursor;
    case ui::Cursor::Cross:
        return Qt::CrossCursor;
    case ui::Cursor::SizeAll:
        return Qt::SizeAllCursor;
    case ui::Cursor::IBeam:
        return Qt::IBeamCursor;
    }
    // Reached only by a value outside the cases above; the switch has no default, so compilers can
    // warn about an unhandled enumerator.
    return Qt::ArrowCursor;
}

} // namespace host_qt
