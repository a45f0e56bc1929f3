/*
 * Decodes a picture in one pass, or in two when the first comes out too small for the largest grid
 * the picture and window allow together.
 */
#include "tilbo_maker/Bildladen.h"

#include "platform/codecs/PictureRegistry.h"
#include "tilbo/Geometrie.h"
#include "tilbo_maker/Ausschnitt.h"

#include <algorithm>

namespace tilbo_maker {

base::Result<codecs::ScaledPicture> BildLaden(const std::string& pfad, Grenzen fenster) {
    const int behalten = tilbo::kZelle * std::max(fenster.maxSpalten, fenster.maxZeilen);
    auto bild = codecs::LoadPictureOnWhite(pfad, behalten);
    if (!bild.ok()) return bild;
    const gfx::Size voll = bild->fullSize;
    const gfx::Size da{bild->bitmap.Width(), bild->bitmap.Height()};
    const Grenzen g = Grenzen::Bild(voll, fenster);
    if (!g.Moeglich() || da == voll) return bild;
    const gfx::Size noetig = Ausschnitt(voll, g.maxSpalten, g.maxZeilen).Eingepasst();
    const int seite = std::max(noetig.width, noetig.height);
    // A 10000 x 1000 picture with window limits of 10 x 8 is first kept to 760; covering 760 x 608
    // takes 6080 x 608, so it is read again.
    if (std::max(da.width, da.height) >= seite) return bild;
    return codecs::LoadPictureOnWhite(pfad, seite);
}

} // namespace tilbo_maker
