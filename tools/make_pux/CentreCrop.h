#pragma once

#include "platform/gfx/Bitmap.h"

namespace make_pux {

// Centre-crops `bild` to the aspect of the target and scales it to
// `breite` x `hoehe` by area averaging.
gfx::Bitmap CentreCropFit(const gfx::Bitmap& bild, int breite, int hoehe);

} // namespace make_pux
