#pragma once

#include "bar_puzzle/RandomSource.h"
#include "platform/codecs/Png.h"
#include "platform/host_test/TestHost.h"
#include "strapix_builder/Program.h"
#include "strapix_builder/TForm1.h"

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
    void Reseed() override {}
    int Uniform4() override { return values_[next_++ % values_.size()]; }

  private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

inline std::filesystem::path ScratchDir() {
    const auto dir = std::filesystem::temp_directory_path() / "strapix-builder-tests";
    std::filesystem::create_directories(dir);
    return dir;
}

// A picture with something to look at: diagonal colour ramps and a
// chequered band, so scaling, tinting and cutting all show.
inline gfx::Bitmap TestPicture(int w, int h) {
    gfx::Bitmap bm(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool check = ((x / 25) + (y / 25)) % 2 == 0;
            bm.SetPixel(x, y,
                        gfx::Color(static_cast<std::uint8_t>(40 + 180 * x / w),
                                   static_cast<std::uint8_t>(check ? 200 : 90),
                                   static_cast<std::uint8_t>(40 + 180 * y / h)));
        }
    return bm;
}

inline std::string WritePicture(const std::string& name, const gfx::Bitmap& bm) {
    const std::string path = (ScratchDir() / name).string();
    EXPECT_TRUE(codecs::WritePng(bm, path).ok());
    return path;
}

// The real window on the headless host, as start-up makes it.
class BuilderWindow : public ::testing::Test {
  protected:
    void StartProgram(gfx::Rect workArea = {0, 0, 1280, 994}) {
        host.SetWorkArea(workArea);
        f = Start();
        f->Show();
        f->SetRandom(std::make_unique<ScriptedRandom>(std::vector<int>{0, 3, 1, 2}));
        host.Render(*f);
    }
    void SetUp() override { StartProgram(); }

    static gfx::Point Centre(const ui::Control& c) {
        const gfx::Rect r = c.FormRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Click(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.Click(*f, p.x, p.y);
    }
    void Load(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f->Laden);
    }
    void Load(int w, int h) { Load(WritePicture("bild.png", TestPicture(w, h))); }

    // Form coordinates of a point of the picture.
    gfx::Point OnBild(int x, int y) const { return f->Bild->ClientToForm({x, y}); }
    void PressBild(int x, int y, ui::MouseButton b = ui::MouseButton::Left) {
        const gfx::Point p = OnBild(x, y);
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

    void SavePng(const std::string& name) {
        ASSERT_TRUE(host.RenderPng(*f, (ScratchDir() / name).string()).ok());
    }

    host_test::TestHost host;
    TForm1* f = nullptr;
};

} // namespace strapix_builder::testing
