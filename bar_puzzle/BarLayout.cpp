/*
 * Tiles a cell grid with horizontal bars and lets clicks move single cells between neighbours. The
 * bar list and the raster describe the same layout: bar W sits at index W - 1 and the raster holds
 * W in the cells it covers, so an edit has to change both. Reset sizes the grid before neuteile
 * fills it through setzen. anders turns a pixel into a cell and then a list index for Longer or
 * Shorter, which rely on bars being numbered row by row, left to right.
 */
#include "bar_puzzle/BarLayout.h"

#include "bar_puzzle/StatusTexts.h"

#include <algorithm>

namespace bar_puzzle {

void BarLayout::Reset(int Mass, int spalten, int zeilen) {
    mass_ = Mass;
    steine_.clear();
    raster_.Resize(zeilen, spalten);
}

void BarLayout::SetMuster(int muster) {
    // The remainder keeps the sign of muster, hence the added 13: -1 stays -1, becomes 12 and
    // remains 12, while 13 gives 0.
    muster_ = ((muster % kMusterCount) + kMusterCount) % kMusterCount;
}

void BarLayout::NaechstesMuster() {
    SetMuster(muster_ - 1);
}

void BarLayout::leer() {
    raster_.leer();
}

void BarLayout::setzen(const Stein& st) {
    // A grid never holds more bars than cells.
    if (st.W < 1 || st.W > std::int64_t{Spalten()} * Zeilen()) return;
    const auto index = static_cast<std::size_t>(st.W - 1);
    if (steine_.size() < index + 1) steine_.resize(index + 1);
    steine_[index] = st;
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{st.X} + st.L, Spalten());
    for (std::int64_t c = std::max(st.X, 0); c < end; ++c)
        if (raster_.Contains(st.Y, static_cast<int>(c)))
            raster_.Set(st.Y, static_cast<int>(c), st.W);
}

void BarLayout::neuteile(RandomSource& random) {
    leer();
    steine_.clear();
    maketeil(random);
}

void BarLayout::maketeil(RandomSource& random) {
    if (mass_ <= 0) return;
    const int spalten = Spalten();
    // With 18 columns and mass_ 40, 126 / 40 gives 3; 16 columns give 112 / 40 = 2, and smaller
    // results are raised to 2.
    const int v = (spalten * 7) / mass_;
    const int fixed = std::max(v, 2);
    std::int32_t next = static_cast<std::int32_t>(steine_.size()) + 1;
    int p = -1; // length of the last bar of the row above
    for (int y = 0; y < Zeilen(); ++y) {
        random.Reseed();
        int column = 0;
        while (column < spalten) {
            int L;
            switch (muster_) {
            case 0:
                L = 1;
                break;
            case 4:
                L = fixed;
                break;
            case 8:
                // With 7 columns and fixed 2, row 0 is 1, 2, 2, 2 and leaves p at 2, so row 1
                // becomes 2, 2, 2, 1. A bar that stops short of the edge resets p, so only the
                // first bar of an odd row copies it.
                if (y % 2 == 1 && p > 0)
                    L = p;
                else if (column == 0)
                    L = 1;
                else
                    L = fixed;
                break;
            default:
                L = 1 + random.Uniform4();
                break;
            }
            if (column + L < spalten) {
                p = -1;
            } else {
                L = spalten - column;
                p = L;
            }
            setzen(Stein{next, column, y, L});
            ++next;
            column += L;
        }
    }
}

bool BarLayout::Longer(int i) {
    Stein& s = steine_[static_cast<std::size_t>(i)];
    if (s.L == kMaxEditLength) return false;
    Stein* left = s.X > 0 && i > 0 ? &steine_[static_cast<std::size_t>(i - 1)] : nullptr;
    Stein* right = !EndsRow(s) && static_cast<std::size_t>(i + 1) < steine_.size()
                       ? &steine_[static_cast<std::size_t>(i + 1)]
                       : nullptr;
    // The right neighbour gives first: X 2, L 2 beside X 4, L 3 becomes L 3 beside X 5, L 2, and
    // column 4 takes this bar's number. A neighbour of length 1 cannot give, as nothing would be
    // left of it.
    if (right && right->L != 1) {
        s.L += 1;
        right->L -= 1;
        right->X += 1;
        raster_.Set(s.Y, s.X + s.L - 1, s.W);
        return true;
    }
    if (left && left->L != 1) {
        left->L -= 1;
        s.L += 1;
        s.X -= 1;
        raster_.Set(s.Y, s.X, s.W);
        return true;
    }
    return false;
}

bool BarLayout::Shorter(int i) {
    Stein& s = steine_[static_cast<std::size_t>(i)];
    if (s.L == 1) return false;
    if (EndsRow(s)) {
        if (s.X <= 0 || i == 0) return false;
        Stein& left = steine_[static_cast<std::size_t>(i - 1)];
        if (left.L == kMaxEditLength) return false;
        s.L -= 1;
        s.X += 1;
        left.L += 1;
        // s.X has already moved, so the cell handed over is the one just left of it.
        raster_.Set(s.Y, s.X - 1, left.W);
        return true;
    }
    if (static_cast<std::size_t>(i + 1) >= steine_.size()) return false;
    Stein& right = steine_[static_cast<std::size_t>(i + 1)];
    if (right.L == kMaxEditLength) return false;
    s.L -= 1;
    right.L += 1;
    right.X -= 1;
    raster_.Set(s.Y, s.X + s.L, right.W);
    return true;
}

EditOutcome BarLayout::anders(int X, int Y, MouseButton button, const gfx::Bitmap& bild,
                              const gfx::Bitmap& vorlage) {
    if (mass_ <= 0 || !bild.Contains(X, Y) || !vorlage.Contains(X, Y)) return {};
    // Division truncates towards zero, so X = 0 and Y = 0 fall into cell 0.
    const int c = (X - 1) / mass_;
    const int r = (Y - 1) / mass_;
    // With mass_ 55, Y 54 and 55 give r 0 but (Y + 1) / 55 = 1, so both count as the line.
    if ((Y + 1) / mass_ != r) return {EditOutcome::OnLine, kStatusStriche};
    if (bild.Pixel(X, Y) != vorlage.Pixel(X, Y)) return {EditOutcome::OnLine, kStatusStriche};
    if (button == MouseButton::Middle || !raster_.Contains(r, c)) return {};
    const int i = raster_.At(r, c) - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= steine_.size()) return {};

    const bool done = button == MouseButton::Left ? Longer(i) : Shorter(i);
    if (!done) return {EditOutcome::Refused, kStatusNichtMoeglich};
    return {EditOutcome::Changed, kStatusAendern};
}

} // namespace bar_puzzle
