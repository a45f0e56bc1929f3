#include "bar_puzzle/Document.h"

#include <string>

namespace bar_puzzle {

base::Result<void> CheckPlayable(const Document& doc) {
    if (doc.Mass <= 0) return base::Fail("grid unit not positive");
    const int spalten = doc.Spalten();
    const int zeilen = doc.Zeilen();
    if (spalten < 1 || zeilen < 1) return base::Fail("picture smaller than one cell");
    if (doc.picture.Width() != spalten * doc.Mass || doc.picture.Height() != zeilen * doc.Mass)
        return base::Fail("picture is not a whole number of cells");
    if (doc.Steine.empty()) return base::Fail("no bars");

    std::vector<std::uint8_t> covered(static_cast<std::size_t>(spalten) * zeilen, 0);
    for (std::size_t i = 0; i < doc.Steine.size(); ++i) {
        const Stein& s = doc.Steine[i];
        const std::string which = "bar " + std::to_string(i + 1);
        if (s.W < 1) return base::Fail(which + ": number below 1");
        // 64-bit so that huge X or L cannot overflow the bounds test.
        const std::int64_t x = s.X, l = s.L;
        if (l < 1 || x < 0 || s.Y < 0 || s.Y >= zeilen || x + l > spalten)
            return base::Fail(which + ": outside the grid");
        for (std::int64_t c = x; c < x + l; ++c) {
            std::uint8_t& cell = covered[static_cast<std::size_t>(s.Y) * spalten + c];
            if (cell) return base::Fail(which + ": overlaps another bar");
            cell = 1;
        }
    }
    // n <= cells follows from the overlap test, so this also catches gaps.
    for (std::uint8_t cell : covered)
        if (!cell) return base::Fail("a cell belongs to no bar");
    return {};
}

} // namespace bar_puzzle
