#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Rect.h"
#include "platform/ui/ColorDialogRequest.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialogRequest.h"
#include "platform/ui/MessageBoxRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Form;

// What the user-interface layer needs from a window system. The layer does
// dispatch, capture, z-order, timers and painting itself; a host supplies the
// clock, windows that show a form's back buffer, input (through the form's
// Host* entry points), the pointer, and the dialogs. All screen positions are
// in screen pixels.
class Host {
  public:
    virtual ~Host() = default;

    // The one clock: monotonic milliseconds.
    virtual std::int64_t NowMs() = 0;
    // A blocking pause; no events are handled meanwhile.
    virtual void SleepMs(int ms) = 0;
    // Handles pending window-system events without waiting. When `idle` is
    // true the caller found nothing else to do (a headless host lets time pass).
    virtual void ProcessEvents(bool idle) = 0;
    // Runs the event loop until QuitLoop().
    virtual void RunLoop() = 0;
    virtual void QuitLoop() = 0;
    // The next timer is due at `ms` (a real host wakes its loop then).
    virtual void WakeAt(std::int64_t ms) = 0;

    virtual void CreateWindow(Form& form) = 0;
    virtual void DestroyWindow(Form& form) = 0;
    virtual void ShowWindow(Form& form, bool visible) = 0;
    // Screen rectangle of the client area.
    virtual void SetWindowGeometry(Form& form, gfx::Rect screenRect) = 0;
    virtual void SetWindowTitle(Form& form, const std::string& title) = 0;
    virtual void ActivateWindow(Form& form) = 0;
    // `dirty` (form coordinates) of the back buffer changed.
    virtual void Present(Form& form, gfx::Rect dirty) = 0;
    // Something of the form is invalid: Form::PaintPending() should run soon.
    virtual void RequestPaint(Form& form) = 0;
    // What was presented of the form reaches the screen before this returns
    // (a handler that paints now and then works on expects it to be seen).
    virtual void FlushWindow(Form& form) = 0;
    virtual void SetAcceptDrops(Form& form, bool accept) = 0;
    virtual void StartSystemMove(Form& form) = 0;
    virtual void MinimizeAll() = 0;
    // The form's window belongs to `owner`'s (no taskbar button of its own,
    // kept above it); nullptr: a window of its own.
    virtual void SetWindowOwner(Form& form, Form* owner) = 0;
    virtual void SetApplicationTitle(const std::string& title) = 0;
    // The desktop entry the program belongs to (its file name without
    // ".desktop") and the program's icon at several sizes, for taskbars and
    // window lists. A host without a desktop has no use for it.
    virtual void SetDesktopIdentity(const std::string& /*desktopId*/,
                                    const std::vector<gfx::Bitmap>& /*icons*/) {}

    // Work area (screen minus panels) of the monitor nearest to `near`.
    virtual gfx::Rect WorkArea(gfx::Rect near) = 0;

    virtual void SetWindowCursor(Form& form, Cursor cursor) = 0;
    virtual gfx::Point PointerPos() = 0;
    // Moves the real pointer where the window system allows it.
    virtual void WarpPointer(gfx::Point screen) = 0;
    virtual void ShowToolTip(gfx::Point screen, const std::string& text) = 0;
    virtual void HideToolTip() = 0;

    virtual MessageResult ShowMessageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<FileDialogAnswer> ShowFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<ColorDialogAnswer> ShowColorDialog(const ColorDialogRequest& request) = 0;

    // The user's documents folder, without trailing separator; empty if unknown.
    virtual std::string DocumentsFolder() = 0;
};

} // namespace ui
