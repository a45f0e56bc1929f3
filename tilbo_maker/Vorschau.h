#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Point.h"
#include "platform/gfx/Rect.h"
#include "tilbo/Kantenplan.h"

namespace tilbo_maker {

// The size of a picture of `bild` pixels shown whole in `platz`: aspect
// kept, never enlarged, at least one pixel each way.
gfx::Size VorschauGroesse(gfx::Size bild, gfx::Size platz);

// The preview as the maker shows it: `vorlage` (the whole picture, 24 bits)
// with everything outside `ausschnitt` tinted two thirds towards `maske`,
// and inside it the cut lines of `plan` inverted, so that they stay visible
// on any picture. A pixel is on a cut line when the piece it belongs to
// differs from that of its right or lower neighbour.
void Vorschau(gfx::Bitmap& ziel, const gfx::Bitmap& vorlage, gfx::Rect ausschnitt,
              const tilbo::Kantenplan& plan, gfx::Color maske);

} // namespace tilbo_maker
