#include "tests/support/VirtualScreen.h"

#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace test_support {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

} // namespace

std::optional<WindowGeometry> FindWindow(const std::string& tree, const std::string& title) {
    const std::regex line(
        "\"" + title +
        "\":[^\\n]*?\\s(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)\\s+\\+(-?\\d+)\\+(-?\\d+)");
    std::smatch m;
    if (!std::regex_search(tree, m, line)) return std::nullopt;
    // The second position is the absolute one.
    return WindowGeometry{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[5]), std::stoi(m[6])};
}

std::uint32_t ScreenShot::At(int x, int y) const {
    const WindowGeometry w = window.value_or(WindowGeometry{});
    return screen.Pixel(w.left + x, w.top + y).Rgb();
}

base::Result<ScreenShot> ShowOnVirtualScreen(const ScreenRun& run) {
    const fs::path dir = fs::temp_directory_path() / run.folder;
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream s(dir / "run.sh");
        s << "set -u\n" << Quote(run.program);
        for (const std::string& arg : run.args)
            s << " " << Quote(arg);
        s << " &\n"
          << "pid=$!\n"
          << "for i in $(seq 100); do\n"
          << "  sleep 0.1\n"
          << "  xwininfo -root -tree 2>/dev/null | grep -q " << Quote("\"" + run.title + "\"")
          << " && break\n"
          << "done\n"
          << "sleep 1\n"
          << "xwininfo -root -tree > tree.txt\n"
          << "import -window root -depth 8 -type TrueColor BMP3:shot.bmp\n"
          << "kill $pid; wait $pid 2>/dev/null; exit 0\n";
    }
    const std::string log = (dir / "log.txt").string();
    const std::string command = "cd " + Quote(dir.string()) +
                                " && QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s '-screen 0 " +
                                std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) +
                                "x24' bash run.sh > log.txt 2>&1";
    if (std::system(command.c_str()) != 0) return base::Fail("the run failed, see " + log);

    ScreenShot shot;
    std::ifstream treeFile(dir / "tree.txt");
    std::stringstream tree;
    tree << treeFile.rdbuf();
    shot.tree = tree.str();
    shot.window = FindWindow(shot.tree, run.title);
    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    if (!bytes.ok()) return base::Fail("no screenshot, see " + log);
    auto bmp = codecs::ReadBmp(*bytes);
    if (!bmp.ok()) return base::Fail("unreadable screenshot: " + bmp.error().message);
    shot.screen = std::move(bmp->bitmap);
    return shot;
}

} // namespace test_support
