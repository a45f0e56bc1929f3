#include "platform/host_qt/FormWindow.h"

#include "platform/base/FirstPaint.h"
#include "platform/host_qt/QtHost.h"
#include "platform/host_qt/QtKeys.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace host_qt {

namespace {

// The window's pixels in its backing store, when the paint goes there (not
// into a grab) as 32-bit pixels B, G, R, A at one device pixel per pixel
// (the X11 case): the back buffer then goes straight in, without the
// painter's conversion pixel by pixel.
QImage* StoreImage(QWidget& w, QPaintDevice* target, QPoint offset) {
    if (!w.isWindow() || !offset.isNull() || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return nullptr;
    QBackingStore* store = w.backingStore();
    if (!store || !target || store->paintDevice() != target) return nullptr;
    auto* image = dynamic_cast<QImage*>(target);
    if (!image || image->devicePixelRatio() != 1.0) return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

// Opaque pixels of `b` (B, G, R) inside `r` into `store` (B, G, R, 255).
void CopyBgrRows(const gfx::Bitmap& b, QImage& store, const QRect& r) {
    if (r.isEmpty()) return;
    const int n = r.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::uint8_t* s = b.Row(y) + 3 * static_cast<std::size_t>(r.left());
        auto* d = reinterpret_cast<std::uint32_t*>(store.scanLine(y)) + r.left();
        // Four bytes read where three belong to the pixel; the last pixel of
        // the row alone, so that no read passes the row's end.
        int x = 0;
        for (; x + 1 < n; ++x, s += 3) {
            std::uint32_t v;
            std::memcpy(&v, s, 4);
            d[x] = v | 0xFF000000u;
        }
        d[x] = s[0] | (std::uint32_t{s[1]} << 8) | (std::uint32_t{s[2]} << 16) | 0xFF000000u;
    }
}

gfx::Point FormPoint(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

FormWindow::FormWindow(QtHost& host, ui::Form& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), host_(host), form_(&form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

FormWindow::~FormWindow() {
    if (storeAhead_.joinable()) storeAhead_.join();
}

void FormWindow::PrepareStore() {
#ifdef MADV_POPULATE_WRITE
    if (storeAhead_.joinable() || testAttribute(Qt::WA_WState_Created)) return;
    // The native window and its store would be made by the show anyway.
    winId();
    QBackingStore* store = backingStore();
    if (!store) return;
    store->resize(size());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    if (!image || image->isNull()) return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits()) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(image->constBits()) +
                     static_cast<std::uintptr_t>(image->sizeInBytes());
    // The first touch of a page of the store's shared memory costs about
    // 2.5 us; here it overlaps the mapping of the window instead of holding
    // up the first paint. Bottom up, while the paint writes from the top;
    // in small steps, so that the main thread's own mappings do not wait.
    // The contents stay as they are: the paint writes them anyway.
    storeAhead_ = std::thread([first, end, page] {
        const std::uintptr_t step = 16 * page;
        for (std::uintptr_t hi = end; hi > first;) {
            const std::uintptr_t lo = hi - first > step ? (hi - step) & ~(page - 1) : first;
            madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_POPULATE_WRITE);
            hi = lo;
        }
    });
#endif
}

void FormWindow::Present(const QRect& dirty) {
    pending_ += dirty;
    update(dirty);
}

void FormWindow::Flush() {
    if (pending_.isEmpty() || !isVisible()) return;
    repaint(pending_);
}

void FormWindow::Uncovered() {
    if (!isVisible()) return;
    pending_ += rect();
    update();
}

void FormWindow::SetOwnerWindow(FormWindow* owner) {
    owner_ = owner;
    // A secondary window has no taskbar button of its own. Changing the
    // flags may make the native window anew, so the tie comes after it.
    setWindowFlag(Qt::Tool, owner != nullptr);
    // A window never shown yet is tied when it is shown: its native window
    // waits until then (a hidden window made at start-up costs a millisecond).
    tiePending_ = !testAttribute(Qt::WA_WState_Created);
    if (!tiePending_) TieToOwner();
}

void FormWindow::TieToOwner() {
    tiePending_ = false;
    // Both need their native windows for the window system to know the tie.
    winId();
    if (owner_) owner_->winId();
    windowHandle()->setTransientParent(owner_ ? owner_->windowHandle() : nullptr);
}

void FormWindow::paintEvent(QPaintEvent* e) {
    pending_ -= e->region();
    if (!form_) return;
    const gfx::Bitmap& b = form_->BackBuffer();
    if (b.IsEmpty()) return;
    QPoint offset;
    QPaintDevice* target = redirected(&offset);
    QImage* store = StoreImage(*this, target, offset);
    if (store && b.Format() == gfx::PixelFormat::Bgr24) {
        const QRect bounds = QRect(0, 0, b.Width(), b.Height()) & store->rect();
        for (const QRect& r : e->region())
            CopyBgrRows(b, *store, r & bounds);
    } else {
        QPainter painter(this);
        // The buffer is B, G, R per pixel, rows without padding.
        const QImage image(b.Data(), b.Width(), b.Height(), b.Stride(), QImage::Format_BGR888);
        for (const QRect& r : e->region())
            painter.drawImage(r, image, r);
    }
    base::ReportFirstPaint();
    if (base::ExitAfterFirstPaint()) {
        QtHost* host = &host_;
        QTimer::singleShot(0, qApp, [host] { host->QuitLoop(); });
    }
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    const auto button = Button(e->button());
    if (!form_ || !button) return;
    form_->HostMouseDown(*button, Shift(e->modifiers(), e->buttons()), FormPoint(e));
    host_.AfterEvent();
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (manualMove_) {
        move(e->globalPosition().toPoint() - moveGrab_);
        return;
    }
    if (!form_) return;
    form_->HostMouseMove(Shift(e->modifiers(), e->buttons()), FormPoint(e));
    host_.AfterEvent();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (manualMove_) {
        if (e->button() == Qt::LeftButton) {
            manualMove_ = false;
            releaseMouse();
        }
        return;
    }
    const auto button = Button(e->button());
    if (!form_ || !button) return;
    form_->HostMouseUp(*button, Shift(e->modifiers(), e->buttons()), FormPoint(e));
    host_.AfterEvent();
}

void FormWindow::enterEvent(QEnterEvent* e) {
    // Also where input comes back after a modal window closed over the still
    // pointer: the controls learn where it is without waiting for a move.
    if (!form_ || manualMove_) return;
    const QPoint p = e->position().toPoint();
    form_->HostMouseMove(Shift(e->modifiers(), QGuiApplication::mouseButtons()), {p.x(), p.y()});
    host_.AfterEvent();
}

void FormWindow::leaveEvent(QEvent*) {
    if (!form_ || manualMove_) return;
    form_->HostMouseLeave();
    host_.AfterEvent();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    const ui::Key key = KeyCode(e->key());
    if (!form_ || key == 0) return;
    form_->HostKeyDown(key, Shift(e->modifiers(), Qt::NoButton));
    host_.AfterEvent();
}

void FormWindow::keyReleaseEvent(QKeyEvent* e) {
    const ui::Key key = KeyCode(e->key());
    if (!form_ || key == 0 || e->isAutoRepeat()) return;
    form_->HostKeyUp(key, Shift(e->modifiers(), Qt::NoButton));
    host_.AfterEvent();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The form decides (hide, free, end the program); the widget follows it.
    e->ignore();
    if (!form_) return;
    form_->HostCloseRequest();
    host_.AfterEvent();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (!form_) return;
    const QPoint p = pos();
    if (p.x() != form_->Left() || p.y() != form_->Top()) form_->HostMoved({p.x(), p.y()});
}

void FormWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && form_) {
        form_->HostActivated(isActiveWindow());
        host_.AfterEvent();
    }
    if (e->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized) &&
        !isMinimized())
        host_.Restored(*this);
    QWidget::changeEvent(e);
}

void FormWindow::dragEnterEvent(QDragEnterEvent* e) {
    if (form_ && form_->AcceptFiles() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void FormWindow::dropEvent(QDropEvent* e) {
    if (!form_) return;
    std::vector<std::string> files;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    e->acceptProposedAction();
    form_->HostDropFiles(files);
    host_.AfterEvent();
}

void FormWindow::BeginManualMove() {
    manualMove_ = true;
    moveGrab_ = QCursor::pos() - pos();
    grabMouse();
}

void FormWindow::SetFormCursor(ui::Cursor c) {
    cursor_ = c;
    // A hidden window's pointer is seen by no one: the hourglass of a load
    // before the first show never reaches the screen.
    if (isVisible()) ApplyCursor();
}

void FormWindow::ApplyCursor() {
    // Until a shape of its own is set the window shows the arrow; the first
    // shape set loads the cursor theme, some milliseconds at start-up.
    if (!cursorSet_ && (cursor_ == ui::Cursor::Default || cursor_ == ui::Cursor::Arrow)) return;
    cursorSet_ = true;
    setCursor(QCursor(CursorShape(cursor_)));
}

void FormWindow::showEvent(QShowEvent* e) {
    // Made now, not yet mapped: the tie is known before the window appears.
    if (tiePending_) TieToOwner();
    ApplyCursor();
    QWidget::showEvent(e);
}

} // namespace host_qt
