#include "bar_puzzle/Document.h"

#include <algorithm>
#include <string>

namespace bar_puzzle {

base::Result<void> CheckBars(std::int32_t mass, const std::vector<Stein>& steine,
                             gfx::Size picture) {
    if (mass <= 0) return base::Fail("grid unit not positive");
    const int spalten = picture.width / mass;
    const int zeilen = picture.height / mass;
    if (spalten < 1 || zeilen < 1) return base::Fail("picture smaller than one cell");
    if (picture.width != spalten * mass || picture.height != zeilen * mass)
        return base::Fail("picture is not a whole number of cells");
    if (steine.empty()) return base::Fail("no bars");

    for (std::size_t i = 0; i < steine.size(); ++i) {
        const Stein& s = steine[i];
        const std::string which = "bar " + std::to_string(i + 1);
        if (s.W < 1) return base::Fail(which + ": number below 1");
        // 64-bit so that huge X or L cannot overflow the bounds test.
        const std::int64_t x = s.X, l = s.L;
        if (l < 1 || x < 0 || s.Y < 0 || s.Y >= zeilen || x + l > spalten)
            return base::Fail(which + ": outside the grid");
    }
    // In row order each row must be laid end to end from column 0 to its
    // right edge: a bar starting before the previous one ends overlaps it,
    // one starting after leaves cells uncovered, a row without bars too.
    std::vector<const Stein*> order;
    order.reserve(steine.size());
    for (const Stein& s : steine)
        order.push_back(&s);
    std::sort(order.begin(), order.end(), [](const Stein* a, const Stein* b) {
        return a->Y != b->Y ? a->Y < b->Y : a->X < b->X;
    });
    std::size_t k = 0;
    for (int row = 0; row < zeilen; ++row) {
        std::int64_t end = 0;
        for (; k < order.size() && order[k]->Y == row; ++k) {
            if (order[k]->X < end) return base::Fail("bars overlap in row " + std::to_string(row));
            if (order[k]->X > end) return base::Fail("a cell of row " + std::to_string(row) +
                                                     " belongs to no bar");
            end = std::int64_t{order[k]->X} + order[k]->L;
        }
        if (end != spalten)
            return base::Fail("a cell of row " + std::to_string(row) + " belongs to no bar");
    }
    return {};
}

base::Result<void> CheckPlayable(const Document& doc) {
    return CheckBars(doc.Mass, doc.Steine, {doc.picture.Width(), doc.picture.Height()});
}

} // namespace bar_puzzle
