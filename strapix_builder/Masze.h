#pragma once

#include "platform/gfx/Rect.h"

namespace strapix_builder {

// The window's size and place: 900 x 750, no larger than the work area,
// centred in it; the square work area inside is the height less the title
// and 70 pixels, and leaves the button column its 252 pixels.
struct Masze {
    static constexpr int kBreite = 900;
    static constexpr int kHoehe = 750;
    static constexpr int kTitelHoehe = 32; // close button height + 10
    static constexpr int kKnopfBreite = 112;

    gfx::Rect rect; // on screen
    int Flaeche = 0;
    int x0 = 0; // left of the button column

    static Masze For(gfx::Rect workArea);
};

} // namespace strapix_builder
