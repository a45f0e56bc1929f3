/*
 * Cuts the largest centred part with the target's proportions out of a picture and scales it into
 * a new 24-bit bitmap.
 */
#include "tools/make_pux/CentreCrop.h"

#include "platform/gfx/Resample.h"

#include <algorithm>
#include <cstdint>

namespace make_pux {

gfx::Bitmap CentreCropFit(const gfx::Bitmap& bild, int breite, int hoehe) {
    // The largest centred part with the target's aspect.
    int sw = bild.Width(), sh = bild.Height();
    // Cross products compare the aspects without fractions: 800 x 600 for 100 x 100 gives 80000 >
    // 60000, so the width shrinks to 600 and sx is 100.
    if (static_cast<std::int64_t>(sw) * hoehe > static_cast<std::int64_t>(sh) * breite)
        sw = static_cast<int>(static_cast<std::int64_t>(sh) * breite / hoehe);
    else
        sh = static_cast<int>(static_cast<std::int64_t>(sw) * hoehe / breite);
    sw = std::max(sw, 1);
    sh = std::max(sh, 1);
    const int sx = (bild.Width() - sw) / 2, sy = (bild.Height() - sh) / 2;
    gfx::Bitmap out(breite, hoehe, gfx::PixelFormat::Bgr24);
    gfx::HalftoneScale(bild, gfx::Rect::FromXywh(sx, sy, sw, sh), out, out.Bounds());
    return out;
}

} // namespace make_pux
