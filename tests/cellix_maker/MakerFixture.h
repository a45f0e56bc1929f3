#pragma once

#include "cellix_maker/Program.h"
#include "cellix_maker/TForm1.h"
#include "platform/codecs/Png.h"
#include "platform/host_test/TestHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace cellix_maker::testing {

inline std::filesystem::path ScratchDir() {
    const auto dir = std::filesystem::temp_directory_path() / "cellix-maker-tests";
    std::filesystem::create_directories(dir);
    return dir;
}

// Colour ramps and a chequered band, so fitting, tinting and cutting show.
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
class MakerWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        f = Start();
        f->Show();
        host.Render(*f);
    }

    static gfx::Point Centre(const ui::Control& c) {
        const gfx::Rect r = c.FormRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Click(const ui::Control& c) {
        const gfx::Point p = Centre(c);
        host.Click(*f, p.x, p.y);
    }
    // A press on a picture button, as the arrow buttons act on.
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

    std::string Status() const { return f->Label2->Caption(); }
    // The status while the message box after the next file dialog is open.
    void StatusDuringMessageBox(std::string& out) {
        host.DuringNextDialog(
            [this, &out] { host.DuringNextDialog([this, &out] { out = Status(); }); });
    }
    int CheckedBox() const {
        int n = -1;
        for (int i = 0; i < 4; ++i)
            if (f->Klassenboxen()[i]->Checked()) {
                EXPECT_EQ(n, -1) << "two boxes ticked";
                n = i;
            }
        return n;
    }
    // A pixel of the preview as the window shows it.
    gfx::Color OnBild(int x, int y) {
        const gfx::Point p = f->bild->ClientToForm({x, y});
        return host.Render(*f).Pixel(p.x, p.y);
    }
    void SavePng(const std::string& name) {
        ASSERT_TRUE(host.RenderPng(*f, (ScratchDir() / name).string()).ok());
    }

    host_test::TestHost host;
    TForm1* f = nullptr;
};

} // namespace cellix_maker::testing
