/*
 * Draws grid lines and fills empty cells straight on a bitmap or canvas, for square cells of
 * `mass` pixels. A cell owns its left and top line, so the outer right and bottom edges get none
 * and repainting one cell leaves its neighbours alone. A mass of zero or less draws nothing, which
 * also keeps the loops from running for ever.
 */
#include "strapix/Brettbild.h"

#include <algorithm>

namespace strapix {
namespace {

void UseDottedPen(gfx::Canvas& c, gfx::Color pen) {
    c.SetPen({pen, 1, gfx::PenStyle::Dot, gfx::PenMode::Copy});
    // Opaque, so the gaps between dots are painted too and nothing of an older line shows through.
    c.SetBackgroundOpaque(true);
}

} // namespace

gfx::Color ContrastPen(gfx::Color bg) {
    // Green weighs five times as much as red or blue; 0xA0A070 gives 1072 / 7 = 153, so each
    // channel drops by 54.
    const int brightness = (bg.R() + 5 * bg.G() + bg.B()) / 7;
    auto shift = [&](int v) {
        return static_cast<std::uint8_t>(brightness >= 128 ? std::max(v - 54, 0)
                                                           : std::min(v + 100, 255));
    };
    return gfx::Color(shift(bg.R()), shift(bg.G()), shift(bg.B()));
}

void DrawDashedGrid(gfx::Bitmap& picture, int mass) {
    if (mass <= 0) return;
    gfx::Canvas c(picture);
    c.SetPen({gfx::Color::FromRgb(0xA0A070), 1, gfx::PenStyle::Solid, gfx::PenMode::MergePenNot});
    const int w = picture.Width(), h = picture.Height();
    for (int x = mass; x < w; x += mass)
        for (int y0 = 0; y0 < h; y0 += 5) {
            c.MoveTo(x, y0);
            c.LineTo(x, y0 + 2);
        }
    for (int y = mass; y < h; y += mass)
        for (int x0 = 0; x0 < w; x0 += 5) {
            c.MoveTo(x0, y);
            c.LineTo(x0 + 2, y);
        }
}

void DrawDottedGrid(gfx::Canvas& c, int mass) {
    if (mass <= 0) return;
    UseDottedPen(c, c.GetPen().color);
    const int w = c.Target().Width(), h = c.Target().Height();
    for (int x = mass; x < w; x += mass) {
        c.MoveTo(x, 0);
        c.LineTo(x, h);
    }
    for (int y = mass; y < h; y += mass) {
        c.MoveTo(0, y);
        c.LineTo(w + 2, y);
    }
}

void RefillEmptyCells(gfx::Bitmap& board, const Belegt& belegt, int mass, bool gitter,
                      gfx::Color background, gfx::Color pen) {
    if (mass <= 0) return;
    gfx::Canvas c(board);
    c.SetBrush({background, gfx::BrushStyle::Solid});
    UseDottedPen(c, pen);
    // With a grid, cell 1 at mass 33 is filled from 34 to 65 and column 33 is left to the line;
    // without one the fill starts at 33.
    const int g = gitter ? 0 : 1;
    for (int i = 0; i < belegt.Spalten(); ++i)
        for (int j = 0; j < belegt.Zeilen(); ++j) {
            if (belegt.IsCovered(i, j)) continue;
            c.FillRect({i * mass + (i > 0 ? 1 : 0) - g, j * mass + (j > 0 ? 1 : 0) - g,
                        (i + 1) * mass, (j + 1) * mass});
            if (!gitter) continue;
            if (i > 0) {
                c.MoveTo(i * mass, j * mass);
                c.LineTo(i * mass, (j + 1) * mass);
            }
            if (j > 0) {
                c.MoveTo(i * mass, j * mass);
                c.LineTo((i + 1) * mass, j * mass);
            }
        }
}

} // namespace strapix
