#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/CloseAction.h"
#include "platform/ui/WinControl.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A borderless top-level window with its own back buffer. Left()/Top() are
// the screen position of its client area; Width()/Height() its client size.
//
// A derived form's constructor creates its controls and sets their stored
// values; then Application::CreateForm (or CompleteCreation() for a form
// built elsewhere) calls every component's Loaded() and then OnCreate.
class Form : public WinControl {
  public:
    explicit Form(Component* owner = nullptr);
    ~Form() override;

    // Stored values applied: Loaded() of every component, then OnCreate.
    // Called once; later calls do nothing.
    void CompleteCreation();
    bool Created() const { return created_; }

    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose; closing the main form ends the program.
    void Close();
    // True once a close was accepted (loops in handlers end on it).
    bool IsClosing() const { return closing_; }
    bool IsMainForm() const;
    bool Active() const { return active_; }
    // Brings the window to the front and activates it.
    void Activate();

    // No control takes the keyboard focus, so keys reach the form's handlers
    // first whether this is set or not; kept for the forms that store it.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    // Whether files dropped on the window are delivered to OnDropFiles.
    bool AcceptFiles() const { return acceptFiles_; }
    void SetAcceptFiles(bool v);

    // A secondary window belongs to `owner`'s: it has no taskbar button of
    // its own and is minimised and restored with it. nullptr: its own window.
    Form* WindowOwner() const { return windowOwner_; }
    void SetWindowOwner(Form* owner);

    // Hands the window to the window system's interactive move (from a press);
    // the mouse capture is released first.
    void StartSystemMove();

    // The back buffer (24-bit, client size) and a canvas on it. Drawing on
    // Canvas() outside OnPaint lasts until that area is painted again.
    const gfx::Bitmap& BackBuffer() const;
    gfx::Canvas& Canvas();

    void InvalidateRect(gfx::Rect r);
    // The invalid area, empty when everything is painted.
    gfx::Rect InvalidRect() const { return invalid_; }
    // Paints the invalid area into the back buffer and presents it.
    void PaintPending();

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void()> OnActivate;
    std::function<void()> OnDeactivate;
    std::function<void()> OnPaint;
    std::function<void(bool& canClose)> OnCloseQuery;
    std::function<void(CloseAction& action)> OnClose;
    std::function<void()> OnDestroy;
    std::function<void(Key& key, ShiftState shift)> OnKeyDown;
    std::function<void(Key& key, ShiftState shift)> OnKeyUp;
    std::function<void(const std::vector<std::string>& files)> OnDropFiles;
    // The desktop session ends (the user logs out) or the program is about
    // to quit: the last chance to keep what the user would lose.
    std::function<void()> OnSessionEnd;

    // --- entry points of the hosts (positions in form coordinates) ---
    void HostMouseDown(MouseButton button, ShiftState shift, gfx::Point p);
    void HostMouseMove(ShiftState shift, gfx::Point p);
    void HostMouseUp(MouseButton button, ShiftState shift, gfx::Point p);
    // The pointer left the window (and no control holds the capture).
    void HostMouseLeave();
    void HostKeyDown(Key key, ShiftState shift);
    void HostKeyUp(Key key, ShiftState shift);
    void HostDropFiles(const std::vector<std::string>& files);
    // The user asked the window system to close the window.
    void HostCloseRequest();
    void HostActivated(bool active);
    // The window system moved the window (screen position of the client area).
    void HostMoved(gfx::Point screenPos);

    void SetBounds(int left, int top, int width, int height) override;

  protected:
    void Paint(gfx::Canvas& canvas) override;
    void Resize() override;
    void VisibleChanged() override;
    void TextChanged() override;

  private:
    friend class Application;
    friend class Control;
    void Destroy();
    void PaintRect(gfx::Rect r);
    void SyncWindowGeometry();
    gfx::Point ConfinedFormPoint(gfx::Point p) const;
    void UpdateHover(gfx::Point p, ShiftState shift);
    void ControlGone(Control* c);
    Control* Target(gfx::Point p, gfx::Point& local) const;
    // The control holding the mouse capture, else the one under `p`.
    Control* MouseTarget(gfx::Point p, gfx::Point& local) const;
    bool BroadcastDialogChar(WinControl& parent, Key key);
    // Makes the buffer of the size and colour the last resize asked for.
    void MakeBuffer() const;

    // A form never shown gets its buffer when it is first shown or asked for:
    // a hidden window's pages are not touched at start-up.
    mutable gfx::Bitmap buffer_;
    mutable bool bufferDue_ = false;
    gfx::Color bufferFill_;
    std::unique_ptr<gfx::Canvas> canvas_;
    gfx::Rect invalid_;
    bool created_ = false;
    bool closing_ = false;
    bool destroyed_ = false;
    bool active_ = false;
    bool keyPreview_ = false;
    bool acceptFiles_ = false;
    bool windowShown_ = false;
    bool painting_ = false;
    Control* hover_ = nullptr; // told MouseEnter, not yet MouseLeave
    Control* over_ = nullptr;  // topmost visible control under the pointer
    Control* pressed_ = nullptr;
    Form* windowOwner_ = nullptr;
};

} // namespace ui
