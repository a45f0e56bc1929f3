#pragma once

#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// The virtual X screen the real programs are started on.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 1024;

// A top-level window as `xwininfo -root -tree` lists it: size and absolute
// position of its top-left corner.
struct WindowGeometry {
    int width = 0, height = 0, left = 0, top = 0;
};

// The line of the tree for the window titled `title`, if there is one.
std::optional<WindowGeometry> FindWindow(const std::string& tree, const std::string& title);

// One start of a program on the virtual screen.
struct ScreenRun {
    std::string program;           // the executable
    std::vector<std::string> args; // its command line
    std::string title;             // the window to wait for and to find
    std::string folder;            // scratch folder below the temporary folder
};

// What the screen showed about a second after the window appeared.
struct ScreenShot {
    std::string tree;                     // `xwininfo -root -tree`
    std::optional<WindowGeometry> window; // the window titled as asked
    gfx::Bitmap screen;                   // the whole screen

    // The pixel at (x, y) of the window, as 0xRRGGBB.
    std::uint32_t At(int x, int y) const;
};

// Starts the program under xvfb-run with Qt's xcb plugin, waits up to ten
// seconds for its window, reads the window tree and a screenshot, and ends
// the program. Fails when the run or the screenshot fails; the message names
// the log in the scratch folder.
base::Result<ScreenShot> ShowOnVirtualScreen(const ScreenRun& run);

// The window was found, `width` x `height`, centred on the screen (a fatal
// failure when it was not found at all).
void ExpectCentredWindow(const ScreenShot& shot, int width, int height);

} // namespace test_support
