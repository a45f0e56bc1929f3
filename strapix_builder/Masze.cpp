#include "strapix_builder/Masze.h"

#include <algorithm>

namespace strapix_builder {

Masze Masze::For(gfx::Rect work) {
    const int w = std::min(kBreite, work.Width());
    const int h = std::min(kHoehe, work.Height());
    Masze f;
    f.rect = gfx::Rect::FromXywh(work.left + (work.Width() - w) / 2,
                                 work.top + (work.Height() - h) / 2, w, h);
    // On a work area narrower than the window the square also gets narrower,
    // so that it never runs under the button column.
    f.Flaeche = std::min(h - kTitelHoehe - 70, w - (kBreite - (kHoehe - kTitelHoehe - 70)));
    f.x0 = w - kKnopfBreite - 35;
    return f;
}

} // namespace strapix_builder
