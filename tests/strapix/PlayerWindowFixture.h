#pragma once

#include "platform/host_test/TestHost.h"
#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/Program.h"
#include "strapix/TForm1.h"
#include "strapix/TForm2.h"
#include "strapix/TForm3.h"
#include "tests/strapix/PuzzleFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace strapix::testing {

// The real program on the headless host: the three windows as start-up makes
// them, driven with the mouse at form coordinates.
class PlayerWindow : public ::testing::Test {
  protected:
    void StartProgram(gfx::Rect workArea = {0, 0, 1280, 994}) {
        host.SetWorkArea(workArea);
        windows = Start();
        f1 = windows.form1;
        f2 = windows.form2;
    }
    void SetUp() override { StartProgram(); }

    static gfx::Point Centre(const ui::Control& c) {
        const gfx::Rect r = c.FormRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Click(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.Click(*c.ParentForm(), p.x, p.y);
    }
    void Press(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.MouseMove(*c.ParentForm(), p.x, p.y);
        host.MouseDown(*c.ParentForm(), p.x, p.y);
    }
    void Release(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.MouseUp(*c.ParentForm(), p.x, p.y);
    }

    void Load(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f1->Laden);
    }
    void Load(const bar_puzzle::Document& doc, const std::string& name = "puzzle.stpx") {
        Load(WritePuzzle(name, doc));
    }

    gfx::Rect Board() const { return f1->schild->BoundsRect(); }
    gfx::Rect Bar() const { return f1->Panel1->BoundsRect(); }

    // Picks the bar up 5 pixels inside its top-left corner, moves it so that
    // its top-left lands at `topLeft` (form coordinates) and lets go with
    // `release`.
    void DragBarTo(gfx::Point topLeft, ui::MouseButton release = ui::MouseButton::Left) {
        const gfx::Point grab{Bar().left + 5, Bar().top + 5};
        host.MouseMove(*f1, grab.x, grab.y);
        host.MouseDown(*f1, grab.x, grab.y);
        host.MouseMove(*f1, topLeft.x + 5, topLeft.y + 5);
        host.MouseUp(*f1, topLeft.x + 5, topLeft.y + 5, release);
    }
    // Drops the current bar onto cell (column, row).
    void DropOnCell(int column, int row) {
        const int m = f1->Mass();
        DragBarTo({Board().left + column * m, Board().top + row * m});
    }
    // Drops the current bar where it belongs.
    void DropHome() {
        const auto& s = f1->Spiel().CurrentStein();
        DropOnCell(s.X, s.Y);
    }

    void SavePng(ui::Form& form, const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "strapix-tests";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(host.RenderPng(form, (dir / name).string()).ok());
    }

    host_test::TestHost host;
    Windows windows;
    TForm1* f1 = nullptr;
    TForm2* f2 = nullptr;
};

} // namespace strapix::testing
