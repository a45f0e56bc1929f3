#pragma once

#include "platform/gfx/Rect.h"
#include "platform/ui/ColorDialogRequest.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialogRequest.h"
#include "platform/ui/Host.h"
#include "platform/ui/MessageBoxRequest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Control;
class ControlWatch;
class Form;
class Timer;

// The program's application object: forms, main form, message pump, the one
// clock, capture, pointer confinement and cursor, hints, and the dialogs.
// Reached through App().
class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // A host attaches itself at its creation and detaches at its end; the
    // detach destroys every form and resets the application.
    void AttachHost(Host* host);
    void DetachHost(Host* host);
    Host& GetHost();

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);
    // See Host::SetDesktopIdentity.
    void SetDesktopIdentity(const std::string& desktopId, const std::vector<gfx::Bitmap>& icons);
    // The program's arguments without the program name.
    const std::vector<std::string>& Arguments() const { return arguments_; }
    void SetArguments(std::vector<std::string> args) { arguments_ = std::move(args); }

    // Constructs a form owned by the application, completes its creation
    // (Loaded, OnCreate); the first form created becomes the main form.
    template <typename T, typename... Args> T* CreateForm(Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = form.get();
        AdoptForm(std::move(form));
        return raw;
    }
    Form* MainForm() const { return mainForm_; }
    const std::vector<Form*>& Forms() const { return forms_; }
    // Whether Run() shows the main form (off for a hidden main window).
    bool ShowMainForm() const { return showMainForm_; }
    void SetShowMainForm(bool v) { showMainForm_ = v; }

    // Shows the main form (if wanted) and pumps until the program ends.
    // Returns the exit code.
    int Run();
    // Ends the message loop (after the current handler returns).
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles pending input, paints and timers that are due, then returns.
    void ProcessMessages();
    // Blocking pause of `ms` milliseconds; nothing is handled meanwhile.
    void Sleep(int ms);
    // Milliseconds of the host's clock.
    std::int64_t Now();

    void Minimize();

    // Work area of the monitor nearest to the form (or to the main form).
    gfx::Rect WorkAreaFor(const Form* form = nullptr);

    // Application-wide cursor override (Cursor::Default: none), as for an hourglass.
    Cursor ScreenCursor() const { return screenCursor_; }
    void SetScreenCursor(Cursor c);
    // Hides the pointer everywhere while false.
    bool PointerVisible() const { return pointerVisible_; }
    void SetPointerVisible(bool v);

    // Pointer position in screen pixels, as last reported or set.
    gfx::Point CursorPos() const { return cursorPos_; }
    void SetCursorPos(gfx::Point screen);

    // Keeps delivered pointer positions inside `screenRect` (right and bottom
    // exclusive) and moves the real pointer back where the host allows it.
    void SetConfinement(std::optional<gfx::Rect> screenRect);
    std::optional<gfx::Rect> Confinement() const { return confinement_; }

    Control* CaptureControl() const { return capture_; }
    void SetCapture(Control* c);
    void ReleaseCapture();

    // Global switch for hints, and the hover delay before one shows.
    bool ShowHints() const { return showHints_; }
    void SetShowHints(bool v) { showHints_ = v; }
    // The hint showing now (empty when none).
    const std::string& ShownHint() const { return shownHint_; }
    void CancelHint();

    MessageResult MessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);
    std::optional<FileDialogAnswer> ExecuteFileDialog(const FileDialogRequest& request);
    std::optional<ColorDialogAnswer> ExecuteColorDialog(const ColorDialogRequest& request);

    std::string DocumentsFolder();

    // Whether one of the program's windows has the focus.
    bool IsActive() const { return active_; }
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;

    // --- used by the layer and the hosts ---
    void RegisterForm(Form* f);
    void UnregisterForm(Form* f);
    void RegisterTimer(Timer* t);
    void UnregisterTimer(Timer* t);
    void TimerChanged();
    // Runs every timer that is due (earliest first, ties in arming order).
    // Returns whether any ran.
    bool RunDueTimers();
    // The due time of the next timer, if any.
    std::optional<std::int64_t> NextDue() const;
    // Paints every form with an invalid area. Returns whether any painted.
    bool PaintAll();
    // Destroys forms whose close freed them; does nothing while any handler
    // or pump is still running (the freed form may be on the stack).
    void ReapForms();
    // Around every call into program code from the layer.
    void EnterHandler() { ++handlerDepth_; }
    void LeaveHandler() { --handlerDepth_; }
    bool InHandler() const { return handlerDepth_ > 0 || depth_ > 0; }
    void ReapLater(Form* f);
    // Pointer reports of the forms' dispatch.
    void NotePointer(gfx::Point screen) { cursorPos_ = screen; }
    void PointerOver(Control* over);
    void FormActivated(Form* f, bool active);
    // The window system moved the focus to or away from the program (not
    // between two of its windows).
    void HostApplicationActive(bool active);
    // The window system ends the session or the program quits: every form's
    // OnSessionEnd runs, in creation order.
    void HostSessionEnding();
    void ControlGone(Control* c);
    int NestingDepth() const { return depth_; }
    // Current cursor for a control, with the override and hidden pointer applied.
    Cursor EffectiveCursor(const Control* over) const;
    void UpdateCursor(Form& form, const Control* over);
    void AddWatch(ControlWatch* w);
    void RemoveWatch(ControlWatch* w);

  private:
    void AdoptForm(std::unique_ptr<Form> form);
    void Reset();
    void ScheduleWake();
    void CheckHint();
    bool HintWanted(const Control& c) const;
    // After a modal dialog: the window under the still pointer has the input
    // again; its controls are told where the pointer is.
    void PointerBack();

    Host* host_ = nullptr;
    std::unique_ptr<Host> nullHost_;
    std::string title_;
    std::vector<std::string> arguments_;
    std::vector<std::unique_ptr<Form>> ownedForms_;
    std::vector<Form*> forms_;
    Form* mainForm_ = nullptr;
    bool showMainForm_ = true;
    bool active_ = false;
    bool terminated_ = false;
    bool running_ = false;
    int depth_ = 0;
    int handlerDepth_ = 0;
    std::vector<Timer*> timers_;
    std::uint64_t armCounter_ = 0;
    Cursor screenCursor_ = Cursor::Default;
    bool pointerVisible_ = true;
    gfx::Point cursorPos_;
    std::optional<gfx::Rect> confinement_;
    Control* capture_ = nullptr;
    bool showHints_ = true;
    int hintPause_ = 500;
    Control* hintControl_ = nullptr;
    std::int64_t hintSince_ = 0;
    std::string shownHint_;
    Control* hintShownFor_ = nullptr;
    std::vector<Form*> toReap_;
    std::vector<ControlWatch*> watches_;
    std::int64_t hintShownAt_ = 0;
    friend class Timer;
};

// The program's application object.
Application& App();

} // namespace ui
