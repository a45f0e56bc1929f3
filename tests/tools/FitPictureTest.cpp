/*
 * Runs the FIT_PICTURE program as a child process on BMP pictures made here and judges it by its
 * exit code and by the file it leaves. One test goes through extreme and ordinary sizes and checks
 * that a refusal leaves no output. The other compares what is written over existing files, byte
 * for byte, with a fresh output. Both work in fixed folders below the temporary folder, so
 * leftovers there must be removed before they can pass for output.
 */
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives the exit code, or -1 when the shell did not exit normally. The paths are put in single
// quotes, so they must not contain one themselves.
int FitPicture(const std::string& in, const std::string& out) {
    const std::string command =
        std::string(FIT_PICTURE) + " '" + in + "' '" + out + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FitPicture, APictureThatFitsToNoPixelIsRefusedNotWrittenEmpty) {
    const fs::path dir = fs::temp_directory_path() / "fit-picture";
    fs::create_directories(dir);
    struct Case {
        int width, height;
        bool written;
    };
    for (const Case c :
         {Case{1, 2048, false}, Case{2048, 1, false}, Case{4, 2048, true}, Case{40, 30, true}}) {
        const auto in = (dir / "in.bmp").string();
        const auto out = (dir / "out.bmp").string();
        // The cases share one output name; a file left by an earlier case or run would make the
        // check for a refused picture fail.
        fs::remove(out);
        ASSERT_TRUE(base::WriteFileAtomically(
            in, codecs::WriteBmp24(gfx::Bitmap(c.width, c.height, gfx::PixelFormat::Bgr24,
                                               gfx::Color(10, 20, 30)))));
        EXPECT_EQ(FitPicture(in, out), c.written ? 0 : 1) << c.width << " x " << c.height;
        EXPECT_EQ(fs::exists(out), c.written) << c.width << " x " << c.height;
        if (!c.written) continue;
        const auto back = base::ReadFile(out);
        ASSERT_TRUE(back);
        const auto bmp = codecs::ReadBmp(*back);
        ASSERT_TRUE(bmp);
        EXPECT_GE(bmp->bitmap.Width(), 1);
        EXPECT_GE(bmp->bitmap.Height(), 1);
    }
}

// An existing output is replaced: longer or shorter, it ends up holding the
// same bytes as one written new; a device gets the picture written into it.
TEST(FitPicture, AnExistingOutputEndsUpAsANewOneWould) {
    const fs::path dir = fs::temp_directory_path() / "fit-picture-over";
    fs::create_directories(dir);
    const auto in = (dir / "in.bmp").string();
    ASSERT_TRUE(base::WriteFileAtomically(
        in, codecs::WriteBmp24(
                gfx::Bitmap(900, 700, gfx::PixelFormat::Bgr24, gfx::Color(10, 20, 30)))));
    const auto fresh = (dir / "fresh.bmp").string();
    fs::remove(fresh);
    ASSERT_EQ(FitPicture(in, fresh), 0);
    const auto want = base::ReadFile(fresh);
    ASSERT_TRUE(want);
    // Empty, shorter and longer than the result. With three times the length, old 0xAB bytes would
    // remain behind the picture if the file were not cut.
    for (const std::size_t before : {std::size_t{0}, std::size_t{10}, want->size() * 3}) {
        const auto out = (dir / "out.bmp").string();
        ASSERT_TRUE(base::WriteFileAtomically(out, std::vector<std::uint8_t>(before, 0xAB)));
        ASSERT_EQ(FitPicture(in, out), 0);
        EXPECT_EQ(base::ReadFile(out).value(), *want) << before;
    }
    EXPECT_EQ(FitPicture(in, "/dev/null"), 0);
    fs::remove_all(dir);
}

} // namespace
