/*
 * Decides whether cell size, cell list and picture size describe one and the same grid. The static
 * check needs only numbers, so it can run before a picture is decoded; the member adds the pixel
 * format.
 */
#include "honeycomb/CelxDocument.h"

#include "honeycomb/CellGrid.h"

#include <string>

namespace honeycomb {

base::Result<void> CelxDocument::Pruefen() const {
    if (Bild.Format() != gfx::PixelFormat::Bgr24) return base::Fail("picture is not 24-bit");
    return Pruefen(Wabengroesse, Teile, Bild.Width(), Bild.Height());
}

base::Result<void> CelxDocument::Pruefen(std::int32_t Wabengroesse, const std::vector<Teil>& Teile,
                                         std::int64_t w, std::int64_t h) {
    if (!CellSize::Zulaessig(Wabengroesse))
        return base::Fail("cell size not allowed: " + std::to_string(Wabengroesse));
    // This limit comes before the casts to int below and keeps the grid small.
    if (w < 0 || h < 0 || w > kMaxBildSeite || h > kMaxBildSeite)
        return base::Fail("picture size beyond any puzzle: " + std::to_string(w) + "x" +
                          std::to_string(h));
    const CellSize m = CellSize::makemass(Wabengroesse);
    const CellGrid g = CellGrid::FromPicture(m, static_cast<int>(w), static_cast<int>(h));
    if (g.Spalten() < 3 || g.Zeilen() < 4) return base::Fail("picture smaller than 3 x 4 cells");
    // FromPicture rounds down, so the size is computed back: at cell size 52 a width of 160 gives
    // 3 columns, but those are 156 wide.
    if (g.PictureWidth() != w || g.PictureHeight() != h)
        return base::Fail("picture size " + std::to_string(w) + "x" + std::to_string(h) +
                          " is not that of a grid of cell size " + std::to_string(Wabengroesse));
    // Comparing counts first spares building the grid's list for one of another length.
    if (static_cast<std::int64_t>(Teile.size()) != g.CellCount())
        return base::Fail("cell count " + std::to_string(Teile.size()) + " instead of " +
                          std::to_string(g.CellCount()));
    if (Teile != g.Teile()) return base::Fail("cells do not lie on the grid in list order");
    return {};
}

} // namespace honeycomb
