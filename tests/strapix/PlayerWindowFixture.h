#pragma once

#include "resources/Resources.h"
#include "resources/strapix/StrapixArt.h"
#include "strapix/Program.h"
#include "strapix/TForm1.h"
#include "strapix/TForm2.h"
#include "strapix/TForm3.h"
#include "tests/strapix/PuzzleFixture.h"
#include "tests/support/HeadlessWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace strapix::testing {

// The real program on the headless host: the three windows as start-up makes
// them, driven with the mouse at form coordinates.
class PlayerWindow : public test_support::HeadlessWindow {
  protected:
    void StartProgram(gfx::Rect workArea = {0, 0, 1280, 994}) {
        host.SetWorkArea(workArea);
        windows = Start();
        f1 = windows.form1;
        f2 = windows.form2;
    }
    void SetUp() override { StartProgram(); }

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
        HeadlessWindow::SavePng(form, kScratch, name);
    }

    Fenster windows;
    TForm1* f1 = nullptr;
    TForm2* f2 = nullptr;
};

} // namespace strapix::testing
