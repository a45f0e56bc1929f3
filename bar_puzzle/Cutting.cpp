/*
 * Produces the picture whose size is an exact multiple of the cell side. CutSource picks the
 * region to keep from the margins, and CutToGrid scales that region onto the grid, or copies
 * pixels unscaled for Keine.
 */
#include "bar_puzzle/Cutting.h"

#include "platform/gfx/Resample.h"

#include <algorithm>
#include <cstring>

namespace bar_puzzle {

gfx::Rect CutSource(FitOption option, const GridFit& f, int width, int height) {
    switch (option) {
    case FitOption::OUSchneiden:
        return {0, f.randOben + 1, width, height - f.randUnten};
    case FitOption::LRSchneiden:
        return {f.randLinks + 1, 0, width - f.randRechts, height};
    case FitOption::Beschneiden:
        // The values are edges, not sizes: width 648 with margins 22 and 21 keeps columns 23 up to
        // but excluding 627, so 604 pixels are stretched over 605.
        return {f.randLinks + 1, f.randOben + 1, width - f.randRechts, height - f.randUnten};
    case FitOption::Einpassen:
    case FitOption::Keine:
        break;
    }
    return {0, 0, width, height};
}

gfx::Bitmap CutToGrid(const gfx::Bitmap& vorlage, const GridFit& fit, int Mass, FitOption option) {
    if (Mass <= 0 || fit.Spalten < 1 || fit.Zeilen < 1) return {};
    gfx::Bitmap b(fit.Spalten * Mass, fit.Zeilen * Mass);
    if (option == FitOption::Keine) {
        // 1:1 from the top left corner; only used when there are no margins.
        const gfx::Bitmap s =
            vorlage.Format() == gfx::PixelFormat::Bgr24 ? vorlage : vorlage.ToBgr24();
        // The smaller of both sizes bounds the copy, so neither bitmap is read or written past its
        // rows.
        const int w = std::min(s.Width(), b.Width());
        const int h = std::min(s.Height(), b.Height());
        for (int y = 0; y < h; ++y)
            std::memcpy(b.Row(y), s.Row(y), static_cast<std::size_t>(w) * 3);
        return b;
    }
    const gfx::Rect src =
        CutSource(option, fit, vorlage.Width(), vorlage.Height()).Intersected(vorlage.Bounds());
    if (src.IsEmpty()) return b;
    gfx::HalftoneScale(vorlage, src, b, b.Bounds());
    return b;
}

} // namespace bar_puzzle
