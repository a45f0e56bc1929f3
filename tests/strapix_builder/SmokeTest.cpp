// Starts the real program on a virtual X screen, reads its window's geometry
// and a screenshot, and ends it.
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

struct Placement {
    int width = 0, height = 0, left = 0, top = 0;
};

// From the line of `xwininfo -root -tree` that names the window; the second
// position on that line is the absolute one.
std::optional<Placement> Find(const std::string& tree, const std::string& title) {
    const std::regex line(
        "\"" + title +
        "\":[^\\n]*?\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s+\\+(-?\\d+)\\+(-?\\d+)");
    std::smatch m;
    if (!std::regex_search(tree, m, line)) return std::nullopt;
    return Placement{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[5]), std::stoi(m[6])};
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

TEST(StrapixBuilderSmoke, ShowsTheEmptyWindowCentredWithItsFrameAndButtons) {
    const fs::path dir = fs::temp_directory_path() / "strapix-builder-smoke";
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream s(dir / "run.sh");
        s << "set -u\n"
          << Quoted(STRAPIX_BUILDER_PROGRAM) << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q '\"Strapix-Builder\"' && break\n"
          << "done\n"
          << "sleep 1\n"
          << "xwininfo -root -tree > tree.txt\n"
          << "import -window root shot.png\n"
          << "convert shot.png -type TrueColor BMP3:shot.bmp\n"
          << "kill $pid; wait $pid 2>/dev/null; exit 0\n";
    }
    const std::string command = "cd " + Quoted(dir.string()) +
                                " && QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s '-screen 0 "
                                "1280x1024x24' bash run.sh > log.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");

    std::ifstream treeFile(dir / "tree.txt");
    std::stringstream tree;
    tree << treeFile.rdbuf();
    const auto w = Find(tree.str(), "Strapix-Builder");
    ASSERT_TRUE(w.has_value()) << tree.str();
    EXPECT_EQ(w->width, 900);
    EXPECT_EQ(w->height, 750);
    EXPECT_EQ(w->left, (1280 - 900) / 2);
    EXPECT_EQ(w->top, (1024 - 750) / 2);

    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    ASSERT_TRUE(bytes.ok());
    auto shot = codecs::ReadBmp(*bytes);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    auto at = [&](int x, int y) { return shot->bitmap.Pixel(w->left + x, w->top + y).Rgb(); };
    EXPECT_EQ(at(0, 0), 0xC0C0C0u);     // raised outer bevel
    EXPECT_EQ(at(899, 749), 0x808080u); // its shaded corner
    EXPECT_EQ(at(400, 20), 0x000000u);  // title bar
    EXPECT_EQ(at(300, 300), 0xE0E0E0u); // empty work area
    EXPECT_EQ(at(678, 300), 0xC0C0C0u); // divider
    EXPECT_EQ(at(681, 300), 0x808080u);
    EXPECT_EQ(at(758, 80), 0x33669Au); // face of "Bild laden"
}

} // namespace
