#pragma once

#include "cellix/Program.h"
#include "cellix/TForm1.h"
#include "tests/cellix/Puzzle.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/ScratchFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace cellix::testing {

// The real program on the headless host, driven with the mouse at window
// coordinates and the virtual clock.
class PlayerWindow : public test_support::HeadlessWindow {
  protected:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(TempDir(), ignored);
    }
    void SetUp() override {
        f = Start();
        f->Show();
        host.Render(*f);
    }

    void Load(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f->Laden);
    }
    void Load(const honeycomb::CelxDocument& d, const std::string& name = "puzzle.celx") {
        Load(WritePuzzle(name, d));
    }

    gfx::Rect Board() const { return f->Bild->BoundsRect(); }
    int s() const { return f->Spiel().Mass().s; }
    // The field's square in window coordinates.
    gfx::Point Field(int feld) const { return Board().TopLeft() + f->Spiel().Quadrat(feld); }
    // The first slot holding a cell, -1 if none.
    int FullSlot() const {
        for (int i = 0; i < 3; ++i)
            if (f->Schieber[i]->Visible()) return i;
        return -1;
    }

    // Picks `img` up at its centre and lets go once its top-left lies at
    // `topLeft` (as far as the pointer may go).
    void Drag(const ui::Image& img, gfx::Point topLeft, int lift = 2) {
        const gfx::Point grab{img.Left() + img.Width() / 2, img.Top() + img.Height() / 2};
        const gfx::Point off = grab - img.BoundsRect().TopLeft();
        host.MouseMove(*f, grab.x, grab.y);
        host.MouseDown(*f, grab.x, grab.y);
        const gfx::Point to = topLeft + off - gfx::Point{lift, lift};
        host.MouseMove(*f, to.x, to.y);
        host.MouseUp(*f, to.x, to.y);
    }
    void DragSlotTo(int slot, gfx::Point topLeft) { Drag(*f->Schieber[slot], topLeft); }
    // Drops the cell of `slot` on field `feld`.
    void DropOn(int slot, int feld) { DragSlotTo(slot, Field(feld)); }
    // Drops the cell of `slot` on its own field.
    void DropHome(int slot) { DropOn(slot, f->schieberTeil(slot) - 1); }
    // Lays every remaining cell where it belongs.
    void SolveRest() {
        for (int slot = FullSlot(); slot >= 0 && f->spielLaeuft(); slot = FullSlot())
            DropHome(slot);
    }

    std::uint32_t PixelAt(int x, int y) { return host.Render(*f).Pixel(x, y).Rgb(); }

    // For a person to look at: kept in the shared folder.
    static std::string PicturePath(const std::string& name) {
        return test_support::ScratchPath("cellix-tests", name);
    }
    void SavePng(const std::string& name) { HeadlessWindow::SavePng(*f, "cellix-tests", name); }

    TForm1* f = nullptr;
};

} // namespace cellix::testing
