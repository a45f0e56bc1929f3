// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
#include "platform/base/FileIo.h"
#include "platform/codecs/Png.h"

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

// The line of `xwininfo -root -tree` for a window titled `title`.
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

TEST(CellixSmoke, OpensTheSamplePuzzleCentredWithFrameBoardAndSlots) {
    const fs::path dir = fs::temp_directory_path() / "cellix-smoke";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.celx";
    {
        std::ofstream s(dir / "run.sh");
        s << "set -u\n"
          << Quote(CELLIX_PROGRAM) << " " << Quote(sample) << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q '\"Cellix\"' && break\n"
          << "done\n"
          << "sleep 1\n"
          << "xwininfo -root -tree > tree.txt\n"
          << "import -window root shot.png\n"
          << "kill $pid; wait $pid 2>/dev/null; exit 0\n";
    }
    const std::string command = "cd " + Quote(dir.string()) +
                                " && QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s '-screen 0 "
                                "1280x1024x24' bash run.sh > log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");

    std::ifstream treeFile(dir / "tree.txt");
    std::stringstream tree;
    tree << treeFile.rdbuf();
    const auto w = FindWindow(tree.str(), "Cellix");
    ASSERT_TRUE(w.has_value()) << tree.str();
    // A 672 x 340 board of 84-pixel cells: 200 wider, s + 94 higher, centred.
    EXPECT_EQ(w->width, 872);
    EXPECT_EQ(w->height, 518);
    EXPECT_EQ(w->left, (1280 - 872) / 2);
    EXPECT_EQ(w->top, (1024 - 518) / 2);

    auto bytes = base::ReadFile((dir / "shot.png").string());
    ASSERT_TRUE(bytes.ok());
    auto shot = codecs::ReadPng(*bytes);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    auto at = [&](int x, int y) { return shot->Pixel(w->left + x, w->top + y).Rgb(); };
    EXPECT_EQ(at(0, 0), 0xC0CCC0u);     // raised outer frame
    EXPECT_EQ(at(871, 517), 0x306630u); // its shaded corner
    EXPECT_EQ(at(300, 12), 0x008000u);  // title bar
    EXPECT_EQ(at(700, 300), 0xC0CCC0u); // panel separator
    EXPECT_EQ(at(703, 300), 0x306630u);
    EXPECT_EQ(at(17, 159), 0x306630u);           // frame round the board
    EXPECT_EQ(at(18 + 42, 160 + 42), 0xE3EDD1u); // an empty field
}

} // namespace
