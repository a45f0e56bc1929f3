// Starts the real program on a virtual X screen with the sample puzzle on
// its command line, reads the window's geometry and a screenshot, and ends it.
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

// The biggest window of `xwininfo -root -tree` titled `title` (the about
// window carries the same title).
std::optional<Geometry> FindWindow(const std::string& tree, const std::string& title) {
    const std::regex line(
        "\"" + title +
        "\":[^\\n]*?\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s+\\+(-?\\d+)\\+(-?\\d+)");
    std::optional<Geometry> best;
    for (auto it = std::sregex_iterator(tree.begin(), tree.end(), line);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // The second position is the absolute one.
        const Geometry g{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[5]), std::stoi(m[6])};
        if (!best || g.width * g.height > best->width * best->height) best = g;
    }
    return best;
}

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

TEST(TilboSmoke, ShowsTheSamplePuzzleDealtAndCentred) {
    const fs::path dir = fs::temp_directory_path() / "tilbo-smoke";
    fs::remove_all(dir);
    fs::create_directories(dir / "home");
    const std::string program = TILBO_PROGRAM;
    const std::string sample = std::string(SUITE_SOURCE_DIR) + "/samples/sample.pux";
    const std::string script = dir / "run.sh";
    {
        std::ofstream s(script);
        s << "set -u\n"
          << "export HOME=" << Quote((dir / "home").string()) << "\n"
          << "export XDG_CONFIG_HOME=\"$HOME/.config\"\n"
          << Quote(program) << " " << Quote(sample) << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q '\"Tilbo\": .*532x462' && break\n"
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
    const auto w = FindWindow(tree.str(), "Tilbo");
    ASSERT_TRUE(w.has_value()) << tree.str();
    // The 4 x 3 sample: a 304 x 228 board below the band, centred on the screen.
    EXPECT_EQ(w->width, 532);
    EXPECT_EQ(w->height, 462);
    EXPECT_EQ(w->left, (1280 - 532) / 2);
    EXPECT_EQ(w->top, (1024 - 462) / 2);

    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    ASSERT_TRUE(bytes.ok());
    auto shot = codecs::ReadBmp(*bytes);
    ASSERT_TRUE(shot.ok()) << shot.error().message;
    const gfx::Bitmap& bm = shot->bitmap;
    auto at = [&](int x, int y) { return bm.Pixel(w->left + x, w->top + y).Rgb(); };
    EXPECT_EQ(at(0, 0), 0xAAAAFFu);     // raised outer bevel
    EXPECT_EQ(at(531, 461), 0x777799u); // its shaded corner
    EXPECT_EQ(at(250, 10), 0x8080FFu);  // title panel
    EXPECT_EQ(at(250, 40), 0xAAAAFFu);  // groove under it
    EXPECT_EQ(at(250, 43), 0x777799u);
    EXPECT_EQ(at(23, 222), 0xCDCEE4u); // empty board
    EXPECT_EQ(at(17, 300), 0x777799u); // sunken frame round it
    EXPECT_EQ(at(322, 300), 0xAAAAFFu);
    EXPECT_NE(at(6 + 65, 46 + 65), 0xCDCEE4u); // a dealt piece in the first slot of the band
}

} // namespace
