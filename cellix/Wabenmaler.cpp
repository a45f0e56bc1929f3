/*
 * Draws honeycomb cells onto a board picture and cuts them out of a solution picture. makewabe
 * paints a hexagon on black, drauf uses that hexagon as a stencil for picture pixels, and malen
 * puts a cell on the board with black left out. Because black means transparent, a source picture
 * has to go through weg0 before cells are cut from it, or its black pixels become holes. The
 * object holds just the cell geometry; boards and scratch pictures belong to the caller.
 */
#include "cellix/Wabenmaler.h"

#include "honeycomb/Hexagon.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Tint.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace cellix {

using gfx::Color;

void Wabenmaler::makewabe(gfx::Bitmap& Wb, int X, int Y, Color cb, Color cp, bool trans) const {
    // Clearing has to come before the hexagon is drawn, or it would wipe it out.
    if (trans) Wb.Fill(Color::Black());
    gfx::Canvas c(Wb);
    c.SetBrush({cb, gfx::BrushStyle::Solid});
    c.SetPen({cp, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    honeycomb::Sechseck(c, m_, X, Y);
}

void Wabenmaler::drauf(gfx::Bitmap& bm, const gfx::Bitmap& loesung, int i, int j,
                       Color hintergrund) const {
    if (bm.Width() != m_.s || bm.Height() != m_.s) bm.Reset(m_.s, m_.s);
    // The hexagon in `hintergrund` is the stencil: the loop replaces just the pixels that have
    // this colour. With a `hintergrund` other than black the corners therefore stay black and
    // transparent.
    makewabe(bm, 0, 0, hintergrund, hintergrund, true);
    // Row by row over the part of the square inside the picture.
    const int x0 = std::max(0, -i), x1 = std::min(m_.s, loesung.Width() - i);
    // Cell and picture may differ in bytes per pixel, so each pointer moves by its own step. With
    // i = -5, x0 is 5 and q starts at picture column 0.
    const int bb = bm.BytesPerPixel(), lb = loesung.BytesPerPixel();
    for (int y = 0; y < m_.s && x0 < x1; ++y) {
        // Rows above or below the picture are skipped and keep `hintergrund` inside the hexagon.
        if (j + y < 0 || j + y >= loesung.Height()) continue;
        std::uint8_t* d = bm.Row(y) + static_cast<std::size_t>(x0) * bb;
        const std::uint8_t* q = loesung.Row(j + y) + static_cast<std::size_t>(i + x0) * lb;
        for (int x = x0; x < x1; ++x, d += bb, q += lb) {
            if (d[0] != hintergrund.B() || d[1] != hintergrund.G() || d[2] != hintergrund.R())
                continue;
            d[0] = q[0];
            d[1] = q[1];
            d[2] = q[2];
        }
    }
}

void Wabenmaler::makeschieber(gfx::Bitmap& bm, Color hintergrund) const {
    if (bm.Width() != m_.s || bm.Height() != m_.s) bm.Reset(m_.s, m_.s);
    makewabe(bm, 0, 0, hintergrund, hintergrund, true);
}

void Wabenmaler::umrandung(gfx::Bitmap& board, const gfx::Bitmap& loesung,
                           const honeycomb::CellGrid& gitter, bool d, Color farbe,
                           Color hintergrund, gfx::Bitmap& leerWabe) const {
    if (leerWabe.Width() != m_.s || leerWabe.Height() != m_.s) leerWabe.Reset(m_.s, m_.s);
    // The plain hexagon is the same for the whole ring and is made once. With `d` the cell is cut
    // anew for each square, so `leerWabe` ends up holding the last ring cell.
    if (!d) makewabe(leerWabe, 0, 0, farbe, farbe, true);
    for (const gfx::Point sq : gitter.RingSquares(honeycomb::RingOrder::SidesFirst)) {
        if (d) drauf(leerWabe, loesung, sq.x, sq.y, hintergrund);
        malen(board, leerWabe, sq.x, sq.y);
    }
}

void Wabenmaler::makerahmen(gfx::Bitmap& bm) const {
    {
        gfx::Canvas c(bm);
        c.SetBrush({Color::Black(), gfx::BrushStyle::Clear});
        // NotXor with a black pen inverts the pixels under the outline. A second call gives
        // 0x123456 back, but white has become 0x010000 in between and returns as 0xFEFFFF.
        c.SetPen({Color::Black(), 1, gfx::PenStyle::Solid, gfx::PenMode::NotXor});
        honeycomb::Sechseck(c, m_, 0, 0);
    }
    // White turns into black, the cell's transparent colour: there the
    // outline would vanish. It shows in the black that is not transparent.
    const honeycomb::Hexagon hex(m_);
    const int w = std::min(bm.Width(), m_.s), h = std::min(bm.Height(), m_.s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (hex.OnOutline(x, y) && bm.Pixel(x, y) == Color::Black())
                bm.SetPixel(x, y, kSchwarzErsatz);
}

void Wabenmaler::findfehler(gfx::Bitmap& board, const std::vector<gfx::Point>& quadrate,
                            Color farbe) const {
    gfx::Canvas c(board);
    // The clear brush leaves the picture of the field visible under the outline and the dots.
    c.SetBrush({farbe, gfx::BrushStyle::Clear});
    c.SetPen({farbe, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (const gfx::Point sq : quadrate) {
        honeycomb::Sechseck(c, m_, sq.x, sq.y);
        muster(board, sq.x, sq.y, farbe);
    }
}

void Wabenmaler::muster(gfx::Bitmap& board, int x, int y, Color farbe) const {
    const auto p = honeycomb::Hexagon::makepoints(m_, x, y);
    for (int py = y; py < y + m_.s; ++py) {
        // Parity is taken from board coordinates, not from the corner of the field, so the dots of
        // neighbouring fields line up in one grid.
        if ((py & 1) == 0) continue;
        for (int px = x; px < x + m_.s; ++px) {
            if ((px & 1) == 0) continue;
            // Even-odd crossing test against the polygon P0..P7.
            bool innen = false;
            for (std::size_t e = 0; e < p.size(); ++e) {
                const gfx::Point a = p[e], b = p[(e + 1) % p.size()];
                // The range is half open: a corner shared by two edges counts once, and a
                // horizontal edge never matches, which also keeps b.y - a.y from being 0 in the
                // division.
                if (std::min(a.y, b.y) <= py && py < std::max(a.y, b.y)) {
                    const double kx =
                        a.x + double(b.x - a.x) * double(py - a.y) / double(b.y - a.y);
                    // Crossings to the right are counted. With crossings at 10 and 40, px = 21
                    // flips once and is inside, px = 5 flips twice and is outside.
                    if (px < kx) innen = !innen;
                }
            }
            if (innen) board.SetPixel(px, py, farbe);
        }
    }
}

void Wabenmaler::faerben(gfx::Bitmap& board, const honeycomb::CellGrid& gitter,
                         const std::vector<int>& Felder, const gfx::Bitmap& leerWabe) const {
    // `Felder` is numbered row by row and the rows may differ in length, so i runs on instead of
    // being computed from r and k.
    int i = 0;
    for (int r = 0; r < gitter.Zeilen(); ++r)
        for (int k = 0; k < gitter.CellsInRow(r); ++k, ++i) {
            // A list shorter than the grid ends the drawing; the fields after it stay as they are.
            if (i >= static_cast<int>(Felder.size())) return;
            if (Felder[i] != 0) continue;
            const gfx::Point sq = gitter.Square(r, k);
            malen(board, leerWabe, sq.x, sq.y);
        }
}

void Wabenmaler::malen(gfx::Bitmap& board, const gfx::Bitmap& bm, int x, int y) {
    gfx::Canvas c(board);
    c.DrawTransparent(x, y, bm, Color::Black());
}

void Wabenmaler::Dauerbild(gfx::Bitmap& board, const gfx::Bitmap& src, Color hintergrund) {
    const int w = std::min(board.Width(), src.Width());
    const int h = std::min(board.Height(), src.Height());
    // The tint works on raw rows, so the board is brought to 24-bit BGR first.
    if (board.Format() != gfx::PixelFormat::Bgr24) board = board.ToBgr24();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            board.SetPixel(x, y, src.Pixel(x, y));
        // A channel of 200 over a background of 80 becomes (200 + 160) / 3 = 120.
        gfx::TintTwoThirds(board.Row(y), w, hintergrund);
    }
}

void Wabenmaler::weg0(gfx::Bitmap& bm) {
    const int bpp = bm.BytesPerPixel();
    for (int y = 0; y < bm.Height(); ++y) {
        std::uint8_t* p = bm.Row(y);
        for (int x = 0; x < bm.Width(); ++x, p += bpp) {
            // The OR is 0 just when all three channels are 0. A fourth byte, if the format has
            // one, is neither tested nor changed.
            if ((p[0] | p[1] | p[2]) != 0) continue;
            p[0] = kSchwarzErsatz.B();
            p[1] = kSchwarzErsatz.G();
            p[2] = kSchwarzErsatz.R();
        }
    }
}

} // namespace cellix
