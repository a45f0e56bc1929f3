#pragma once

#include "platform/ui/Cursor.h"

#include <QRegion>
#include <QWidget>

#include <thread>

namespace ui {
class Form;
}

namespace host_qt {

class QtHost;

// The frameless top-level window of one form: blits the form's back buffer
// and forwards input to it.
class FormWindow : public QWidget {
  public:
    FormWindow(QtHost& host, ui::Form& form);
    ~FormWindow() override;

    // The form is going away: forward nothing more.
    void Detach() { form_ = nullptr; }
    void Present(const QRect& dirty);
    // Paints what was presented but not yet shown, now.
    void Flush();
    // A window that covered this one went away: all of it is shown afresh at
    // the next Flush(), before the window system's own expose arrives.
    void Uncovered();
    // Belongs to `owner`'s window (nullptr: a window of its own).
    void SetOwnerWindow(FormWindow* owner);
    FormWindow* OwnerWindow() const { return owner_; }
    // Moves the window with the pointer until the left button is released,
    // where the window system offers no interactive move of its own.
    void BeginManualMove();
    void SetFormCursor(ui::Cursor c);
    // Before the first show: the backing store is made now and its pages are
    // made present on a thread while the window system maps the window.
    void PrepareStore();

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    QtHost& host_;
    ui::Form* form_;
    QRegion pending_;
    FormWindow* owner_ = nullptr;
    bool manualMove_ = false;
    QPoint moveGrab_;
    ui::Cursor cursor_ = ui::Cursor::Default;
    bool cursorSet_ = false;
    bool tiePending_ = false;
    std::thread storeAhead_;

    void ApplyCursor();
    void TieToOwner();
};

} // namespace host_qt
