#include "DemoForm.h"

#include "platform/host_qt/QtDialogs.h"
#include "platform/host_qt/QtHost.h"
#include "platform/host_qt/QtKeys.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(QtNameFilters, CaseFreeGlobsWithDescriptions) {
    const QStringList f = host_qt::NameFilters("Bilder (alt)|*.bmp;*tiff|Alle|*.*");
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].toStdString(), "Bilder [alt] (*.[bB][mM][pP] *[tT][iI][fF][fF])");
    EXPECT_EQ(f[1].toStdString(), "Alle (*)");
}

TEST(QtKeys, LettersDigitsAndNamedKeys) {
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_A), 'A');
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_7), '7');
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_Escape), ui::kKeyEscape);
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_Enter), ui::kKeyReturn);
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_F3), ui::kKeyF1 + 2);
    EXPECT_EQ(host_qt::KeyCode(Qt::Key_VolumeUp), 0);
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
    for (int i = 0; i < 20; ++i) ui::App().ProcessMessages();

    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "UI Demo") window = w;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(ui_demo::DemoForm::kWidth, ui_demo::DemoForm::kHeight));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    const QImage shot = window->grab().toImage();
    auto at = [&](gfx::Point p) { return shot.pixelColor(p.x, p.y).rgb() & 0xFFFFFF; };
    EXPECT_EQ(at(ui_demo::DemoForm::kMarkAt), ui_demo::DemoForm::kMark.Rgb());
    EXPECT_EQ(at(ui_demo::DemoForm::kPanelAt), ui_demo::DemoForm::kPanel.Rgb());
    EXPECT_EQ(at(ui_demo::DemoForm::kKeyAt), ui_demo::DemoForm::kBackground.Rgb());

    form->SetLeft(150);
    EXPECT_EQ(window->x(), 150);
    form->Hide();
    EXPECT_FALSE(window->isVisible());
    form->Close();
    EXPECT_TRUE(ui::App().Terminated());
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
    form->ticker->SetInterval(20);
    const std::int64_t start = ui::App().Now();
    while (form->ticks < 3 && ui::App().Now() - start < 5000) ui::App().ProcessMessages();
    EXPECT_EQ(form->ticks, 3);
    EXPECT_GE(ui::App().Now() - start, 60);
}

} // namespace
