/*
 * Does the arithmetic of the staggered grid: its size from a picture, its cell numbers and the
 * squares in and around it. Teile and FieldIndex both go row by row, so W - 1 is a cell's field
 * index.
 */
#include "honeycomb/CellGrid.h"

namespace honeycomb {

CellGrid CellGrid::FromPicture(const CellSize& m, int width, int height) {
    // Both divisions round down: with s = 20 a height of 52 gives (52 - 5 + 1) / 16 = 3 rows, and
    // so does 60. Callers needing an exact fit must compare the picture size afterwards.
    return CellGrid(m, width / m.s, (height - m.q + 1) / m.p);
}

// With 3 columns, r = 2 and k = 1 give 3 + 2 + 1 = 6.
int CellGrid::FieldIndex(int r, int k) const {
    // Rows 0..r-1 hold ceil(r/2) even rows and floor(r/2) odd ones.
    return spalten_ * ((r + 1) / 2) + (spalten_ - 1) * (r / 2) + k;
}

std::int64_t CellGrid::CellCount() const {
    return std::int64_t(spalten_) * ((zeilen_ + 1) / 2) +
           std::int64_t(spalten_ - 1) * (zeilen_ / 2);
}

std::vector<Teil> CellGrid::Teile() const {
    std::vector<Teil> out;
    out.reserve(static_cast<std::size_t>(CellCount()));
    for (int r = 0; r < zeilen_; ++r)
        for (int k = 0; k < CellsInRow(r); ++k) {
            const gfx::Point sq = Square(r, k);
            out.push_back({sq.x, sq.y, static_cast<std::int32_t>(out.size() + 1)});
        }
    return out;
}

std::vector<gfx::Point> CellGrid::RingSquares(RingOrder order) const {
    std::vector<gfx::Point> out;
    auto topBottom = [&] {
        for (int c = 0; c <= spalten_; ++c) {
            out.push_back(Square(-1, c - 1));
            out.push_back(Square(zeilen_, c - 1));
        }
    };
    auto sides = [&] {
        for (int r = -1; r <= zeilen_; ++r) {
            out.push_back(Square(r, -1));
            out.push_back(Square(r, CellsInRow(r)));
        }
    };
    if (order == RingOrder::TopBottomFirst) {
        topBottom();
        sides();
    } else {
        sides();
        topBottom();
    }
    return out;
}

} // namespace honeycomb
