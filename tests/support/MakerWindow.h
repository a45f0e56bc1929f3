#pragma once

#include "tests/support/HeadlessWindow.h"
#include "tests/support/TestPicture.h"

#include <string>

namespace test_support {

// A maker's real window on the headless host, as start-up makes it: its
// picture button `Laden`, status `Label2` and preview `bild`.
template <class Form> class MakerWindow : public HeadlessWindow {
  protected:
    MakerWindow(Form* (*start)(), const char* scratch) : start_(start), scratch_(scratch) {}

    void SetUp() override {
        f = start_();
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
    void Load(int w, int h) { Load(WritePicture(scratch_, "bild.png", TestPicture(w, h))); }

    std::string Status() const { return f->Label2->Caption(); }
    // A pixel of the preview as the window shows it.
    gfx::Color OnBild(int x, int y) {
        const gfx::Point p = f->bild->ClientToForm({x, y});
        return host.Render(*f).Pixel(p.x, p.y);
    }
    void SavePng(const std::string& name) { HeadlessWindow::SavePng(*f, scratch_, name); }

    Form* f = nullptr;

  private:
    Form* (*start_)();
    const char* scratch_;
};

} // namespace test_support
