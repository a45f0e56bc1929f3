// Starts the real program on a virtual X screen, reads the window's
// geometry and a screenshot, and ends it.
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

TEST(CellixMakerSmoke, ShowsTheEmptyWindowCentredWithItsFrameAndPanel) {
    const fs::path dir = fs::temp_directory_path() / "cellix-maker-smoke";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string program = CELLIX_MAKER_PROGRAM;
    const std::string script = dir / "run.sh";
    {
        std::ofstream s(script);
        s << "set -u\n"
          << Quote(program) << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q '\"CellixMaker\"' && break\n"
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
    const auto w = FindWindow(tree.str(), "CellixMaker");
    ASSERT_TRUE(w.has_value()) << tree.str();
    EXPECT_EQ(w->width, 900);
    EXPECT_EQ(w->height, 800);
    EXPECT_EQ(w->left, (1280 - 900) / 2);
    EXPECT_EQ(w->top, (1024 - 800) / 2);

    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    ASSERT_TRUE(bytes.ok());
    auto shot = codecs::ReadBmp(*bytes);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    const gfx::Bitmap& bm = shot->bitmap;
    auto at = [&](int x, int y) { return bm.Pixel(w->left + x, w->top + y).Rgb(); };
    EXPECT_EQ(at(400, 20), 0x005000u);  // title bar
    EXPECT_EQ(at(2, 400), 0x005000u);   // outer frame
    EXPECT_EQ(at(750, 400), 0x005000u); // picture area | panel
    EXPECT_EQ(at(300, 300), 0xE3EDD1u); // empty picture area
    EXPECT_EQ(at(100, 780), 0xD3DDC1u); // status line
    EXPECT_EQ(at(800, 760), 0xD3DDC1u); // lower right box
    EXPECT_EQ(at(765, 50), 0x94C99Au);  // the Laden button
}

} // namespace
