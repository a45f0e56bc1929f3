#pragma once

#include "tilbo/Puzzle.h"
#include "tilbo/Zufall.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tilbo {

// An unfinished tile game as it is kept: the clock, the band's scroll
// position, how the pieces were dealt (their slots and the turning draws)
// and every move since. Replayed on the same puzzle it gives board, band
// and pieces pixel for pixel.
struct Spielstand {
    std::int64_t sekunden = 0;
    int pos = 0;
    std::vector<int> plaetze; // the slot of each piece, in file order
    std::vector<int> drehzuege;
    std::vector<Zug> verlauf;
    bool operator==(const Spielstand&) const = default;
};

// The game of `p` as it stands.
Spielstand StandVon(const Puzzle& p, std::int64_t sekunden, int pos);

std::vector<std::uint8_t> Kodieren(const Spielstand& stand);
// Nothing when a field is out of bounds, the slots are not a shuffle of the
// pieces, or the record is cut or too long.
std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten);

// A source that deals the puzzle again exactly as the kept game was dealt.
Zufall Austeilung(const Spielstand& stand);

// Replays the moves on `p`, freshly dealt by Austeilung. A piece still in
// hand goes back where it was taken from. False when the deal, a move or
// the end does not fit (then `p` must be dealt afresh).
bool Nachspielen(const Spielstand& stand, Puzzle& p);

} // namespace tilbo
