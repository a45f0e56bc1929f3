/*
 * Drives the demo form through a test host whose clock moves only on request, and checks its
 * pixels, timer, clicks, cursor and hint. The fixture creates and shows the form, which makes it
 * the main form, so closing it ends the program. Positions are form coordinates, mostly the probe
 * points declared with the form.
 */
#include "DemoForm.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using ui_demo::DemoForm;

class Demo : public ::testing::Test {
  protected:
    Demo() {
        form = ui::App().CreateForm<DemoForm>();
        form->Show();
    }
    host_test::TestHost host;
    DemoForm* form = nullptr;
};

TEST_F(Demo, ShowsEachAreaInItsColour) {
    const gfx::Bitmap shot = host.Render(*form);
    ASSERT_EQ(shot.Width(), DemoForm::kWidth);
    ASSERT_EQ(shot.Height(), DemoForm::kHeight);
    EXPECT_EQ(shot.Pixel(DemoForm::kMarkAt.x, DemoForm::kMarkAt.y), DemoForm::kMark);
    // The keyed corner lets the form's background through, not the key colour.
    EXPECT_EQ(shot.Pixel(DemoForm::kKeyAt.x, DemoForm::kKeyAt.y), DemoForm::kBackground);
    EXPECT_EQ(shot.Pixel(DemoForm::kPanelAt.x, DemoForm::kPanelAt.y), DemoForm::kPanel);
    EXPECT_EQ(shot.Pixel(5, 230), DemoForm::kBackground);
    EXPECT_TRUE(host.IsShown(*form));
    const auto png = std::filesystem::temp_directory_path() / "ui_demo_form.png";
    ASSERT_TRUE(host.RenderPng(*form, png.string()).ok());
    EXPECT_GT(std::filesystem::file_size(png), 100u);
    std::filesystem::remove(png);
}

TEST_F(Demo, CounterTicksWithTheVirtualClock) {
    // The interval is 1000, so ticks fall at 1000, 2000 and 3000; the half second left over adds
    // none.
    host.Advance(3500);
    EXPECT_EQ(form->ticks, 3);
    EXPECT_EQ(form->counter->Caption(), "3");
}

TEST_F(Demo, TitleMovesWindowCloseBoxEndsTheProgram) {
    host.MouseDown(*form, 20, 12);
    EXPECT_EQ(host.SystemMoves(), 1);
    host.MouseUp(*form, 20, 12);
    EXPECT_FALSE(ui::App().Terminated());
    host.Click(*form, DemoForm::kCloseAt.x, DemoForm::kCloseAt.y);
    EXPECT_TRUE(ui::App().Terminated());
    EXPECT_TRUE(form->IsClosing());
}

TEST_F(Demo, RunEndsWhenTheMainFormCloses) {
    // Scheduled before Run, since Run blocks until the form closes. The clock stops at 2500, after
    // the ticks at 1000 and 2000.
    host.At(2500, [&] { host.Click(*form, DemoForm::kCloseAt.x, DemoForm::kCloseAt.y); });
    EXPECT_EQ(ui::App().Run(), 0);
    EXPECT_EQ(host.Now(), 2500);
    EXPECT_EQ(form->ticks, 2);
}

TEST_F(Demo, PictureCursorAndPanelHint) {
    host.MouseMove(*form, DemoForm::kMarkAt.x, DemoForm::kMarkAt.y);
    EXPECT_EQ(host.CursorOf(*form), ui::Cursor::HandPoint);
    // The label starts at (160, 50): panel (150, 40) plus its own (10, 10).
    host.MouseMove(*form, 165, 55); // on "Hallo"
    host.Advance(500);
    EXPECT_EQ(host.ToolTip(), "Ein Gruß");
}

// Uses no fixture, because each run needs a fresh host with its clock at the start, gone before
// the next one is made. The 2200 ms take in two ticks and the hint delay.
TEST(DemoAlone, SameInputSamePixels) {
    auto run = [] {
        host_test::TestHost h;
        auto* f = ui::App().CreateForm<DemoForm>();
        f->Show();
        h.MouseMove(*f, 165, 55);
        h.Advance(2200);
        return h.Render(*f);
    };
    const gfx::Bitmap first = run();
    EXPECT_EQ(run(), first);
    // Two empty bitmaps would also compare equal, so this keeps the test from passing on nothing.
    EXPECT_FALSE(first.IsEmpty());
}

} // namespace
