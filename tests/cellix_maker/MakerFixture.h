#pragma once

#include "cellix_maker/Program.h"
#include "cellix_maker/TForm1.h"
#include "platform/codecs/Png.h"
#include "tests/support/MakerWindow.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace cellix_maker::testing {

// The folder of the tests' pictures and puzzle files.
inline constexpr const char* kScratch = "cellix-maker-tests";

inline std::filesystem::path ScratchDir() {
    return test_support::ScratchDir(kScratch);
}

using test_support::TestPicture;

inline std::string WritePicture(const std::string& name, const gfx::Bitmap& bm) {
    return test_support::WritePicture(kScratch, name, bm);
}

// The real window on the headless host, as start-up makes it.
class MakerWindow : public test_support::MakerWindow<TForm1> {
  protected:
    MakerWindow() : test_support::MakerWindow<TForm1>(Start, kScratch) {}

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
};

} // namespace cellix_maker::testing
