/*
 * Draws the shared landscape in its evening setting at the size asked for.
 */
#include "tools/make_pux/Beispielbild.h"

#include "resources/landscape/Landscape.h"

namespace make_pux {

gfx::Bitmap Beispielbild(int breite, int hoehe) {
    return landscape::Landscape(landscape::Evening(), breite, hoehe);
}

} // namespace make_pux
