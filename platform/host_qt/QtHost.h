#pragma once

#include "platform/ui/Host.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QTimer;
class QTranslator;

namespace host_qt {

class FormWindow;

// The real host on Qt 6 Widgets: one frameless window per form showing its
// back buffer, input forwarded to the form, Qt's dialogs and message boxes.
// Creating it sets up Qt, hands the program arguments, untouched, to the
// application object and attaches to it.
//
//   int main(int argc, char** argv) {
//       host_qt::QtHost host(argc, argv);
//       ui::App().SetTitle("Cellix");
//       ui::App().CreateForm<cellix::TForm1>();
//       return ui::App().Run();
//   }
class QtHost : public ui::Host {
  public:
    QtHost(int& argc, char** argv);
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    std::int64_t NowMs() override;
    void SleepMs(int ms) override;
    void ProcessEvents(bool idle) override;
    void RunLoop() override;
    void QuitLoop() override;
    void WakeAt(std::int64_t ms) override;
    void CreateWindow(ui::Form& form) override;
    void DestroyWindow(ui::Form& form) override;
    void ShowWindow(ui::Form& form, bool visible) override;
    void SetWindowGeometry(ui::Form& form, gfx::Rect screenRect) override;
    void SetWindowTitle(ui::Form& form, const std::string& title) override;
    void ActivateWindow(ui::Form& form) override;
    void Present(ui::Form& form, gfx::Rect dirty) override;
    void RequestPaint(ui::Form& form) override;
    void FlushWindow(ui::Form& form) override;
    void SetAcceptDrops(ui::Form& form, bool accept) override;
    void StartSystemMove(ui::Form& form) override;
    void MinimizeAll() override;
    void SetWindowOwner(ui::Form& form, ui::Form* owner) override;
    void SetApplicationTitle(const std::string& title) override;
    void SetDesktopIdentity(const std::string& desktopId,
                            const std::vector<gfx::Bitmap>& icons) override;
    gfx::Rect WorkArea(gfx::Rect near) override;
    void SetWindowCursor(ui::Form& form, ui::Cursor cursor) override;
    gfx::Point PointerPos() override;
    void WarpPointer(gfx::Point screen) override;
    void ShowToolTip(gfx::Point screen, const std::string& text) override;
    void HideToolTip() override;
    ui::MessageResult ShowMessageBox(const ui::MessageBoxRequest& request) override;
    std::optional<ui::FileDialogAnswer> ShowFileDialog(const ui::FileDialogRequest& r) override;
    std::optional<ui::ColorDialogAnswer> ShowColorDialog(const ui::ColorDialogRequest& r) override;
    std::string DocumentsFolder() override;

    // After an input event at the top level: paint and free closed forms.
    void AfterEvent();
    // `window` came back from the taskbar: so do the others minimised with it.
    void Restored(FormWindow& window);

  private:
    FormWindow* WindowOf(const ui::Form& form) const;
    // A modal window closed: ours are shown afresh where it lay.
    void ModalClosed();

    // What Qt sees of the command line; it must outlive the application object.
    int qtArgc_ = 1;
    std::vector<char*> qtArgv_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTimer> wake_;
    std::map<const ui::Form*, std::unique_ptr<FormWindow>> windows_;
    // The windows the last MinimizeAll() sent to the taskbar.
    std::vector<FormWindow*> minimised_;
    std::string appTitle_;
    std::int64_t startMs_ = 0;
    // When ProcessEvents last found nothing due (-1: never).
    std::int64_t lastIdleMs_ = -1;
    bool quit_ = false;
    bool inLoop_ = false;
    bool paintPosted_ = false;
    bool reapPosted_ = false;
};

} // namespace host_qt
