#pragma once

#include "platform/gfx/Point.h"

namespace tilbo {

// The client size of the player window for a board of `brett` pixels: the
// title panel, the board with its frame and the button column; with the band
// shown also band and slider, at least 426 high, and as wide as a whole
// number of 130-px band slots plus the margins.
struct Masze {
    static constexpr int kPanelHoehe = 34;
    static constexpr int kKnopfBreite = 112;
    static constexpr int kSliderHoehe = 10;
    static constexpr int kMindesthoehe = 426;

    static gfx::Size Client(gfx::Size brett, bool mitBand);
    // Left of the button column: centred between the board's right edge and the window's.
    static int KnopfLinks(int brettRechts, int clientBreite);
    // Top of the board: below the slider in the space left, or under the panel.
    static int BrettOben(bool mitBand, int sliderUnten, int clientHoehe, int brettHoehe,
                         int panelUnten);
};

} // namespace tilbo
