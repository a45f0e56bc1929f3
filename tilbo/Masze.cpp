/*
 * Integer pixel arithmetic for the player window, with separate formulas for the band shown and
 * hidden.
 */
#include "tilbo/Masze.h"

#include "tilbo/Geometrie.h"

#include <algorithm>

namespace tilbo {

gfx::Size Masze::Client(gfx::Size brett, bool mitBand) {
    int h = brett.height + 42 + kPanelHoehe;
    if (mitBand) h = std::max(h + kBandHoehe + kSliderHoehe + 18, kMindesthoehe);
    // The division rounds down to whole slots: with the band, a 760-pixel board gives 1050 / 130 =
    // 8, so 8 * 130 + 12 = 1052.
    const int w = mitBand ? (kKnopfBreite + brett.width + 178) / kPlatz * kPlatz + 12
                          : kKnopfBreite + brett.width + 42;
    return {w, h};
}

int Masze::KnopfLinks(int brettRechts, int clientBreite) {
    const int a = brettRechts + 3;
    return a + (clientBreite - a - 6 - kKnopfBreite) / 2;
}

int Masze::BrettOben(bool mitBand, int sliderUnten, int clientHoehe, int brettHoehe,
                     int panelUnten) {
    if (!mitBand) return panelUnten + 18;
    const int t = sliderUnten + 12;
    return t + (clientHoehe - t - brettHoehe) / 2;
}

} // namespace tilbo
