#pragma once

#include "platform/codecs/Png.h"
#include "tests/support/MakerWindow.h"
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
class MakerWindow : public test_support::MakerWindow<TForm1> {
  protected:
    MakerWindow() : test_support::MakerWindow<TForm1>(Start, kScratch) {}

    void Save(const std::string& path) {
        host.AnswerFileDialog(path);
        Click(*f->speich);
    }
};

} // namespace tilbo_maker::testing
