#include "platform/host_qt/QtHost.h"

#include "platform/host_qt/FormWindow.h"
#include "platform/host_qt/QtDialogs.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QSessionManager>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <climits>

namespace host_qt {

namespace {

QElapsedTimer& Clock() {
    static QElapsedTimer clock;
    return clock;
}

QRect ToQ(gfx::Rect r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
gfx::Rect FromQ(const QRect& r) {
    return gfx::Rect::FromXywh(r.x(), r.y(), r.width(), r.height());
}

} // namespace

QtHost::QtHost(int& argc, char** argv) {
    // Qt takes its own options (-reverse, -name, -platform ...) out of the
    // arguments it is given; the programs' arguments are file names and stay
    // as they are. Qt gets the program name alone.
    qtArgv_.push_back(argc > 0 && argv[0] ? argv[0] : const_cast<char*>("puzzle"));
    qtArgv_.push_back(nullptr);
    app_ = std::make_unique<QApplication>(qtArgc_, qtArgv_.data());
    // Closing windows is the forms' business; the program ends with its main form.
    app_->setQuitOnLastWindowClosed(false);
    // The programs speak German; so do the dialogs and message box buttons.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QLocale(QLocale::German), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app_->installTranslator(translator_.get());
    Clock().start();
    wake_ = std::make_unique<QTimer>();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wake_.get(), &QTimer::timeout, [this] {
        ui::App().RunDueTimers();
        AfterEvent();
    });
    QObject::connect(app_.get(), &QGuiApplication::applicationStateChanged,
                     [this](Qt::ApplicationState state) {
                         ui::App().HostApplicationActive(state == Qt::ApplicationActive);
                         AfterEvent();
                     });
    // Logging out asks the program to keep its data; quitting in any other
    // way passes through aboutToQuit. The players keep an unfinished game.
    QObject::connect(app_.get(), &QGuiApplication::commitDataRequest,
                     [](QSessionManager&) { ui::App().HostSessionEnding(); });
    QObject::connect(app_.get(), &QCoreApplication::aboutToQuit,
                     [] { ui::App().HostSessionEnding(); });
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    ui::App().AttachHost(this);
    ui::App().SetArguments(std::move(args));
}

QtHost::~QtHost() {
    ui::App().DetachHost(this);
    windows_.clear();
    wake_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app_.reset();
}

std::int64_t QtHost::NowMs() {
    return Clock().elapsed();
}

void QtHost::SleepMs(int ms) {
    // What was drawn before the pause is on screen during it.
    for (auto& [form, window] : windows_)
        window->Flush();
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void QtHost::ProcessEvents(bool idle) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!idle) return;
    // A loop waiting for a timer need not spin the processor flat out; a
    // lone call (a handler letting its window catch up) need not wait.
    const std::int64_t now = NowMs();
    if (lastIdleMs_ >= 0 && now - lastIdleMs_ <= 2) QThread::usleep(300);
    lastIdleMs_ = NowMs();
}

void QtHost::RunLoop() {
    if (quit_) return;
    inLoop_ = true;
    app_->exec();
    inLoop_ = false;
}

void QtHost::QuitLoop() {
    quit_ = true;
    // Not quit(): that asks every window to close first, and ours decline.
    QCoreApplication::exit(0);
}

void QtHost::WakeAt(std::int64_t ms) {
    const std::int64_t wait = std::max<std::int64_t>(0, ms - NowMs());
    wake_->start(static_cast<int>(std::min<std::int64_t>(wait, INT_MAX)));
}

void QtHost::AfterEvent() {
    ui::Application& app = ui::App();
    if (app.NestingDepth() != 0) return;
    app.PaintAll();
    if (!reapPosted_) {
        // Not now: the window whose handler freed its form is still on the stack.
        reapPosted_ = true;
        QTimer::singleShot(0, [this] {
            reapPosted_ = false;
            if (ui::App().NestingDepth() == 0) ui::App().ReapForms();
        });
    }
}

FormWindow* QtHost::WindowOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

void QtHost::CreateWindow(ui::Form& form) {
    auto window = std::make_unique<FormWindow>(*this, form);
    window->setWindowTitle(QString::fromStdString(appTitle_));
    windows_[&form] = std::move(window);
}

void QtHost::DestroyWindow(ui::Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    std::unique_ptr<FormWindow> window = std::move(it->second);
    windows_.erase(it);
    minimised_.erase(std::remove(minimised_.begin(), minimised_.end(), window.get()),
                     minimised_.end());
    for (auto& [f, other] : windows_)
        if (other->OwnerWindow() == window.get()) other->SetOwnerWindow(nullptr);
    window->Detach();
    window->hide();
    // Its own event handler may be on the stack.
    window.release()->deleteLater();
}

void QtHost::ShowWindow(ui::Form& form, bool visible) {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    if (visible) {
        w->setGeometry(ToQ(form.BoundsRect()));
        w->PrepareStore();
        w->show();
    } else {
        w->hide();
    }
}

void QtHost::SetWindowGeometry(ui::Form& form, gfx::Rect r) {
    if (FormWindow* w = WindowOf(form)) {
        if (FromQ(w->geometry()) != r) w->setGeometry(ToQ(r));
    }
}

void QtHost::SetWindowTitle(ui::Form& form, const std::string& title) {
    if (FormWindow* w = WindowOf(form))
        w->setWindowTitle(QString::fromStdString(title.empty() ? appTitle_ : title));
}

void QtHost::ActivateWindow(ui::Form& form) {
    if (FormWindow* w = WindowOf(form)) {
        w->raise();
        w->activateWindow();
    }
}

void QtHost::Present(ui::Form& form, gfx::Rect dirty) {
    if (FormWindow* w = WindowOf(form)) w->Present(ToQ(dirty));
}

void QtHost::RequestPaint(ui::Form&) {
    if (paintPosted_) return;
    paintPosted_ = true;
    QTimer::singleShot(0, [this] {
        paintPosted_ = false;
        ui::App().PaintAll();
    });
}

void QtHost::FlushWindow(ui::Form& form) {
    if (FormWindow* w = WindowOf(form)) w->Flush();
}

void QtHost::ModalClosed() {
    for (auto& [form, window] : windows_)
        window->Uncovered();
}

void QtHost::SetAcceptDrops(ui::Form& form, bool accept) {
    if (FormWindow* w = WindowOf(form)) w->setAcceptDrops(accept);
}

void QtHost::StartSystemMove(ui::Form& form) {
    FormWindow* w = WindowOf(form);
    if (!w || !w->windowHandle()) return;
    if (!w->windowHandle()->startSystemMove()) w->BeginManualMove();
}

void QtHost::MinimizeAll() {
    minimised_.clear();
    for (auto& [form, window] : windows_)
        if (window->isVisible() && !window->isMinimized()) minimised_.push_back(window.get());
    for (FormWindow* window : minimised_)
        window->showMinimized();
}

void QtHost::Restored(FormWindow& window) {
    const std::vector<FormWindow*> group = std::move(minimised_);
    minimised_.clear();
    if (std::find(group.begin(), group.end(), &window) == group.end()) return;
    for (FormWindow* other : group)
        if (other != &window && other->isMinimized()) other->showNormal();
}

void QtHost::SetWindowOwner(ui::Form& form, ui::Form* owner) {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    const bool shown = w->isVisible();
    w->SetOwnerWindow(owner ? WindowOf(*owner) : nullptr);
    // Changing the window flags hides a shown window.
    if (shown) w->show();
}

void QtHost::SetApplicationTitle(const std::string& title) {
    appTitle_ = title;
    for (auto& [form, window] : windows_)
        if (form->Caption().empty()) window->setWindowTitle(QString::fromStdString(title));
}

void QtHost::SetDesktopIdentity(const std::string& desktopId,
                                const std::vector<gfx::Bitmap>& icons) {
    // Wayland compositors find the entry, and with it the icon, by this name;
    // X11 taskbars read the icon the windows carry.
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    QIcon icon;
    for (const gfx::Bitmap& bm : icons) {
        if (bm.IsEmpty()) continue;
        // Bytes B, G, R, A in memory are Qt's ARGB32 on a little-endian machine.
        const QImage image =
            bm.Format() == gfx::PixelFormat::Bgra32
                ? QImage(bm.Data(), bm.Width(), bm.Height(), bm.Stride(), QImage::Format_ARGB32)
                : QImage(bm.Data(), bm.Width(), bm.Height(), bm.Stride(), QImage::Format_BGR888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

gfx::Rect QtHost::WorkArea(gfx::Rect near) {
    const QPoint centre(near.left + near.Width() / 2, near.top + near.Height() / 2);
    QScreen* best = QGuiApplication::screenAt(centre);
    if (!best) {
        // Off every screen: the one whose area is closest.
        long long bestDistance = -1;
        for (QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const long long dx = std::max({g.left() - centre.x(), 0, centre.x() - g.right()});
            const long long dy = std::max({g.top() - centre.y(), 0, centre.y() - g.bottom()});
            const long long d = dx * dx + dy * dy;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = s;
            }
        }
    }
    if (!best) best = QGuiApplication::primaryScreen();
    if (!best) return {0, 0, 1024, 768};
    return FromQ(best->availableGeometry());
}

void QtHost::SetWindowCursor(ui::Form& form, ui::Cursor cursor) {
    if (FormWindow* w = WindowOf(form)) w->SetFormCursor(cursor);
}

gfx::Point QtHost::PointerPos() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void QtHost::WarpPointer(gfx::Point screen) {
    QCursor::setPos(screen.x, screen.y);
}

void QtHost::ShowToolTip(gfx::Point screen, const std::string& text) {
    QToolTip::showText(QPoint(screen.x, screen.y), QString::fromStdString(text));
}

void QtHost::HideToolTip() {
    QToolTip::hideText();
}

namespace {

QWidget* DialogParent() {
    return QApplication::activeWindow();
}

} // namespace

ui::MessageResult QtHost::ShowMessageBox(const ui::MessageBoxRequest& request) {
    const ui::MessageResult result = RunMessageBox(request, DialogParent());
    ModalClosed();
    return result;
}

std::optional<ui::FileDialogAnswer> QtHost::ShowFileDialog(const ui::FileDialogRequest& r) {
    auto answer = RunFileDialog(r, DialogParent());
    ModalClosed();
    return answer;
}

std::optional<ui::ColorDialogAnswer> QtHost::ShowColorDialog(const ui::ColorDialogRequest& r) {
    auto answer = RunColorDialog(r, DialogParent());
    ModalClosed();
    return answer;
}

std::string QtHost::DocumentsFolder() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A fresh account may lack it, and what the programs keep there would be lost.
    if (!path.isEmpty()) QDir().mkpath(path);
    return path.toStdString();
}

} // namespace host_qt
