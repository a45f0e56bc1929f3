#include "strapix/Masze.h"

#include "common/WindowPlace.h"
#include "platform/gfx/Bitmap.h"

#include <algorithm>

namespace strapix {

Masze Masze::For(gfx::Size board, int mass, gfx::Rect workArea, gfx::Size hintSize,
                 int longestBar) {
    constexpr int a = Masze::a;
    Masze l;
    l.divider = board.width + 2 * a + 70;
    // Room right of the divider for a bar of four cells, or for the longest
    // bar of the file, which is dragged from there.
    const int cells = std::max(4, longestBar);
    const int width = l.divider + 6 * a + cells * mass + 20;
    int height = Masze::kTitleHeight + board.height + 3 * a + 70;
    // A board of few rows would leave the bar at home below the window.
    constexpr int kBelowBar = a + 28;
    if (longestBar > 0 && height < Masze::kHomeTop + mass + kBelowBar)
        height = Masze::kHomeTop + mass + kBelowBar;
    const gfx::Point at = common::CentredPlace(workArea, {width, height});
    l.window = gfx::Rect::FromXywh(at.x, at.y, width, height);
    l.buttonLeft = l.divider + (width - l.divider - Masze::kButtonWidth - a) / 2;
    l.closeLeft = width - Masze::kFrameButton - 3 * a;
    l.minimiseLeft = l.closeLeft - 2 - Masze::kFrameButton;
    l.clockButtonLeft = l.minimiseLeft - 2 - Masze::kFrameButton;
    const int titleBottom = 2 * a + Masze::kTitleHeight;
    l.hint = {(l.divider - hintSize.width) / 2 + a,
              titleBottom + 2 * a + (height - Masze::kTitleHeight - 8 * a - hintSize.height) / 2 +
                  3};
    l.remainingTop = height - 28;
    return l;
}

bool Masze::Drawable() const {
    return window.Width() > 0 && window.Height() > 0 &&
           gfx::Bitmap::SizeAllowed(window.Width(), window.Height());
}

int LongestBar(const std::vector<bar_puzzle::Stein>& steine) {
    int longest = 0;
    for (const bar_puzzle::Stein& s : steine)
        longest = std::max(longest, static_cast<int>(s.L));
    return longest;
}

int SideWindowLeft(gfx::Rect mainWindow, int sideWidth, gfx::Rect workArea) {
    int left = mainWindow.left - sideWidth;
    if (left < workArea.left) left = mainWindow.right;
    // Where neither side has room it stays whole on the work area: its close
    // button must be reachable. One wider than the area starts at its left.
    return std::clamp(left, workArea.left, std::max(workArea.left, workArea.right - sideWidth));
}

} // namespace strapix
