/*
 * Holds the state of one game: it deals cells, turns a drop position into a field and records
 * which number lies where. A placement runs through fach, holfeld and belegt, then setzen, then
 * naechste with abz set. felder_ and ausgeteilt_ have one entry per cell in teile_. setzen and
 * leeren leave rest_ alone; once the game is built, naechste and Uebernehmen change it.
 */
#include "cellix/Spiel.h"

#include <algorithm>

namespace cellix {

Spiel::Spiel(const honeycomb::CellSize& m, std::vector<honeycomb::Teil> Teile, int breite,
             int hoehe)
    : gitter_(honeycomb::CellGrid::FromPicture(m, breite, hoehe)), teile_(std::move(Teile)),
      felder_(teile_.size(), 0), ausgeteilt_(teile_.size(), 0),
      rest_(static_cast<int>(teile_.size())) {}

Gabe Spiel::naechste(std::mt19937& zufall, bool abz) {
    // At rest_ 4 the count still includes the cell just placed; two more lie in slots and one is
    // undealt. That one is dealt and rest_ becomes 3. The next three placements deal nothing and
    // lead to 2, 1 and 0, where Ende is returned.
    if (rest_ >= 4) {
        // Uniform among the cells not dealt yet; there is always one, since
        // at most three unplaced cells lie in the slots.
        const auto frei = static_cast<int>(std::count(ausgeteilt_.begin(), ausgeteilt_.end(), 0));
        if (frei > 0) {
            // Picks the k-th undealt cell. With ausgeteilt_ 5, 0, 7, 0 and k = 1, index 1 uses up
            // the count and index 3 is taken.
            int k = std::uniform_int_distribution<int>(0, frei - 1)(zufall);
            int b = 0;
            for (;; ++b)
                if (ausgeteilt_[b] == 0 && k-- == 0) break;
            if (abz) --rest_;
            ausgeteilt_[b] = teile_[b].W;
            return {Austeilen::Ausgeteilt, b};
        }
    }
    if (rest_ > 0) --rest_;
    return {rest_ >= 1 ? Austeilen::Leer : Austeilen::Ende, -1};
}

void Spiel::Uebernehmen(std::vector<int> felder, std::vector<int> ausgeteilt, int rest) {
    // Vectors of the wrong length are dropped and the game stays as it was.
    if (felder.size() != teile_.size() || ausgeteilt.size() != teile_.size()) return;
    felder_ = std::move(felder);
    ausgeteilt_ = std::move(ausgeteilt);
    rest_ = rest;
}

Ziel Spiel::fach(int L, int T, gfx::Point board) const {
    const honeycomb::CellSize& m = Mass();
    const int X = L + m.h - board.x;
    const int Y = T + m.q - board.y - 8;
    Ziel z;
    if (Y < m.q && T < board.y - 10)
        z.zeile = -1;
    else
        // Rows lie one pitch apart; with h + q a tall board drifts a row off.
        z.zeile = Y / m.p;
    z.zeile = std::min(z.zeile, zeilen() - 1);
    const bool ungerade = honeycomb::CellGrid::IsOdd(z.zeile);
    // Odd rows start h further right and hold one place fewer. With s = 60 and h = 30, X = 70 is
    // place 1 in an even row but place 0 in an odd one.
    z.spalte = ungerade ? (X + m.h) / m.s - 1 : X / m.s;
    const int letzte = ungerade ? spalten() - 2 : spalten() - 1;
    if (z.spalte > letzte) z.spalte = letzte;
    if (z.spalte < 0) z.spalte = 0;
    return z;
}

int Spiel::holfeld(Ziel z) const {
    if (z.zeile < 0 || z.zeile >= zeilen() || z.spalte < 0 ||
        z.spalte >= gitter_.CellsInRow(z.zeile))
        return -1;
    const int feld = gitter_.FieldIndex(z.zeile, z.spalte);
    // The grid may have more fields than there are cells; those beyond count as outside.
    return feld < Anzahl() ? feld : -1;
}

bool Spiel::belegt(int feld) const {
    return feld < 0 || feld >= Anzahl() || felder_[feld] > 0;
}

void Spiel::setzen(int feld, int W) {
    if (feld >= 0 && feld < Anzahl()) felder_[feld] = W;
}

void Spiel::leeren(int feld) {
    setzen(feld, 0);
}

Ziel Spiel::Lage(int feld) const {
    // Two rows hold 2 * spalten - 1 cells, the even one first.
    const int paar = 2 * spalten() - 1;
    if (paar <= 0 || feld < 0) return {};
    // With 5 columns a pair of rows holds 9 fields: field 12 is row 2, place 3, and field 7 is row
    // 1, place 2.
    const int r2 = feld / paar, k = feld % paar;
    if (k < spalten()) return {2 * r2, k};
    return {2 * r2 + 1, k - spalten()};
}

gfx::Point Spiel::Quadrat(int feld) const {
    return Quadrat(Lage(feld));
}

// An empty field holds 0 and is therefore reported as wrong too.
std::vector<int> Spiel::falscheFelder() const {
    std::vector<int> out;
    for (int i = 0; i < Anzahl(); ++i)
        if (felder_[i] != i + 1) out.push_back(i);
    return out;
}

} // namespace cellix
