#include "cellix_maker/Maske.h"

#include "platform/gfx/Tint.h"

namespace cellix_maker {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const honeycomb::GridFit& fit,
           gfx::Color Maskenfarbe) {
    bild = Vorlage.Format() == gfx::PixelFormat::Bgr24 ? Vorlage : Vorlage.ToBgr24();
    const gfx::Rect kept{fit.randLinks, fit.randOben, bild.Width() - fit.randRechts,
                         bild.Height() - fit.randUnten};
    gfx::TintOutside(bild, kept, Maskenfarbe);
}

bool WeisseSchrift(gfx::Color c) {
    return c.R() + 5 * c.G() + c.B() < 1024;
}

} // namespace cellix_maker
