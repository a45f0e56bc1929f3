#include "strapix_builder/Maske.h"

#include "platform/gfx/Tint.h"

namespace strapix_builder {

void maske(gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const bar_puzzle::GridFit& raender,
           gfx::Color farbe) {
    // Kept columns randLinks .. W - randRechts and rows randOben .. H - randUnten,
    // both ends included.
    const gfx::Rect kept{raender.randLinks, raender.randOben,
                         vorlage.Width() - raender.randRechts + 1,
                         vorlage.Height() - raender.randUnten + 1};
    gfx::CopyTintedOutside(vorlage, kept, farbe, bild);
}

} // namespace strapix_builder
