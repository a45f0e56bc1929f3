/*
 * Runs the real builder window on a headless host and lets tests work it with mouse events and
 * prepared dialog answers. StartProgram must come first, since it sets the window pointer the
 * other helpers use. It also swaps in scripted random numbers, so generated layouts are
 * predictable. Mouse helpers take picture coordinates and convert them to form coordinates, while
 * Screen reads pixels from a fresh rendering.
 */
#pragma once

#include "bar_puzzle/RandomSource.h"
#include "platform/codecs/Png.h"
#include "strapix_builder/Program.h"
#include "strapix_builder/TForm1.h"
#include "tests/support/HeadlessWindow.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace strapix_builder::testing {

// Bar lengths from a script, in a cycle.
class ScriptedRandom : public bar_puzzle::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    // Does nothing, so a reseed by the program cannot disturb the place in the script.
    void Reseed() override {}
    // The script must not be empty, because its size is the divisor. With 0, 3, 1, 2 the fifth
    // call gives 0 again.
    int Uniform4() override { return values_[next_++ % values_.size()]; }

  private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

// The folder of the tests' pictures and puzzle files.
inline constexpr const char* kScratch = "strapix-builder-tests";

inline std::filesystem::path ScratchDir() {
    return test_support::ScratchDir(kScratch);
}

using test_support::TestPicture;

inline std::string WritePicture(const std::string& name, const gfx::Bitmap& bm) {
    return test_support::WritePicture(kScratch, name, bm);
}

// The real window on the headless host, as start-up makes it.
class BuilderWindow : public test_support::HeadlessWindow {
  protected:
    void StartProgram(gfx::Rect workArea = {0, 0, 1280, 994}) {
        host.SetWorkArea(workArea);
        f = Start();
        f->Show();
        // Replaces the program's own random source before any layout is generated.
        f->SetRandom(std::make_unique<ScriptedRandom>(std::vector<int>{0, 3, 1, 2}));
        host.Render(*f);
    }
    void SetUp() override { StartProgram(); }

    void Load(const std::string& path) {
        // The answer has to be queued before the click that opens the dialog.
        host.AnswerFileDialog(path);
        Click(*f->Laden);
    }
    // Writes over the same file each time.
    void Load(int w, int h) { Load(WritePicture("bild.png", TestPicture(w, h))); }

    // Form coordinates of a point of the picture.
    gfx::Point OnBild(int x, int y) const { return f->Bild->ClientToForm({x, y}); }
    void PressBild(int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        const gfx::Point p = OnBild(x, y);
        // Moves the pointer first, as a real mouse would before pressing.
        host.MouseMove(*f, p.x, p.y);
        host.MouseDown(*f, p.x, p.y, b);
    }
    void MoveBild(int x, int y, ui::ShiftState held = ui::ShiftState::kLeft) {
        const gfx::Point p = OnBild(x, y);
        host.MouseMove(*f, p.x, p.y, held);
    }
    void ReleaseBild(int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        const gfx::Point p = OnBild(x, y);
        host.MouseUp(*f, p.x, p.y, b);
    }
    void ClickBild(int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        PressBild(x, y, b);
        ReleaseBild(x, y, b);
    }

    std::string Status() const { return f->status->Caption(); }
    gfx::Color Screen(int x, int y) { return host.Render(*f).Pixel(x, y); }

    void SavePng(const std::string& name) { HeadlessWindow::SavePng(*f, kScratch, name); }

    TForm1* f = nullptr;
};

} // namespace strapix_builder::testing
