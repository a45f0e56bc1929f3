#include "strapix/Spiel.h"

#include <utility>

namespace strapix {

Spiel::Spiel(std::vector<bar_puzzle::Stein> steine, int spalten, int zeilen)
    : steine_(std::move(steine)), belegt_(spalten, zeilen) {
    // Bars the file already marks as placed count as placed.
    for (const auto& s : steine_)
        if (s.W < 1) ++placed_;
}

void Spiel::Deal(std::mt19937& random) {
    // Same odds as drawing indices until an unplaced one comes up, without
    // the chance of drawing for ever.
    std::vector<int> open;
    for (int i = 0; i < Total(); ++i)
        if (steine_[i].W >= 1) open.push_back(i);
    if (open.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    current_ = open[pick(random)];
}

void Spiel::NextBar() {
    for (int step = 1; step <= Total(); ++step) {
        const int i = (current_ + step) % Total();
        if (steine_[i].W >= 1) {
            current_ = i;
            return;
        }
    }
}

bool Spiel::Waehle(int i) {
    if (i < 0 || i >= Total() || steine_[i].W < 1) return false;
    current_ = i;
    return true;
}

bool Spiel::Place(gfx::Point cell) {
    if (Finished() || steine_[current_].W < 1) return false;
    if (!belegt_.Cover(cell.x, cell.y, steine_[current_].L)) return false;
    steine_[current_].W = 0;
    ++placed_;
    return true;
}

} // namespace strapix
