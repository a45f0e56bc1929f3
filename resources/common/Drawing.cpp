/*
 * Drawing helpers for a canvas whose pen, brush and font stay as the last helper set them. Shape
 * selects pen and brush for the outline calls that follow, while Fill replaces only the brush, so
 * a shape drawn after a Fill needs its colours set again. The larger figures are layered from
 * these two, later steps covering parts of earlier ones.
 */
#include "resources/common/Drawing.h"

#include "resources/common/ButtonStrips.h"

#include <array>

namespace resources {

void Fill(gfx::Canvas& c, gfx::Rect r, gfx::Color color) {
    c.SetBrush({color, gfx::BrushStyle::Solid});
    c.FillRect(r);
}

void Shape(gfx::Canvas& c, gfx::Color pen, gfx::Color brush, int width) {
    c.SetPen({pen, width, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.SetBrush({brush, gfx::BrushStyle::Solid});
}

void Text(gfx::Canvas& c, gfx::Rect r, std::string_view text, const gfx::Font& font,
          unsigned flags) {
    c.SetFont(font);
    c.SetBackgroundOpaque(false);
    c.DrawText(r, text, flags | gfx::kTextNoPrefix);
}

void HoneyCell(gfx::Canvas& c, int s, int x, int y, gfx::Color pen, gfx::Color brush) {
    Shape(c, pen, brush);
    // With s = 16, h is 8 and q is 4: each tip is two pixels wide, at x + 7 and x + 8, and the
    // upright sides run from y + 3 to y + 12, which keeps the cell symmetric in an even-sided
    // square.
    const int h = s / 2, q = s / 4;
    const std::array<gfx::Point, 8> p = {{{x, y + q - 1},
                                          {x + h - 1, y},
                                          {x + h, y},
                                          {x + s - 1, y + q - 1},
                                          {x + s - 1, y + s - q},
                                          {x + h, y + s - 1},
                                          {x + h - 1, y + s - 1},
                                          {x, y + s - q}}};
    c.Polygon(p);
}

void SignBars(gfx::Canvas& c, int x, int y, int cell, std::span<const SignBar> bars,
              BarRelief relief) {
    for (const SignBar& b : bars) {
        // With cell 8 a bar of length 2 is 15 pixels wide and the next row starts 9 pixels lower:
        // the gap across comes off the bar, the gap between rows is added to the step.
        const gfx::Rect r =
            gfx::Rect::FromXywh(x + b.col * cell, y + b.row * (cell + 1), b.len * cell - 1, cell);
        const gfx::Color color = gfx::Color::FromRgb(b.color);
        Fill(c, r, color);
        Fill(c, {r.left, r.top, r.right, r.top + 1}, Lighter(color, 60));
        if (relief == BarRelief::LitTopShadedBottom)
            Fill(c, {r.left, r.bottom - 1, r.right, r.bottom}, Darker(color, 40));
    }
}

void JigsawPiece(gfx::Canvas& c, int x, int y, int s, gfx::Color pen, gfx::Color face,
                 gfx::Color back) {
    const int k = s * 2 / 5; // knob diameter
    // The square comes first: both knob ellipses overlap its edge, and the face fills then erase
    // the lines inside the joint.
    Shape(c, pen, face);
    c.Rectangle(x, y, x + s, y + s);
    c.Ellipse(x + (s - k) / 2, y - k + 2, x + (s + k) / 2, y + 3);
    c.Ellipse(x + s - 3, y + (s - k) / 2, x + s + k - 2, y + (s + k) / 2);
    // The knobs' outlines where they join the square.
    Fill(c, {x + (s - k) / 2 + 2, y, x + (s + k) / 2 - 2, y + 2}, face);
    Fill(c, {x + s - 2, y + (s - k) / 2 + 2, x + s, y + (s + k) / 2 - 2}, face);
    // The socket, in the colour around the piece: a recess into the square;
    // the part of its ellipse outside the square is cut away, or the socket
    // would read as a hollow knob.
    Shape(c, pen, back);
    c.Ellipse(x - 3, y + (s - k) / 2, x + k - 2, y + (s + k) / 2);
    Fill(c, {x - 3, y + (s - k) / 2, x, y + (s + k) / 2}, back);
    // Clears the square's own left edge across the socket's mouth, stopping one pixel short of the
    // ellipse's box at either end.
    Fill(c, {x, y + (s - k) / 2 + 1, x + 1, y + (s + k) / 2 - 1}, back);
}

} // namespace resources
