#pragma once

#include "honeycomb/CellGrid.h"
#include "honeycomb/CellSize.h"
#include "honeycomb/Teil.h"
#include "platform/gfx/Point.h"

#include <random>
#include <vector>

namespace cellix {

// Where a cell let go lands: a row and a place in it; row -1 sends it back.
struct Ziel {
    int zeile = -1;
    int spalte = 0;
    constexpr bool operator==(const Ziel&) const = default;
};

// What dealing into a slot gave.
enum class Austeilen {
    Ausgeteilt, // a cell lies in the slot
    Leer,       // no cell left to deal; the slot stays empty
    Ende,       // the last cell was placed
};

struct Gabe {
    Austeilen was = Austeilen::Leer;
    int teil = -1; // index into Teile when dealt
};

// One honeycomb game without any window: the cells, which were dealt, which
// field holds which cell, and where a dropped cell lands.
class Spiel {
  public:
    Spiel() = default;
    // The grid is the one the solution picture of `breite` x `hoehe` holds.
    Spiel(const honeycomb::CellSize& m, std::vector<honeycomb::Teil> Teile, int breite, int hoehe);

    const honeycomb::CellSize& Mass() const { return gitter_.Mass(); }
    const honeycomb::CellGrid& Gitter() const { return gitter_; }
    int spalten() const { return gitter_.Spalten(); }
    int zeilen() const { return gitter_.Zeilen(); }
    int Anzahl() const { return static_cast<int>(teile_.size()); }
    const std::vector<honeycomb::Teil>& Teile() const { return teile_; }
    // Per field index: the number W of the cell on it, 0 while empty.
    const std::vector<int>& Felder() const { return felder_; }
    // Per cell: its W once dealt, 0 before.
    const std::vector<int>& ausgeteilt() const { return ausgeteilt_; }
    // Cells not yet placed.
    int rest() const { return rest_; }

    // Deals a random cell not dealt yet while at least 4 are unplaced;
    // `abz` counts the placement that made room. Below that only counts down.
    Gabe naechste(std::mt19937& zufall, bool abz);

    // The drop target of a cell whose top-left corner lies at (L, T), for a
    // board whose top-left corner lies at `board` (same coordinates).
    Ziel fach(int L, int T, gfx::Point board) const;
    // The field index of a target; -1 for a target outside the grid.
    int holfeld(Ziel z) const;
    // An invalid field counts as taken, so nothing is ever put there.
    bool belegt(int feld) const;
    void setzen(int feld, int W);
    void leeren(int feld);

    // Takes over a kept game's fields, dealt cells and count of cells left
    // (checked by the caller against this puzzle).
    void Uebernehmen(std::vector<int> felder, std::vector<int> ausgeteilt, int rest);

    // Row and place of a field index.
    Ziel Lage(int feld) const;
    // The top-left corner of the field's square on the board.
    gfx::Point Quadrat(int feld) const;
    gfx::Point Quadrat(Ziel z) const { return gitter_.Square(z.zeile, z.spalte); }

    // Fields whose cell is not their own (Felder[i] != i + 1).
    std::vector<int> falscheFelder() const;

  private:
    honeycomb::CellGrid gitter_{honeycomb::CellSize{}, 0, 0};
    std::vector<honeycomb::Teil> teile_;
    std::vector<int> felder_;
    std::vector<int> ausgeteilt_;
    int rest_ = 0;
};

} // namespace cellix
