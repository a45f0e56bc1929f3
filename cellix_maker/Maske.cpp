/*
 * Tints what a crop leaves out and picks a readable caption colour.
 */
#include "cellix_maker/Maske.h"

#include "platform/gfx/Tint.h"

namespace cellix_maker {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const honeycomb::GridFit& fit,
           gfx::Color Maskenfarbe) {
    const gfx::Rect kept{fit.randLinks, fit.randOben, Vorlage.Width() - fit.randRechts,
                         Vorlage.Height() - fit.randUnten};
    gfx::CopyTintedOutside(Vorlage, kept, Maskenfarbe, bild);
}

// Grey 146 gives 7 * 146 = 1022 and passes, grey 147 gives 1029 and does not.
bool WeisseSchrift(gfx::Color c) {
    return c.R() + 5 * c.G() + c.B() < 1024;
}

} // namespace cellix_maker
