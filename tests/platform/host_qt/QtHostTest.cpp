/*
 * Runs the Qt host with real windows and dialogs and checks what reaches the ui layer and what Qt
 * shows. Each test that needs a host builds its own, then drives it through ui::App(), either
 * pumping messages by hand or letting Run or a dialog call block. Because dialog calls block,
 * their checks are queued on a timer beforehand and run inside the dialog's own event loop. Two
 * helpers tested on their own, the name filters and the key mapping, need no host.
 */
#include "DemoForm.h"

#include "platform/codecs/Bmp.h"

#include "platform/host_qt/QtDialogs.h"
#include "platform/host_qt/QtHost.h"
#include "platform/host_qt/QtKeys.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(QtNameFilters, CaseFreeGlobsWithDescriptions) {
    // The input alternates descriptions and pattern lists. Qt takes the patterns from the
    // parentheses, so those in a description become square brackets, and *.* becomes * so that
    // names without a dot match too.
    const QStringList f = host_qt::NameFilters("Bilder (alt)|*.bmp;*tiff|Alle|*.*");
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].toStdString(), "Bilder [alt] (*.[bB][mM][pP] *[tT][iI][fF][fF])");
    EXPECT_EQ(f[1].toStdString(), "Alle (*)");
}

TEST(QtKeys, LettersDigitsAndNamedKeys) {
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_A), 'A');
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_7), '7');
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_Escape), ui::kKeyEscape);
    // Key_Enter is the keypad key in Qt; it must arrive as the same code as the main Return key.
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_Enter), ui::kKeyReturn);
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_F3), ui::kKeyF1 + 2);
    // A key with no counterpart gives 0.
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_VolumeUp), 0);
    // Modifier keys and mouse buttons end up in one set of flags.
    const ui::ShiftState s = host_qt::Shift(Qt::ShiftModifier, Qt::LeftButton);
    EXPECT_TRUE(s.Has(ui::ShiftState::kShift));
    EXPECT_TRUE(s.Has(ui::ShiftState::kLeft));
    EXPECT_FALSE(s.Has(ui::ShiftState::kCtrl));
}

// The window shows the back buffer pixel for pixel, colours in the right order.
TEST(QtHostWindow, BlitsTheBackBufferAndFollowsTheForm) {
    int argc = 1;
    char name[] = "qt_host_test";
    char* argv[] = {name, nullptr};
    host_qt::QtHost host(argc, argv);
    auto* form = ui::App().CreateForm<ui_demo::DemoForm>();
    form->Show();
    // Showing and painting are driven by events, so the loop is pumped before the window is looked
    // for.
    for (int i = 0; i < 20; ++i)
        ui::App().ProcessMessages();

    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "UI Demo") window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(ui_demo::DemoForm::kWidth, ui_demo::DemoForm::kHeight));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    const QImage shot = window->grab().toImage();
    // The mask drops the alpha byte, leaving 0xRRGGBB to compare with Rgb().
    auto at = [&](gfx::Point p) { return shot.pixelColor(p.x, p.y).rgb() & 0xFFFFFF; };
    EXPECT_EQ(at(ui_demo::DemoForm::kMarkAt), ui_demo::DemoForm::kMark.Rgb());
    EXPECT_EQ(at(ui_demo::DemoForm::kPanelAt), ui_demo::DemoForm::kPanel.Rgb());
    EXPECT_EQ(at(ui_demo::DemoForm::kKeyAt), ui_demo::DemoForm::kBackground.Rgb());

    form->SetLeft(150);
    // No messages are pumped in between: moving and hiding the form must reach the window at once.
    EXPECT_EQ(window->x(), 150);
    form->Hide();
    EXPECT_FALSE(window->isVisible());
    form->Close();
    EXPECT_TRUE(ui::App().Terminated());
}

// Quitting the event loop tells every form that the program is ending, so
// what the user would lose can be kept (logging out goes the same way).
TEST(QtHostSession, QuittingReachesTheFormsWhileTheyStillExist) {
    int argc = 1;
    char name[] = "qt_host_test";
    char* argv[] = {name, nullptr};
    host_qt::QtHost host(argc, argv);
    auto* form = ui::App().CreateForm<ui_demo::DemoForm>();
    int calls = 0;
    form->OnSessionEnd = [&] { ++calls; };
    // Run blocks until the program ends, so the close has to be queued before it starts.
    QTimer::singleShot(20, [form] { form->Close(); });
    ui::App().Run();
    // Exactly one call is wanted, so closing the form and leaving the loop must not each report
    // the end.
    EXPECT_EQ(calls, 1);
}

// Qt's own options are file names to our programs: nothing is taken out.
TEST(QtHostArguments, TheProgramSeesItsArgumentsAsGiven) {
    const std::vector<std::vector<std::string>> cases = {
        {"-reverse", "bild.pux"}, {"-name", "x.pux"}, {"-style", "-platform", "a b.stpx"}};
    for (const auto& given : cases) {
        std::vector<std::string> storage = {"tilbo"};
        storage.insert(storage.end(), given.begin(), given.end());
        std::vector<char*> argv;
        // The pointers refer into the strings of storage, which must not grow or change from here
        // on while the host lives.
        for (std::string& a : storage)
            argv.push_back(a.data());
        // The closing null is not counted in argc, which is taken from storage.
        argv.push_back(nullptr);
        int argc = static_cast<int>(storage.size());
        host_qt::QtHost host(argc, argv.data());
        // The program name is left out of Arguments().
        EXPECT_EQ(ui::App().Arguments(), given);
        EXPECT_EQ(argc, static_cast<int>(storage.size()));
        // Qt itself would take -reverse as a request for right-to-left layout, so this shows that
        // it never acted on it.
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
}

TEST(QtHostClock, SleepAndTimersUseTheOneClock) {
    int argc = 1;
    char name[] = "qt_host_test";
    char* argv[] = {name, nullptr};
    host_qt::QtHost host(argc, argv);
    const std::int64_t t0 = ui::App().Now();
    ui::App().Sleep(30);
    EXPECT_GE(ui::App().Now() - t0, 30);
    auto* form = ui::App().CreateForm<ui_demo::DemoForm>();
    // A stall on a loaded machine may let one pump fire a due tick twice;
    // what matters is that three ticks take three intervals of that clock.
    const std::int64_t start = ui::App().Now();
    form->ticker->SetInterval(20);
    // The limit of 5000 ends the loop if the ticker never fires, and the check below then fails
    // instead of hanging.
    while (form->ticks < 3 && ui::App().Now() - start < 5000)
        ui::App().ProcessMessages();
    EXPECT_GE(form->ticks, 3);
    // Three ticks at an interval of 20 may not be over before 60 has passed.
    EXPECT_GE(ui::App().Now() - start, 60);
}

TEST(QtHostFolders, MissingDocumentsFolderIsMade) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / "qt-host-home";
    // A folder left by an earlier run could already hold Documents, and the test would then prove
    // nothing.
    fs::remove_all(home);
    fs::create_directories(home);
    // Copied into strings, since the pointer from getenv may go stale once setenv changes the
    // variable.
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string oldConfig =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", home.c_str(), 1);
    // Qt looks for the user's folder settings under this path, so a real configuration could
    // otherwise point Documents elsewhere. Both variables are set before the host is built.
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    int argc = 1;
    char name[] = "qt_host_test";
    char* argv[] = {name, nullptr};
    {
        // The inner block ends the host before the environment is put back and the folder removed.
        host_qt::QtHost host(argc, argv);
        const std::string docs = ui::App().DocumentsFolder();
        EXPECT_EQ(docs, (home / "Documents").string());
        EXPECT_TRUE(fs::is_directory(docs));
    }
    setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    fs::remove_all(home);
}

} // namespace

namespace {

// Runs `inspect` on the modal dialog once it is open; `inspect` answers it.
void WhenDialogOpens(std::function<void(QWidget*)> inspect) {
    // Must be called before the blocking dialog call, whose event loop fires the timer. The lambda
    // keeps its own copy of inspect because this function has returned by then; whatever inspect
    // captures by reference must outlive the dialog.
    QTimer::singleShot(50, [inspect] {
        QWidget* modal = QApplication::activeModalWidget();
        // modal is null if no dialog came up in time, so each inspect checks its cast result
        // before using it.
        inspect(modal);
        // A failed check must not leave the test waiting on an open dialog.
        if (modal && modal->isVisible()) modal->close();
    });
}

// Gives each dialog test a live host. Members are built in the order declared, so argc, name and
// argv must stay above host: Qt needs them valid for as long as the application object exists.
class QtDialogs : public ::testing::Test {
  protected:
    QtDialogs() : host(argc, argv) {}
    int argc = 1;
    char name[16] = "qt_host_test";
    char* argv[2] = {name, nullptr};
    host_qt::QtHost host;
};

TEST_F(QtDialogs, OpenPictureDialogPreviewsTheHighlightedFileWithOurReaders) {
    const auto dir = std::filesystem::temp_directory_path() / "qt_preview_test";
    std::filesystem::create_directories(dir);
    const std::string bmp = (dir / "bild.BMP").string();
    gfx::Bitmap pic(400, 100, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0x2040C0));
    const auto bytes = codecs::WriteBmp24(pic);
    std::ofstream(bmp, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed ASSERT leaves only the lambda, and a dialog that never opened would also return no
    // file. The flag shows that the checks ran to their end.
    bool inspected = false;
    WhenDialogOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* pane = dialog->findChild<QLabel*>("preview");
        ASSERT_NE(pane, nullptr);
        // Sends the signal Qt emits when the user highlights a file.
        emit dialog->currentChanged(QString::fromStdString(bmp));
        // Decoded on a worker: the dialog goes on handling events meanwhile.
        QElapsedTimer waited;
        waited.start();
        while (pane->pixmap().isNull() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QPixmap shown = pane->pixmap();
        // The 400 x 100 picture is halved to 200 x 50.
        EXPECT_EQ(shown.width(), 200); // fitted, aspect kept
        EXPECT_EQ(shown.height(), 50);
        // The three channels differ, so swapped red and blue would show.
        EXPECT_EQ(shown.toImage().pixelColor(10, 10).rgb() & 0xFFFFFF, 0x2040C0u);
        emit dialog->currentChanged(QString::fromStdString((dir / "fehlt.png").string()));
        // Checked without handling events first, so the old preview must go as soon as the missing
        // file is highlighted.
        EXPECT_TRUE(pane->pixmap().isNull());
        // The request below sets no filters of its own.
        EXPECT_EQ(dialog->nameFilters().size(), 12);
        inspected = true;
        dialog->reject();
    });
    ui::FileDialogRequest r;
    r.kind = ui::FileDialogKind::OpenPicture;
    r.initialDir = dir.string();
    r.options = ui::kOptFileMustExist;
    EXPECT_FALSE(ui::App().ExecuteFileDialog(r).has_value());
    EXPECT_TRUE(inspected);
    std::filesystem::remove_all(dir);
}

TEST_F(QtDialogs, MessageBoxShowsTextCaptionAndIcon) {
    WhenDialogOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), "Fehler beim Laden");
        EXPECT_EQ(box->windowTitle().toStdString(), "FEHLER");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // The click closes the box and lets the blocked MessageBox call return Ok.
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ui::App().MessageBox("Fehler beim Laden", "FEHLER", ui::MessageIcon::Error),
              ui::MessageResult::Ok);
}

TEST_F(QtDialogs, ColourDialogPresetAndCustomSlots) {
    WhenDialogOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor().rgb() & 0xFFFFFF, 0xE3EDD1u);
        // Qt keeps custom colours outside any one dialog, so the slot is read through a static
        // call.
        EXPECT_EQ(QColorDialog::customColor(0).rgb() & 0xFFFFFF, 0x123456u);
        dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog->accept();
    });
    ui::ColorDialogRequest r;
    r.color = gfx::Color::FromRgb(0xE3EDD1);
    r.customColors = {gfx::Color::FromRgb(0x123456)};
    const auto answer = ui::App().ExecuteColorDialog(r);
    // An ASSERT, because the lines below read through the optional.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->color, gfx::Color::FromRgb(0x102030));
    ASSERT_FALSE(answer->customColors.empty());
    // Picking another colour must leave the custom slot as it was passed in.
    EXPECT_EQ(answer->customColors[0], gfx::Color::FromRgb(0x123456));
}

} // namespace
