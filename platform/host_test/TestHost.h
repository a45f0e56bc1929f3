#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Host.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MouseButton.h"
#include "platform/ui/ShiftState.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Form;
}

namespace host_test {

// A host without display for tests: a virtual clock that only moves when the
// test (or a pause, or a pump with nothing to do) moves it, input injected
// at form coordinates, scripted dialog answers and a record of every dialog
// and message box. Creating it resets the application; destroying it
// destroys the application's forms.
class TestHost : public ui::Host {
  public:
    TestHost();
    ~TestHost() override;
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // --- clock ---
    std::int64_t Now() const { return now_; }
    // Moves the clock forward, running timers and queued input as they come
    // due (in time order), and paints.
    void Advance(int ms);
    // Pumps that found nothing to do so far; a loop that never ends stops
    // the test program after this many.
    void SetIdleLimit(std::int64_t n) { idleLimit_ = n; }

    // --- input at form coordinates (confinement and capture as on screen) ---
    void MouseDown(ui::Form& form, int x, int y, ui::MouseButton b = ui::MouseButton::Left,
                   ui::ShiftState shift = {});
    void MouseMove(ui::Form& form, int x, int y, ui::ShiftState shift = {});
    void MouseUp(ui::Form& form, int x, int y, ui::MouseButton b = ui::MouseButton::Left,
                 ui::ShiftState shift = {});
    // Move there, press and release.
    void Click(ui::Form& form, int x, int y, ui::MouseButton b = ui::MouseButton::Left);
    void MouseLeave(ui::Form& form);
    void KeyDown(ui::Form& form, ui::Key key, ui::ShiftState shift = {});
    void KeyUp(ui::Form& form, ui::Key key, ui::ShiftState shift = {});
    // Key down and up.
    void PressKey(ui::Form& form, ui::Key key, ui::ShiftState shift = {});
    void DropFiles(ui::Form& form, const std::vector<std::string>& files);
    // The window system's close button.
    void CloseWindow(ui::Form& form);
    void Activate(ui::Form& form, bool active);
    // The user switched to another program (false) or back (true).
    void SetApplicationActive(bool active);
    // The desktop session ends (the user logs out).
    void EndSession();
    // Runs `action` when the clock reaches `atMs` inside a pump or Advance()
    // (for input that arrives while a handler waits in a loop).
    void At(std::int64_t atMs, std::function<void()> action);

    // --- scripted answers, used in order; without one a dialog is cancelled
    // and a message box answers its first button ---
    void AnswerFileDialog(std::optional<std::string> path, int filterIndex = 1);
    void AnswerColorDialog(std::optional<gfx::Color> color,
                           std::vector<gfx::Color> customColors = {});
    void AnswerMessageBox(ui::MessageResult result);
    // Runs while the next modal dialog or message box is open (it may
    // inspect the state the program left); then the answer is given.
    void DuringNextDialog(std::function<void()> action);
    const std::vector<ui::FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    const std::vector<ui::ColorDialogRequest>& ColorDialogs() const { return colorDialogs_; }
    const std::vector<ui::MessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }
    std::size_t PendingAnswers() const;

    // --- what the window system shows ---
    bool IsShown(const ui::Form& form) const;
    bool Exists(const ui::Form& form) const;
    ui::Cursor CursorOf(const ui::Form& form) const;
    gfx::Point Pointer() const { return pointer_; }
    void SetPointer(gfx::Point screen) { pointer_ = screen; }
    std::vector<gfx::Point> Warps() const { return warps_; }
    bool Minimized() const { return minimized_; }
    void Restore() { minimized_ = false; }
    int SystemMoves() const { return systemMoves_; }
    const ui::Form* LastSystemMove() const { return lastMove_; }
    bool AcceptsDrops(const ui::Form& form) const;
    const std::string& ToolTip() const { return toolTip_; }
    // Every hint shown so far, in order.
    const std::vector<std::string>& ToolTipsShown() const { return toolTipsShown_; }
    // The window `form`'s window belongs to (nullptr: its own, with a taskbar button).
    const ui::Form* OwnerOf(const ui::Form& form) const;
    gfx::Point ToolTipPos() const { return toolTipPos_; }
    const std::string& ApplicationTitle() const { return appTitle_; }
    bool LoopRunning() const { return loopDepth_ > 0; }
    // Sleeps asked for, in order (ms).
    const std::vector<int>& Sleeps() const { return sleeps_; }

    void SetWorkArea(gfx::Rect r) { workArea_ = r; }
    void SetDocumentsFolder(std::string d) { documents_ = std::move(d); }

    // --- pictures ---
    // Paints what is pending and returns the form's back buffer.
    gfx::Bitmap Render(ui::Form& form);
    base::Result<void> RenderPng(ui::Form& form, const std::string& path);

    // Runs the message loop (Application::Run) until the program ends or
    // `maxMs` of virtual time passed; returns whether it ended.
    bool RunFor(std::int64_t maxMs);

    // --- ui::Host ---
    std::int64_t NowMs() override { return now_; }
    void SleepMs(int ms) override;
    void ProcessEvents(bool idle) override;
    void RunLoop() override;
    void QuitLoop() override;
    void WakeAt(std::int64_t) override {}
    void CreateWindow(ui::Form& form) override;
    void DestroyWindow(ui::Form& form) override;
    void ShowWindow(ui::Form& form, bool visible) override;
    void SetWindowGeometry(ui::Form&, gfx::Rect) override {}
    void SetWindowTitle(ui::Form&, const std::string&) override {}
    void ActivateWindow(ui::Form& form) override;
    void Present(ui::Form&, gfx::Rect) override {}
    void RequestPaint(ui::Form&) override {}
    void FlushWindow(ui::Form&) override {}
    void SetAcceptDrops(ui::Form& form, bool accept) override;
    void StartSystemMove(ui::Form& form) override;
    void MinimizeAll() override { minimized_ = true; }
    void SetWindowOwner(ui::Form& form, ui::Form* owner) override;
    void SetApplicationTitle(const std::string& title) override { appTitle_ = title; }
    gfx::Rect WorkArea(gfx::Rect) override { return workArea_; }
    void SetWindowCursor(ui::Form& form, ui::Cursor cursor) override;
    gfx::Point PointerPos() override { return pointer_; }
    void WarpPointer(gfx::Point screen) override;
    void ShowToolTip(gfx::Point screen, const std::string& text) override;
    void HideToolTip() override { toolTip_.clear(); }
    ui::MessageResult ShowMessageBox(const ui::MessageBoxRequest& request) override;
    std::optional<ui::FileDialogAnswer> ShowFileDialog(const ui::FileDialogRequest& r) override;
    std::optional<ui::ColorDialogAnswer> ShowColorDialog(const ui::ColorDialogRequest& r) override;
    std::string DocumentsFolder() override { return documents_; }

  private:
    struct Window {
        bool shown = false;
        bool acceptDrops = false;
        ui::Cursor cursor = ui::Cursor::Arrow;
        const ui::Form* owner = nullptr;
    };
    struct Scheduled {
        std::int64_t at;
        std::uint64_t order;
        std::function<void()> action;
    };
    void RunScheduled();
    void RunDialogHook();
    // A modal window comes up under the pointer: ours lose it.
    void OpenModal();
    gfx::Point Screen(const ui::Form& form, int x, int y) const;
    void Settle();

    std::int64_t now_ = 0;
    // How far a pump with nothing to do moves the clock, so that a handler
    // waiting in a ProcessMessages() loop sees time pass.
    int idleStep_ = 1;
    std::int64_t idleCount_ = 0;
    std::int64_t idleLimit_ = 50'000'000;
    int loopDepth_ = 0;
    bool quit_ = false;
    std::map<const ui::Form*, Window> windows_;
    gfx::Point pointer_;
    std::vector<gfx::Point> warps_;
    bool minimized_ = false;
    int systemMoves_ = 0;
    const ui::Form* lastMove_ = nullptr;
    std::string toolTip_;
    std::vector<std::string> toolTipsShown_;
    gfx::Point toolTipPos_;
    std::string appTitle_;
    gfx::Rect workArea_{0, 0, 1280, 994};
    std::string documents_ = "/tmp";
    std::vector<int> sleeps_;
    std::vector<Scheduled> scheduled_;
    std::uint64_t scheduleOrder_ = 0;

    std::deque<std::optional<ui::FileDialogAnswer>> fileAnswers_;
    std::deque<std::optional<ui::ColorDialogAnswer>> colorAnswers_;
    std::deque<ui::MessageResult> messageAnswers_;
    std::function<void()> dialogHook_;
    std::vector<ui::FileDialogRequest> fileDialogs_;
    std::vector<ui::ColorDialogRequest> colorDialogs_;
    std::vector<ui::MessageBoxRequest> messageBoxes_;
};

} // namespace host_test
