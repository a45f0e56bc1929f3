#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Point.h"
#include "strapix/Spiel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace strapix {

// One step that changed the board: a bar dropped on a cell, or a new
// background for the cells still empty. Replayed in order they give the
// board pixel for pixel, overlaps and all.
struct Brettschritt {
    enum class Art : std::uint8_t { Legen = 1, Hintergrund = 2 };
    Art art = Art::Legen;
    int stein = 0;    // Legen: index into the bars
    gfx::Point zelle; // Legen: the bar's leftmost cell
    gfx::Color farbe; // Hintergrund
    bool operator==(const Brettschritt&) const = default;
};

// An unfinished bar game as it is kept: the clock, the bar beside the
// board, the background and the board's steps.
struct Spielstand {
    int sekunden = 0;
    int aktuell = 0;
    gfx::Color hintergrund;
    std::vector<Brettschritt> verlauf;
    bool operator==(const Spielstand&) const = default;
};

std::vector<std::uint8_t> Kodieren(const Spielstand& stand);
// Reads a kept game of a puzzle of `steine` bars; nothing when a field is
// out of bounds or the record is cut or too long.
std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten, int steine);

// What replaying needs of the loaded puzzle.
struct Brettvorlage {
    const gfx::Bitmap& loesung;
    int mass = 0;
    bool gitter = false;
    gfx::Color grund; // the board's colour before any background was chosen
};

// A bar's picture: its cells cut from the solution on `hintergrund`.
gfx::Bitmap Balkenbild(const gfx::Bitmap& loesung, const bar_puzzle::Stein& s, int mass,
                       gfx::Color hintergrund);

// Replays the kept steps on a fresh game and its empty board and makes the
// kept bar the current one. False when a step or the current bar does not
// fit this puzzle or its game state (game and board are then half done and
// must be thrown away).
bool Nachspielen(const Spielstand& stand, const Brettvorlage& vorlage, Spiel& spiel,
                 gfx::Bitmap& brett);

} // namespace strapix
