/*
 * Paints the preview of a picture cut into hexagons and gathers the list of its cells. For each
 * ring position drauf rebuilds the shared cell picture, which is then stamped on the preview with
 * white left out, so the buffer holds just the latest cell. The outlines are drawn by inversion,
 * so a second complete pass over the same bitmap would undo them.
 */
#include "honeycomb/CellCutting.h"

#include "honeycomb/Hexagon.h"
#include "platform/gfx/Canvas.h"

namespace honeycomb {

void CellCutting::SetMaskenfarbe(gfx::Color c) {
    maskenfarbe_ = c == gfx::Color::White() ? gfx::Color::FromRgb(0xFFFFFE) : c;
}

void CellCutting::drauf(const gfx::Bitmap& Vorlage, const CellSize& m, int i, int j) {
    zellbild_.Reset(m.s, m.s, gfx::Color::White());
    gfx::Canvas c(zellbild_);
    c.SetPen({.color = maskenfarbe_});
    c.SetBrush({.color = maskenfarbe_});
    Sechseck(c, m, 0, 0);
    const gfx::Color f = maskenfarbe_;
    for (int y = 0; y < m.s; ++y)
        for (int x = 0; x < m.s; ++x) {
            // The mask colour is never white, so equality with it picks out just the hexagon's
            // pixels from the white buffer.
            if (zellbild_.Pixel(x, y) != f || !Vorlage.Contains(i + x, j + y)) continue;
            const gfx::Color v = Vorlage.Pixel(i + x, j + y);
            // The sums are ints, so 255 + 254 halves to 254 without overflow. As the mask has a
            // channel below 255, no blended pixel turns white and drops out as transparent.
            zellbild_.SetPixel(x, y,
                               gfx::Color(static_cast<std::uint8_t>((v.R() + f.R()) / 2),
                                          static_cast<std::uint8_t>((v.G() + f.G()) / 2),
                                          static_cast<std::uint8_t>((v.B() + f.B()) / 2)));
        }
}

void CellCutting::Waben(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const CellGrid& g,
                        CellScope umfang) {
    const CellSize& m = g.Mass();
    gfx::Canvas c(bild);
    for (const gfx::Point sq : g.RingSquares(RingOrder::TopBottomFirst)) {
        drauf(Vorlage, m, sq.x, sq.y);
        c.DrawTransparent(sq.x, sq.y, zellbild_, gfx::Color::White());
    }
    // Stopping here keeps outlines and cell list as they are.
    if (umfang == CellScope::RingOnly) return;

    // Every pixel the pen touches is inverted; the inside stays as it is.
    c.SetBrush({.style = gfx::BrushStyle::Clear});
    c.SetPen({.color = gfx::Color::Black(), .mode = gfx::PenMode::NotXor});
    teile_.clear();
    for (const Teil& t : g.Teile()) {
        Sechseck(c, m, t.X, t.Y);
        teile_.push_back(t);
    }
}

void CellCutting::makewaben(gfx::Bitmap& bild, const gfx::Bitmap& Vorlage, const CellGrid& g) {
    teile_.clear();
    Waben(bild, Vorlage, g, CellScope::Complete);
}

std::string TeileText(std::size_t n) {
    return " " + std::to_string(n) + " Teile ";
}

} // namespace honeycomb
