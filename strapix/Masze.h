#pragma once

#include "bar_puzzle/Stein.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"

#include <vector>

namespace strapix {

// The measures of the player's main window: the fixed ones, and where
// everything goes for a board of a given size.
struct Masze {
    static constexpr int a = 4;             // frame width: margins, bevel, bar range
    static constexpr int kTitleHeight = 32; // 2a + close button height + 2
    static constexpr int kButtonWidth = 112;
    static constexpr int kButtonHeight = 28;
    static constexpr int kFrameButton = 22; // minimise, close, clock
    static constexpr gfx::Point kBoard{2 * a + 35, kTitleHeight + 2 * a + 35};
    static constexpr int kLadenTop = 2 * a + kTitleHeight + 10;
    static constexpr int kClockTop = kLadenTop + 3 * (kButtonHeight + 2) + kButtonHeight + 5;
    static constexpr int kClockHeight = 16;
    static constexpr int kHomeTop = kClockTop + kClockHeight + 10;
    static constexpr int kEmptyMass = 33;

    int divider = 0;         // x of the line between board and button column
    gfx::Rect window;        // on screen, centred in the work area
    int buttonLeft = 0;      // x1: left of the text buttons
    int closeLeft = 0;       // aus
    int minimiseLeft = 0;    // mini
    int clockButtonLeft = 0; // zt
    gfx::Point hint;         // top-left of the hint picture anf
    int remainingTop = 0;    // Label4

    // Whether a window of this size can be drawn at all (huge grid units or
    // pictures make windows larger than any bitmap).
    bool Drawable() const;

    // `longestBar` is the longest bar in cells, 0 while no puzzle is loaded;
    // with a bar the window is at least tall enough for it at home and the
    // count below it, and wide enough for it beside the board.
    static Masze For(gfx::Size board, int mass, gfx::Rect workArea, gfx::Size hintSize = {200, 166},
                     int longestBar = 0);
};

// The longest of the bars in cells, which the window must hold at home.
int LongestBar(const std::vector<bar_puzzle::Stein>& steine);

// Left of the side window: left of the main window, or right of it when it
// would start left of the work area; never partly off the work area.
int SideWindowLeft(gfx::Rect mainWindow, int sideWidth, gfx::Rect workArea);

} // namespace strapix
