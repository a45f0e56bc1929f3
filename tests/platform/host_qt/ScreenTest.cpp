// The Qt host among real windows: runs under xvfb-run with Qt's xcb plugin
// and looks at what the X server shows, through screenshots taken by another
// program while ours is busy.
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/host_qt/QtHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using gfx::Color;

constexpr Color kBackground = Color::FromRgb(0x3060A0);
constexpr Color kWait = Color::FromRgb(0xE3EDD1);

// A window over the middle of the 1280 x 1024 screen, with a panel that a
// handler shows while it works ("Moment bitte !").
class BusyForm : public ui::Form {
  public:
    explicit BusyForm(const std::string& caption) {
        SetBounds(320, 272, 640, 480);
        SetColor(kBackground);
        SetCaption(caption);
        panel = Make<ui::Panel>();
        panel->SetBounds(245, 225, 149, 29);
        panel->SetColor(kWait);
        panel->Hide();
    }
    ui::Panel* panel;
};

// What another program sees of the screen now.
gfx::Bitmap Screenshot() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "qt-screen-shot.bmp").string();
    const std::string command =
        "import -window root -depth 8 -type TrueColor BMP3:'" + path + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    auto bytes = base::ReadFile(path);
    if (!bytes.ok()) return {};
    auto bmp = codecs::ReadBmp(*bytes);
    return bmp.ok() ? std::move(bmp->bitmap) : gfx::Bitmap();
}

std::uint32_t At(const gfx::Bitmap& shot, gfx::Point screen) {
    if (shot.IsEmpty()) return 0xFFFFFFFF;
    return shot.Pixel(screen.x, screen.y).Rgb();
}

QWidget* WindowTitled(const std::string& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle().toStdString() == title) return w;
    return nullptr;
}

// Pumps until `done` or two seconds passed.
bool PumpUntil(const std::function<bool()>& done) {
    const std::int64_t start = ui::App().Now();
    while (!done()) {
        if (ui::App().Now() - start > 2000) return false;
        ui::App().ProcessMessages();
    }
    return true;
}

class QtScreen : public ::testing::Test {
  protected:
    QtScreen() : host(argc, argv) {}

    // The form shown and on screen, as the window system draws it.
    BusyForm* ShowForm(const std::string& caption) {
        auto* form = ui::App().CreateForm<BusyForm>(caption);
        form->Show();
        const gfx::Point probe{form->Left() + 10, form->Top() + 10};
        EXPECT_TRUE(PumpUntil([&] { return At(Screenshot(), probe) == kBackground.Rgb(); }))
            << "the window never showed";
        return form;
    }

    int argc = 1;
    char name[16] = "qt_screen_test";
    char* argv[2] = {name, nullptr};
    host_qt::QtHost host;
};

TEST_F(QtScreen, UpdateInAHandlerIsOnScreenBeforeTheHandlerGoesOn) {
    BusyForm* form = ShowForm("Bild");
    // The handler shows its panel and starts a long load: no event is
    // handled before the screenshot.
    form->panel->Show();
    form->Update();
    const gfx::Point panel = form->panel->ClientToScreen({70, 14});
    EXPECT_EQ(At(Screenshot(), panel), kWait.Rgb());
}

TEST_F(QtScreen, AClosedMessageBoxLeavesNothingOverTheWindow) {
    BusyForm* form = ShowForm("Bild");
    QRect box;
    QTimer::singleShot(300, [&box] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        box = modal->geometry();
        modal->close();
    });
    ui::App().MessageBox("Fehler beim Laden", "FEHLER", ui::MessageIcon::Error);
    ASSERT_FALSE(box.isEmpty());
    // Back in the handler, which repaints and goes on with its work.
    form->Repaint();
    const gfx::Bitmap shot = Screenshot();
    EXPECT_EQ(At(shot, {box.center().x(), box.center().y()}), kBackground.Rgb());
    EXPECT_EQ(At(shot, {box.left() + 2, box.top() + 2}), kBackground.Rgb());
}

TEST_F(QtScreen, RestoringOneMinimisedWindowBringsBackTheOthers) {
    BusyForm* main = ShowForm("Haupt");
    auto* side = ui::App().CreateForm<BusyForm>("Neben");
    side->SetLeft(20);
    side->Show();
    const std::int64_t start = ui::App().Now();
    PumpUntil([&] { return ui::App().Now() - start > 200; });
    (void)main;
    QWidget* mainWindow = WindowTitled("Haupt");
    QWidget* sideWindow = WindowTitled("Neben");
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_NE(sideWindow, nullptr);

    ui::App().Minimize();
    EXPECT_TRUE(mainWindow->isMinimized());
    EXPECT_TRUE(sideWindow->isMinimized());
    // The taskbar restores the window whose button was pressed.
    mainWindow->showNormal();
    ui::App().ProcessMessages();
    EXPECT_FALSE(sideWindow->isMinimized());
}

// The window system's record of a window, as `xprop` prints it.
std::string Properties(const QWidget* w) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "qt-screen-props.txt").string();
    const std::string command =
        "xprop -id " + std::to_string(w->winId()) + " > '" + path + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return {};
    auto bytes = base::ReadFile(path);
    return bytes.ok() ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST_F(QtScreen, ASecondaryWindowBelongsToItsMainWindowAndHasNoTaskbarButton) {
    BusyForm* main = ShowForm("Haupt");
    auto* side = ui::App().CreateForm<BusyForm>("Neben");
    side->SetWindowOwner(main);
    side->SetLeft(20);
    side->Show();
    ui::App().ProcessMessages();
    QWidget* mainWindow = WindowTitled("Haupt");
    QWidget* sideWindow = WindowTitled("Neben");
    ASSERT_NE(sideWindow, nullptr);
    EXPECT_TRUE(sideWindow->isVisible());
    // Kept above the main window and left out of the taskbar, as a tool window.
    char owner[32];
    std::snprintf(owner, sizeof owner, "window id # 0x%llx",
                  static_cast<unsigned long long>(mainWindow->winId()));
    const std::string props = Properties(sideWindow);
    EXPECT_NE(props.find(std::string("WM_TRANSIENT_FOR(WINDOW): ") + owner), std::string::npos)
        << props;
    EXPECT_NE(props.find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos) << props;
    const std::string mainProps = Properties(mainWindow);
    EXPECT_EQ(mainProps.find("WM_TRANSIENT_FOR"), std::string::npos);
    EXPECT_EQ(mainProps.find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos);

    // Back to a window of its own.
    side->SetWindowOwner(nullptr);
    EXPECT_TRUE(sideWindow->isVisible());
    EXPECT_EQ(Properties(sideWindow).find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos);
}

} // namespace
