// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Geometry {
    int width = 0, height = 0, left = 0, top = 0;
};

// The line of `xwininfo -root -tree` for the window titled `title`.
std::optional<Geometry> FindWindow(const std::string& tree, const std::string& title) {
    const std::regex line(
        "\"" + title +
        "\":[^\\n]*?\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s+\\+(-?\\d+)\\+(-?\\d+)");
    std::smatch m;
    if (!std::regex_search(tree, m, line)) return std::nullopt;
    // The second position is the absolute one.
    return Geometry{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[5]), std::stoi(m[6])};
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

TEST(StrapixSmoke, ShowsTheSamplePuzzleCentredWithItsFrameAndBoard) {
    const fs::path dir = fs::temp_directory_path() / "strapix-smoke";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string program = STRAPIX_PROGRAM;
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.stpx";
    const std::string script = dir / "run.sh";
    {
        std::ofstream s(script);
        s << "set -u\n"
          << Quote(program) << " " << Quote(sample) << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q '\"Strapix\"' && break\n"
          << "done\n"
          << "sleep 1\n"
          << "xwininfo -root -tree > tree.txt\n"
          << "import -window root -depth 8 -type TrueColor BMP3:shot.bmp\n"
          << "kill $pid; wait $pid 2>/dev/null; exit 0\n";
    }
    const std::string command = "cd " + Quote(dir.string()) +
                                " && QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s '-screen 0 "
                                "1280x1024x24' bash run.sh > log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");

    std::ifstream treeFile(dir / "tree.txt");
    std::stringstream tree;
    tree << treeFile.rdbuf();
    const auto w = FindWindow(tree.str(), "Strapix");
    ASSERT_TRUE(w.has_value()) << tree.str();
    // 550 x 385 board with a grid unit of 55, centred on the 1280 x 1024 screen.
    EXPECT_EQ(w->width, 892);
    EXPECT_EQ(w->height, 499);
    EXPECT_EQ(w->left, (1280 - 892) / 2);
    EXPECT_EQ(w->top, (1024 - 499) / 2);

    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    ASSERT_TRUE(bytes.ok());
    auto shot = codecs::ReadBmp(*bytes);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    const gfx::Bitmap& bm = shot->bitmap;
    auto at = [&](int x, int y) { return bm.Pixel(w->left + x, w->top + y).Rgb(); };
    EXPECT_EQ(at(0, 0), 0xE2E2B0u);     // raised outer bevel
    EXPECT_EQ(at(891, 498), 0xA2A270u); // its shaded corner
    EXPECT_EQ(at(628, 300), 0xE2E2B0u); // divider
    EXPECT_EQ(at(631, 300), 0xA2A270u);
    EXPECT_EQ(at(42, 74), 0x727240u);         // frame round the board
    EXPECT_EQ(at(43 + 3, 75 + 3), 0xD2D2A0u); // empty board
    EXPECT_EQ(at(200, 12), 0x000000u);        // title bar
}

} // namespace
