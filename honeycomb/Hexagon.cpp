/*
 * Works out which pixels a hexagonal cell covers and draws it. The constructor stores the first
 * and last row of every column, and the containment, outline and count queries read those tables.
 * Drawing passes the corner points straight to the canvas, so makepoints and the tables must
 * describe the same shape.
 */
#include "honeycomb/Hexagon.h"

#include "platform/gfx/Canvas.h"

namespace honeycomb {

namespace {

// Nearest integer to a / b for a >= 0, b > 0. With h - 1 odd no exact half
// can occur, so the direction of halves does not matter.
int RoundDiv(int a, int b) {
    return (2 * a + b) / (2 * b);
}

} // namespace

Hexagon::Hexagon(const CellSize& m) : m_(m), top_(m.s), bottom_(m.s) {
    const int s = m.s, h = m.h, q = m.q;
    for (int x = 0; x < h; ++x) {
        // Falls from q - 1 at x = 0 to 0 at x = h - 1; with h = 4 and q = 3 the rows are 2, 1, 1,
        // 0. h must be at least 2, since h - 1 is the divisor.
        top_[x] = RoundDiv((q - 1) * (h - 1 - x), h - 1);
        bottom_[x] = s - q + RoundDiv((q - 1) * x, h - 1);
    }
    for (int x = h; x < s; ++x) {
        top_[x] = RoundDiv((q - 1) * (x - h), h - 1);
        bottom_[x] = s - q + RoundDiv((q - 1) * (s - 1 - x), h - 1);
    }
}

bool Hexagon::Contains(int x, int y) const {
    return x >= 0 && x < m_.s && y >= top_[x] && y <= bottom_[x];
}

bool Hexagon::OnOutline(int x, int y) const {
    // Also keeps x within the tables before they are indexed below.
    if (!Contains(x, y)) return false;
    if (y == top_[x] || y == bottom_[x]) return true;
    return (x == 0 || x == m_.s - 1) && y >= m_.q - 1 && y <= m_.s - m_.q;
}

int Hexagon::PixelCount() const {
    int n = 0;
    for (int x = 0; x < m_.s; ++x)
        n += bottom_[x] - top_[x] + 1;
    return n;
}

std::array<gfx::Point, 8> Hexagon::makepoints(const CellSize& m, int X, int Y) {
    const int s = m.s, h = m.h, q = m.q;
    return {{{X, Y + q - 1},
             {X + h - 1, Y},
             {X + h, Y},
             {X + s - 1, Y + q - 1},
             {X + s - 1, Y + s - q},
             {X + h, Y + s - 1},
             {X + h - 1, Y + s - 1},
             {X, Y + s - q}}};
}

void Sechseck(gfx::Canvas& canvas, const CellSize& m, int X, int Y) {
    canvas.Polygon(Hexagon::makepoints(m, X, Y));
}

} // namespace honeycomb
