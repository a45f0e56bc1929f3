#include "honeycomb/CelxDocument.h"

#include "honeycomb/Wabengitter.h"

#include <string>

namespace honeycomb {

base::Result<void> CelxDocument::Pruefen() const {
    if (!Wabenmass::Zulaessig(Wabengroesse))
        return base::Fail("cell size not allowed: " + std::to_string(Wabengroesse));
    if (Bild.Format() != gfx::PixelFormat::Bgr24) return base::Fail("picture is not 24-bit");
    const int w = Bild.Width(), h = Bild.Height();
    if (w > kMaxBildSeite || h > kMaxBildSeite)
        return base::Fail("picture too large: " + std::to_string(w) + "x" + std::to_string(h));
    const Wabenmass m = Wabenmass::makemass(Wabengroesse);
    const Wabengitter g = Wabengitter::FromPicture(m, w, h);
    if (g.Spalten() < 3 || g.Zeilen() < 4) return base::Fail("picture smaller than 3 x 4 cells");
    if (g.PictureWidth() != w || g.PictureHeight() != h)
        return base::Fail("picture size " + std::to_string(w) + "x" + std::to_string(h) +
                          " is not that of a grid of cell size " + std::to_string(Wabengroesse));
    if (static_cast<std::int64_t>(Teile.size()) != g.CellCount())
        return base::Fail("cell count " + std::to_string(Teile.size()) + " instead of " +
                          std::to_string(g.CellCount()));
    if (Teile != g.Teile()) return base::Fail("cells do not lie on the grid in list order");
    return {};
}

} // namespace honeycomb
