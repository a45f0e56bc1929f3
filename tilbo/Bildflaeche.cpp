/*
 * Draws a borrowed picture at the control's top left corner; a null or empty one draws nothing and
 * leaves the bounds as they were.
 */
#include "tilbo/Bildflaeche.h"

namespace tilbo {

void Bildflaeche::SetBild(const gfx::Bitmap* bild) {
    bild_ = bild;
    if (bild_ && !bild_->IsEmpty()) SetBounds(Left(), Top(), bild_->Width(), bild_->Height());
    Invalidate();
}

void Bildflaeche::Paint(gfx::Canvas& canvas) {
    if (bild_ && !bild_->IsEmpty()) canvas.Draw(0, 0, *bild_);
}

bool Bildflaeche::PaintsEveryPixel() const {
    return bild_ && bild_->Width() >= Width() && bild_->Height() >= Height() && Width() > 0 &&
           Height() > 0;
}

} // namespace tilbo
