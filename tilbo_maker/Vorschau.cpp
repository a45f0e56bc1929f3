/*
 * Sizes the preview and draws the crop on it. Pixels outside are tinted; inside, each pixel is
 * mapped back to the puzzle's full size to find its owning piece, and a line appears where
 * neighbours have different owners.
 */
#include "tilbo_maker/Vorschau.h"

#include "platform/gfx/Point.h"
#include "platform/gfx/Tint.h"
#include "tilbo/Geometrie.h"
#include "tilbo/Zuschnitt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tilbo_maker {
namespace {

// The owning piece of every preview pixel of row `y` inside the crop.
void Besitzerzeile(std::vector<gfx::Point>& zeile, const tilbo::Kantenplan& plan, gfx::Rect a,
                   int y) {
    const std::int64_t breite = tilbo::kZelle * plan.spalten, hoehe = tilbo::kZelle * plan.zeilen;
    // With 2 rows the puzzle is 152 high; in a crop 76 high, row 10 maps to 10 * 152 / 76 = 20.
    // The product is taken in 64 bits.
    const int py = static_cast<int>((y - a.top) * hoehe / a.Height());
    for (int x = a.left; x < a.right; ++x) {
        const int px = static_cast<int>((x - a.left) * breite / a.Width());
        zeile[x - a.left] = tilbo::Besitzer(plan, px, py);
    }
}

void Umkehren(std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(~p[0]);
    p[1] = static_cast<std::uint8_t>(~p[1]);
    p[2] = static_cast<std::uint8_t>(~p[2]);
}

} // namespace

gfx::Size VorschauGroesse(gfx::Size bild, gfx::Size platz) {
    const std::int64_t w = std::max(bild.width, 1), h = std::max(bild.height, 1);
    // A picture that already fits keeps its size and is not enlarged.
    if (w <= platz.width && h <= platz.height) return {static_cast<int>(w), static_cast<int>(h)};
    // The side that needs the smaller scale is fitted exactly.
    if (w * platz.height >= h * platz.width)
        return {platz.width, std::max(1, static_cast<int>((2 * h * platz.width + w) / (2 * w)))};
    // Rounded to the nearest pixel and at least 1, so a very narrow picture keeps a visible side.
    return {std::max(1, static_cast<int>((2 * w * platz.height + h) / (2 * h))), platz.height};
}

void Vorschau(gfx::Bitmap& ziel, const gfx::Bitmap& vorlage, gfx::Rect ausschnitt,
              const tilbo::Kantenplan& plan, gfx::Color maske) {
    ziel = vorlage.ToBgr24();
    const int w = ziel.Width(), h = ziel.Height();
    const gfx::Rect a = ausschnitt.Intersected(ziel.Bounds());
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = ziel.Row(y);
        if (a.IsEmpty() || y < a.top || y >= a.bottom) {
            gfx::TintTwoThirds(row, w, maske);
            continue;
        }
        gfx::TintTwoThirds(row, a.left, maske);
        gfx::TintTwoThirds(row + 3 * a.right, w - a.right, maske);
    }
    // Besitzerzeile divides by the crop's width and height, so an empty crop must stop here.
    if (a.IsEmpty() || plan.spalten <= 0 || plan.zeilen <= 0) return;

    std::vector<gfx::Point> oben(a.Width()), unten(a.Width());
    Besitzerzeile(oben, plan, a, a.top);
    for (int y = a.top; y < a.bottom; ++y) {
        const bool letzte = y + 1 >= a.bottom;
        if (!letzte) Besitzerzeile(unten, plan, a, y + 1);
        std::uint8_t* row = ziel.Row(y);
        for (int i = 0; i < a.Width(); ++i) {
            // Only the right and lower neighbours are compared, which keeps a line one pixel wide.
            const bool rechts = i + 1 < a.Width() && oben[i] != oben[i + 1];
            const bool darunter = !letzte && oben[i] != unten[i];
            // One test for both directions: inverting a corner pixel twice would bring its old
            // colour back.
            if (rechts || darunter) Umkehren(row + 3 * (a.left + i));
        }
        // The lower row's owners become the upper ones of the next pass, so each row is worked out
        // once.
        std::swap(oben, unten);
    }
}

} // namespace tilbo_maker
