/*
 * Works out how many cells fit the player's window and a picture, and picks the starting grid from
 * those limits.
 */
#include "tilbo_maker/Grenzen.h"

#include "tilbo/Geometrie.h"
#include "tilbo/Masze.h"
#include "tilbo/PuxLeser.h"

#include <algorithm>

namespace tilbo_maker {

using tilbo::kZelle;

Grenzen Grenzen::Fenster(gfx::Size arbeitsflaeche) {
    // The window's width follows the columns only, its height the rows only.
    const gfx::Size klein{kMindest * kZelle, kMindest * kZelle};
    Grenzen g;
    // Counts up from kMindest while the window for one more column still fits, so a tiny work area
    // still yields 2.
    while (g.maxSpalten < tilbo::kMaxSeite &&
           tilbo::Masze::Client({(g.maxSpalten + 1) * kZelle, klein.height}, true).width <=
               arbeitsflaeche.width)
        ++g.maxSpalten;
    while (g.maxZeilen < tilbo::kMaxSeite &&
           tilbo::Masze::Client({klein.width, (g.maxZeilen + 1) * kZelle}, true).height <=
               arbeitsflaeche.height)
        ++g.maxZeilen;
    return g;
}

bool Grenzen::Erlaubt(int spalten, int zeilen) const {
    return spalten >= kMindest && zeilen >= kMindest && spalten <= maxSpalten &&
           zeilen <= maxZeilen && spalten * zeilen <= tilbo::kMaxTeile;
}

gfx::Size Grenzen::Start(gfx::Size bild) const {
    // The inner max keeps the upper bound from falling below kMindest, which std::clamp requires.
    const int spalten = std::clamp(5, kMindest, std::max(maxSpalten, kMindest));
    // Rounds to the nearest row: 5 columns on 800 x 600 give (6000 + 800) / 1600 = 4. The max
    // guards the division against a width of 0.
    const int zeilen =
        (2 * spalten * bild.height + std::max(bild.width, 1)) / (2 * std::max(bild.width, 1));
    return {spalten, std::clamp(zeilen, kMindest, std::max(maxZeilen, kMindest))};
}

Grenzen Grenzen::Bild(gfx::Size bild, Grenzen fenster) {
    return {std::min(fenster.maxSpalten, bild.width / kZelle),
            std::min(fenster.maxZeilen, bild.height / kZelle)};
}

} // namespace tilbo_maker
