#include "strapix_builder/Maske.h"

#include "platform/gfx/Tint.h"

namespace strapix_builder {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const bar_puzzle::GridFit& raender,
           gfx::Color farbe) {
    if (vorlage.Format() == gfx::PixelFormat::Bgr24)
        bild = vorlage;
    else
        bild = vorlage.ToBgr24();
    // Kept columns randLinks .. W - randRechts and rows randOben .. H - randUnten,
    // both ends included.
    const gfx::Rect kept{raender.randLinks, raender.randOben, bild.Width() - raender.randRechts + 1,
                         bild.Height() - raender.randUnten + 1};
    gfx::TintOutside(bild, kept, farbe);
}

} // namespace strapix_builder
