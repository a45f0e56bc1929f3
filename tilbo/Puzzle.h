#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Point.h"
#include "tilbo/Bandbild.h"
#include "tilbo/Farben.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/Tl.h"
#include "tilbo/Zufall.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tilbo {

// One move of play, kept so that an unfinished game can be replayed
// exactly: band slots in `a`, board cells in (`a`, `b`).
struct Zug {
    enum class Art : std::uint8_t { Drehen = 1, Nehmen, Zurueck, Ablegen, Abheben, Untergrund };
    Art art = Art::Drehen;
    int a = 0;
    int b = 0;
    gfx::Color farbe;
    bool operator==(const Zug&) const = default;
};

struct LadeAusgang {
    LadeStatus status = LadeStatus::Ladefehler;
    std::string grund; // for tests and logs
    int spalten = 0;   // the puzzle's size, when ZuGross
    int zeilen = 0;
};

// The state of one tile puzzle and the rules of play on it, without any
// window. Positions of pieces are in board-picture coordinates (relative to
// the board's top-left corner) or in band-picture coordinates; the window
// adds its controls' offsets. Pieces are addressed by their place
// (column, row) in `stuecke`, which never changes.
class Puzzle {
  public:
    Puzzle() = default;
    // The band refers to the pieces' pictures; moving keeps them in place.
    Puzzle(const Puzzle&) = delete;
    Puzzle& operator=(const Puzzle&) = delete;
    Puzzle(Puzzle&&) = default;
    Puzzle& operator=(Puzzle&&) = default;

    int xmax = -1; // -1 while no puzzle is held
    int ymax = -1;
    std::vector<std::vector<Tl>> stuecke; // [column][row], file order
    std::vector<std::vector<Drei>> brett; // [column][row]
    std::vector<int> plaetze; // per band slot: >= 0 while it holds its piece, else kLeer
    Bandbild bandbild;
    gfx::Bitmap brettbild; // the board picture with the placed pieces
    gfx::Bitmap loesung;   // all pieces at home, made before any turning
    std::uint8_t mitloesung = 0;
    std::uint8_t mitdrehen = 0;
    int gedreht = 0;      // pieces turned when dealt
    bool geladen = false; // a dealt puzzle can be played on the board
    gfx::Color grundfarbe = kGrundfarbe;
    gfx::Color punktfarbe = dunkler(kGrundfarbe);
    // The turning draws of the deal, and every move since, in order.
    std::vector<int> drehzuege;
    std::vector<Zug> verlauf;

    int Spalten() const { return xmax + 1; }
    int Zeilen() const { return ymax + 1; }
    int Teile() const { return Spalten() * Zeilen(); }

    // Loads and deals. The previous puzzle is gone first, whatever the
    // outcome; after a failure no puzzle is held and the board picture is the
    // 152 x 152 empty board. Colours return to their defaults.
    // `passt` may refuse the puzzle's size before its pieces are read.
    LadeAusgang laden(const std::string& pfad, const Zufall& zufall,
                      const Groessenpruefung& passt = {});
    LadeAusgang Laden(std::span<const std::uint8_t> datei, const Zufall& zufall,
                      const Groessenpruefung& passt = {});
    // Takes over a puzzle read elsewhere and deals it.
    void Austeilen(PuxDatei datei, const Zufall& zufall);
    // Releases all pieces and empties the state.
    void frei();

    Tl& Stueck(gfx::Point teil) { return stuecke[teil.x][teil.y]; }
    const Tl& Stueck(gfx::Point teil) const { return stuecke[teil.x][teil.y]; }
    // The piece dealt to band slot `k`.
    std::optional<gfx::Point> findteil(int k) const;
    // Where a picture sits in band slot `k`: centred.
    static gfx::Point BandPosition(int k, const gfx::Bitmap& bild);
    // Where the piece's picture sits when it lies in `zelle` (board coordinates).
    static gfx::Point BrettPosition(gfx::Point zelle, const Tl& teil);
    bool SlotBelegt(int k) const {
        return k >= 0 && k < static_cast<int>(plaetze.size()) && plaetze[k] >= 0;
    }

    // --- band ---
    // Turns the piece of slot `k` clockwise and redraws its slot. False if
    // the slot is empty.
    bool ImBandDrehen(int k);
    // Takes the piece of slot `k` in hand: leaves its dotted trace in the
    // band. The slot stays counted as occupied until the piece is placed.
    std::optional<gfx::Point> AusBandNehmen(int k);
    // A piece flown back to slot `k` covers its trace again.
    void InsBandZurueck(gfx::Point teil, int k);

    // --- board ---
    // The cell a piece dropped with its picture's top-left at `pos` snaps
    // into, if the drop is accepted.
    std::optional<gfx::Point> Ablageziel(gfx::Point teil, gfx::Point pos) const;
    // Lays the piece into `zelle` (an accepted drop, or a piece flown back to
    // the cell it was lifted from). `ausPlatz` is the band slot it came from.
    // False, and nothing changes, if the cell is outside or occupied.
    bool Ablegen(gfx::Point teil, gfx::Point zelle, std::optional<int> ausPlatz);
    // The cell whose piece a press at (x, y) on the board lifts: presses on a
    // neighbour's knob, or inside a socket that holds a neighbour's knob,
    // take that neighbour.
    std::optional<gfx::Point> Anfassen(int x, int y) const;
    // Takes the piece of `zelle` off the board and wipes its footprint;
    // the piece's place in `stuecke`, or nothing if the cell is empty.
    std::optional<gfx::Point> Abheben(gfx::Point zelle);
    // Every cell holds its own piece.
    bool prf() const;

    // Changes the background of board, pieces and band to `c` and picks the
    // dot colour for it. The solution picture keeps its colours.
    void Untergrund(gfx::Color c);

    // "4 x 3 = 12 Teile"
    std::string Teiletext() const;
    // "5 davon verdreht"
    std::string Drehtext() const;

  private:
    void Vorbereiten();
    LadeAusgang Uebernehmen(PuxErgebnis e, const Zufall& zufall);
    void Mischen(const Zufall& zufall);
    bool Belegt(int c, int r) const;
    const Tl* LiegtIn(int c, int r) const;
    gfx::Point Ort(int serial) const { return {serial / Zeilen(), serial % Zeilen()}; }
};

} // namespace tilbo
