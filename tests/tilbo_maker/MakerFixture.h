#pragma once

#include "platform/codecs/Png.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestPicture.h"
#include "tilbo_maker/Program.h"
#include "tilbo_maker/TForm1.h"

#include <gtest/gtest.h>

#include <string>

namespace tilbo_maker::testing {

// The folder of the tests' pictures and puzzle files.
inline constexpr const char* kScratch = "tilbo-maker-tests";

using test_support::TestPicture;

inline std::string WritePicture(const std::string& name, const gfx::Bitmap& bm) {
    return test_support::WritePicture(kScratch, name, bm);
}

inline std::string ScratchPath(const std::string& name) {
    return test_support::ScratchPath(kScratch, name);
}

// The real window on the headless host, as start-up makes it.
class MakerWindow : public test_support::HeadlessWindow {
  protected:
    void SetUp() override {
        f = Start();
        f->Show();
        host.Render(*f);
    }

    // A press on a picture button, as the size buttons act on.
    void Press(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.MouseMove(*f, p.x, p.y);
        host.MouseDown(*f, p.x, p.y);
        host.MouseUp(*f, p.x, p.y);
    }
    void Load(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f->Laden);
    }
    void Load(int w, int h) { Load(WritePicture("bild.png", TestPicture(w, h))); }
    void Save(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f->speich);
    }

    std::string Status() const { return f->Label2->Caption(); }
    // A pixel of the preview as the window shows it.
    gfx::Color OnBild(int x, int y) {
        const gfx::Point p = f->bild->ClientToForm({x, y});
        return host.Render(*f).Pixel(p.x, p.y);
    }
    void SavePng(const std::string& name) { HeadlessWindow::SavePng(*f, kScratch, name); }

    TForm1* f = nullptr;
};

} // namespace tilbo_maker::testing
