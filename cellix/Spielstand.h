#pragma once

#include "cellix/Spiel.h"
#include "cellix/Wabenmaler.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace cellix {

// One step that changed the board: a cell painted into its field (when the
// next one was placed), or a new background for the fields still empty.
// Replayed in order they give the board pixel for pixel.
struct Wabenschritt {
    enum class Art : std::uint8_t { Malen = 1, Hintergrund = 2 };
    Art art = Art::Malen;
    int teil = 0; // Malen: index into Teile
    int feld = 0; // Malen: field index
    gfx::Color farbe;
    bool operator==(const Wabenschritt&) const = default;
};

// An unfinished honeycomb game as it is kept.
struct Spielstand {
    std::int64_t sekunden = 0;
    gfx::Color hintergrund;
    bool markierung = false; // "Markierung" pressed
    std::vector<Wabenschritt> verlauf;
    // The cell placed last, still on its own picture above the board.
    int letzteTeil = -1;
    int letzteFeld = -1;
    // The cell (index into Teile) in each slot, -1 for an empty one.
    std::array<int, 3> schieber{-1, -1, -1};
    bool operator==(const Spielstand&) const = default;
};

std::vector<std::uint8_t> Kodieren(const Spielstand& stand);
// Reads a kept game of a puzzle of `teile` cells; nothing when a field is
// out of bounds or the record is cut or too long.
std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten, int teile);

// Gives the fresh game `spiel` the kept cells: every painted cell and the
// one placed last on its field, the slots' cells dealt. False when a cell
// or field is used twice, a cell has no number, the slots do not hold what
// the count of cells left says, or nothing is left to play.
bool Fortsetzen(const Spielstand& stand, Spiel& spiel);

// Replays the board steps on the fresh board of the loaded puzzle.
void Nachmalen(const Spielstand& stand, const Spiel& spiel, const gfx::Bitmap& loesung,
               gfx::Color startfarbe, gfx::Bitmap& brett);

} // namespace cellix
