#include "strapix_builder/Zuschnitt.h"

#include <algorithm>

namespace strapix_builder {
namespace {

constexpr int kStreifen = 5;

// Marks and sets the near or far border of one direction from position v.
void Edge(int v, int size, int& nearMargin, int& farMargin, bool& nearMoved, bool& farMoved) {
    const int mid = size / 2;
    if ((v < mid && !farMoved) || nearMoved) {
        nearMargin = v;
        nearMoved = true;
    }
    if ((v > mid && !nearMoved) || farMoved) {
        farMargin = size - v - 1;
        farMoved = true;
    }
}

// The border that was dragged across the other one stays; the other is put
// 5 pixels beyond it. Near the picture's end the dragged border gives way
// so that no margin becomes negative.
void Uncross(int size, int& moved, int& other) {
    other = size - moved - kStreifen;
    if (other < 0) {
        other = 0;
        moved = std::max(0, size - kStreifen);
    }
}

} // namespace

void Zuschnitt::Setzen(bar_puzzle::GridFit& r, TrimButton button, gfx::Point p, gfx::Size bild) {
    if (bild.width <= 0 || bild.height <= 0) return;
    const int x = std::clamp(p.x, 0, bild.width - 1);
    const int y = std::clamp(p.y, 0, bild.height - 1);
    if (button == TrimButton::Left)
        Edge(x, bild.width, r.randLinks, r.randRechts, links_, rechts_);
    else
        Edge(y, bild.height, r.randOben, r.randUnten, oben_, unten_);
}

void Zuschnitt::Loslassen(bar_puzzle::GridFit& r, gfx::Size bild) {
    const int w = bild.width, h = bild.height;
    if (links_ && w - r.randRechts <= r.randLinks)
        Uncross(w, r.randLinks, r.randRechts);
    else if (rechts_ && w - r.randRechts <= r.randLinks)
        Uncross(w, r.randRechts, r.randLinks);
    else if (oben_ && h - r.randUnten <= r.randOben)
        Uncross(h, r.randOben, r.randUnten);
    else if (unten_ && h - r.randUnten <= r.randOben)
        Uncross(h, r.randUnten, r.randOben);
    Vergessen();
}

} // namespace strapix_builder
