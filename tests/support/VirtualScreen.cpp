/*
 * Runs a program on a virtual X screen and brings back a screenshot and the window listing.
 * ShowOnVirtualScreen writes a shell script, runs it under xvfb-run and reads the files it leaves
 * behind. FindWindow then looks up the window by its title, and its position lets ScreenShot::At
 * take coordinates relative to the window.
 */
#include "tests/support/VirtualScreen.h"

#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace test_support {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// An optionally negative whole number at `i`, moving `i` past it.
std::optional<int> Number(std::string_view line, std::size_t& i, bool sign) {
    const std::size_t start = i;
    if (sign && i < line.size() && line[i] == '-') ++i;
    const std::size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    // At most six digits are accepted, so stoi cannot overflow.
    if (i == digits || i - digits > 6) return std::nullopt;
    return std::stoi(std::string(line.substr(start, i - start)));
}

bool Skip(std::string_view line, std::size_t& i, char c) {
    if (i >= line.size() || line[i] != c) return false;
    ++i;
    return true;
}

// " WxH+X+Y  +AX+AY" starting at the blank at `i`: size, relative and
// absolute position. The absolute one is kept.
std::optional<WindowGeometry> GeometryAt(std::string_view line, std::size_t i) {
    // Steps over the blank in the same expression, so `i` then stands at the width.
    if (i >= line.size() || !IsBlank(line[i++])) return std::nullopt;
    const auto w = Number(line, i, false);
    if (!w || !Skip(line, i, 'x')) return std::nullopt;
    const auto h = Number(line, i, false);
    // The relative position is parsed only to get past it. The plus is a separator and a minus may
    // follow it, as in "+-3+-4".
    if (!h || !Skip(line, i, '+') || !Number(line, i, true) || !Skip(line, i, '+') ||
        !Number(line, i, true))
        return std::nullopt;
    if (i >= line.size() || !IsBlank(line[i])) return std::nullopt;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (!Skip(line, i, '+')) return std::nullopt;
    const auto left = Number(line, i, true);
    if (!left || !Skip(line, i, '+')) return std::nullopt;
    const auto top = Number(line, i, true);
    if (!top) return std::nullopt;
    return WindowGeometry{*w, *h, *left, *top};
}

} // namespace

std::optional<WindowGeometry> FindWindow(const std::string& tree, const std::string& title) {
    // Both quotes and the colon belong to the search text, so a title that merely begins or ends
    // the same way does not match.
    const std::string name = "\"" + title + "\":";
    for (std::size_t at = tree.find(name); at != std::string::npos; at = tree.find(name, at + 1)) {
        // npos is the largest value of its type, so a last line without a line break ends at
        // tree.size().
        const std::size_t end = std::min(tree.find('\n', at), tree.size());
        const std::string_view line(tree.data() + at + name.size(), end - at - name.size());
        // The class names between title and size vary in length, so each position is tried until
        // one parses. Of the two blanks before "872x518" the first fails, because another blank
        // follows it, and the second succeeds.
        for (std::size_t i = 0; i < line.size(); ++i)
            if (auto g = GeometryAt(line, i)) return g;
    }
    return std::nullopt;
}

std::uint32_t ScreenShot::At(int x, int y) const {
    const WindowGeometry w = window.value_or(WindowGeometry{});
    return screen.Pixel(w.left + x, w.top + y).Rgb();
}

void ExpectCentredWindow(const ScreenShot& shot, int width, int height) {
    // The listing goes into the message, to show which windows were there instead.
    ASSERT_TRUE(shot.window.has_value()) << shot.tree;
    const WindowGeometry& w = *shot.window;
    EXPECT_EQ(w.width, width);
    EXPECT_EQ(w.height, height);
    EXPECT_EQ(w.left, (kScreenWidth - width) / 2);
    EXPECT_EQ(w.top, (kScreenHeight - height) / 2);
}

base::Result<ScreenShot> ShowOnVirtualScreen(const ScreenRun& run) {
    const fs::path dir = fs::temp_directory_path() / run.folder;
    // Clears old results, so a failed run cannot pass off an earlier screenshot as its own.
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream s(dir / "run.sh");
        s << "set -u\n" << Quote(run.program);
        for (const std::string& arg : run.args)
            s << " " << Quote(arg);
        // The script looks for the title up to 100 times, 0.1 seconds apart, then gives the window
        // one more second to draw. It ends with 0 whatever the killed program returns, so a failed
        // capture only shows when shot.bmp is read.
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
    // The lock lets one run at a time use a virtual screen, across test processes too. timeout
    // starts only once the lock is held, so waiting does not use up the 60 seconds.
    const std::string command = "cd " + Quote(dir.string()) +
                                " && QT_QPA_PLATFORM=xcb flock /tmp/puzzle-suite-xvfb.lock timeout "
                                "60 xvfb-run -a -s '-screen 0 " +
                                std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) +
                                "x24 -noreset' bash run.sh > log.txt 2>&1";
    if (std::system(command.c_str()) != 0) return base::Fail("the run failed, see " + log);

    ScreenShot shot;
    std::ifstream treeFile(dir / "tree.txt");
    std::stringstream tree;
    tree << treeFile.rdbuf();
    shot.tree = tree.str();
    // A missing window is no error here: `window` stays empty and ExpectCentredWindow reports it.
    shot.window = FindWindow(shot.tree, run.title);
    auto bytes = base::ReadFile((dir / "shot.bmp").string());
    if (!bytes.ok()) return base::Fail("no screenshot, see " + log);
    auto bmp = codecs::ReadBmp(*bytes);
    if (!bmp.ok()) return base::Fail("unreadable screenshot: " + bmp.error().message);
    shot.screen = std::move(bmp->bitmap);
    return shot;
}

} // namespace test_support
