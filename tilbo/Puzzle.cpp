/*
 * Plays one tile puzzle without a window: it takes the pieces from the reader, shuffles them into
 * band slots and moves them between band and board while keeping the pictures in step. Both
 * loaders reset everything and pass through Uebernehmen into Austeilen, which sets up board,
 * solution and band. `stuecke` holds the piece data, which the board refers to by serial and the
 * band by pointer. Moves that succeed add an entry to `verlauf`, so the same calls on the same
 * deal rebuild the game.
 */
#include "tilbo/Puzzle.h"

#include "tilbo/Drehen.h"
#include "tilbo/Passen.h"
#include "tilbo/Zeichnen.h"

#include <algorithm>
#include <new>

namespace tilbo {
namespace {

constexpr int kLeerSeite = 152; // the empty board before and after a failed load

} // namespace

// With xmax and ymax at -1 the piece count is 0 and loops over the board do nothing. `brettbild`
// is left alone here; Vorbereiten replaces it.
void Puzzle::frei() {
    stuecke.clear();
    brett.clear();
    plaetze.clear();
    bandbild.Reset(0, grundfarbe);
    loesung = gfx::Bitmap();
    xmax = ymax = -1;
    gedreht = 0;
    geladen = false;
    drehzuege.clear();
    verlauf.clear();
}

// The background goes back to its default before frei, because frei resets the band picture with
// whatever `grundfarbe` holds.
void Puzzle::Vorbereiten() {
    grundfarbe = kGrundfarbe;
    punktfarbe = dunkler(grundfarbe);
    brettbild = gfx::Bitmap(kLeerSeite, kLeerSeite, gfx::PixelFormat::Bgr24, kGrundfarbe);
    mitloesung = mitdrehen = 0;
    frei();
}

LadeAusgang Puzzle::laden(const std::string& pfad, const Zufall& zufall,
                          const Groessenpruefung& passt) {
    Vorbereiten();
    return Uebernehmen(LadePux(pfad, passt), zufall);
}

LadeAusgang Puzzle::Laden(std::span<const std::uint8_t> datei, const Zufall& zufall,
                          const Groessenpruefung& passt) {
    Vorbereiten();
    return Uebernehmen(LesePux(datei, passt), zufall);
}

// Both loaders end here. A read that failed passes on its status and the size, which the window
// needs for its message when the puzzle is too large. Running out of memory halfway through the
// deal leads back to the empty state, so no half-dealt puzzle remains.
LadeAusgang Puzzle::Uebernehmen(PuxErgebnis e, const Zufall& zufall) {
    if (e.status != LadeStatus::Geladen)
        return {e.status, std::move(e.grund), e.datei.Spalten(), e.datei.Zeilen()};
    try {
        Austeilen(std::move(e.datei), zufall);
    } catch (const std::bad_alloc&) {
        Vorbereiten();
        return {LadeStatus::Ladefehler, "memory exhausted"};
    }
    return {LadeStatus::Geladen, {}};
}

void Puzzle::Mischen(const Zufall& zufall) {
    // `vergeben` marks the values already given, so `plaetze` ends as a permutation of 0 to n - 1.
    // Failed draws are counted per slot: with 12 pieces 832 in a row are put up with, and the
    // 833rd takes the smallest unused value.
    const int n = Teile();
    plaetze.assign(n, kLeer);
    std::vector<bool> vergeben(n, false);
    // Draw until an unused value comes. A source that keeps repeating itself
    // far beyond any fair chance must not hang the program: then the
    // smallest unused value is taken.
    const long geduld = 64L * n + 64;
    long fehlzuege = 0;
    for (int platz = 0; platz < n;) {
        int v = zufall(n);
        if (v < 0 || v >= n || vergeben[v]) {
            if (++fehlzuege <= geduld) continue;
            v = static_cast<int>(std::find(vergeben.begin(), vergeben.end(), false) -
                                 vergeben.begin());
        }
        vergeben[v] = true;
        plaetze[platz++] = v;
        fehlzuege = 0;
    }
}

void Puzzle::Austeilen(PuxDatei datei, const Zufall& zufall) {
    drehzuege.clear();
    verlauf.clear();
    xmax = datei.xmax;
    ymax = datei.ymax;
    mitloesung = datei.mitloesung;
    mitdrehen = datei.mitdrehen;
    stuecke = std::move(datei.stuecke);
    // Each cell holds three numbers: the serial of the piece that belongs there, the band slot of
    // the piece lying there, and that piece's serial. The last two are kLeer while the cell is
    // empty.
    brett.assign(Spalten(), std::vector<Drei>(Zeilen()));
    for (int c = 0; c <= xmax; ++c)
        for (int r = 0; r <= ymax; ++r)
            brett[c][r] = {stuecke[c][r].s, kLeer, kLeer};

    brettbild =
        gfx::Bitmap(kZelle * Spalten(), kZelle * Zeilen(), gfx::PixelFormat::Bgr24, grundfarbe);
    geladen = true;

    loesung = brettbild; // same size, same background
    const int n = Teile();
    bandbild.Reset(n, grundfarbe);
    // The shuffle draws come before the turning draws; the solution takes
    // each piece before it is turned. Both in one pass while the picture
    // is still in the cache.
    Mischen(zufall);

    gedreht = 0;
    int j = 0;
    for (int c = 0; c <= xmax; ++c)
        for (int r = 0; r <= ymax; ++r, ++j) {
            Tl& t = stuecke[c][r];
            ZeichneTransparent(loesung, kZelle * c - t.w0, kZelle * r - t.w1, t.b, grundfarbe);
            // The piece in column 1, row 0 always comes upright, so at least
            // one piece shows how the picture stands.
            const bool aufrecht = xmax >= 1 && c == 1 && r == 0;
            // A draw of 0, 1 or 2 turns the piece and 3 leaves it as it is, yet all are recorded,
            // since a replay must use up the same number of draws. A 4 x 3 puzzle takes 12 shuffle
            // draws and then 11 turning draws.
            if (mitdrehen && !aufrecht) {
                const int k = zufall(4);
                drehzuege.push_back(k);
                if (k >= 0 && k <= 2) {
                    Drehe(t, static_cast<Drehung>(k));
                    ++gedreht;
                }
            }
            // The draw for piece j becomes its slot in `t.z`. Afterwards `plaetze` is read by
            // slot, as a mark of being occupied; both readings work because a permutation has no
            // negative entry.
            t.z = plaetze[j];
            bandbild.SetzeTeil(t.z, &t.b);
        }
}

// `z` is kept when a piece goes to the board, so this also finds a piece that has left its slot.
// Callers check SlotBelegt first.
std::optional<gfx::Point> Puzzle::findteil(int k) const {
    for (int c = 0; c <= xmax; ++c)
        for (int r = 0; r <= ymax; ++r)
            if (stuecke[c][r].z == k) return gfx::Point{c, r};
    return std::nullopt;
}

gfx::Point Puzzle::BandPosition(int k, const gfx::Bitmap& bild) {
    return {kPlatz * k + (kPlatz - bild.Width()) / 2, (kBandHoehe - bild.Height()) / 2};
}

gfx::Point Puzzle::BrettPosition(gfx::Point zelle, const Tl& teil) {
    return {kZelle * zelle.x - teil.w0, kZelle * zelle.y - teil.w1};
}

bool Puzzle::ImBandDrehen(int k) {
    if (!SlotBelegt(k)) return false;
    auto ort = findteil(k);
    if (!ort) return false;
    Tl& t = Stueck(*ort);
    // The slot is cleared and shows the turned piece centred.
    Drehe(t, Drehung::Rechts);
    bandbild.SetzeTeil(k, &t.b);
    verlauf.push_back({Zug::Art::Drehen, k});
    return true;
}

std::optional<gfx::Point> Puzzle::AusBandNehmen(int k) {
    if (!SlotBelegt(k)) return std::nullopt;
    auto ort = findteil(k);
    if (!ort) return std::nullopt;
    const Tl& t = Stueck(*ort);
    const gfx::Point p = BandPosition(k, t.b);
    bandbild.higru(t.b, p.x, p.y, punktfarbe, grundfarbe);
    verlauf.push_back({Zug::Art::Nehmen, k});
    return ort;
}

void Puzzle::InsBandZurueck(gfx::Point teil, int k) {
    // Drawn over its own trace, the piece covers every dot of it: the slot
    // shows just the piece again.
    bandbild.SetzeTeil(k, &Stueck(teil).b);
    verlauf.push_back({Zug::Art::Zurueck, k});
}

bool Puzzle::Belegt(int c, int r) const {
    return LiegtIn(c, r) != nullptr;
}

// Gives nullptr outside the board as well as for an empty cell, so Ablageziel can ask about
// neighbours at the rim without a bounds test. Ort splits the serial by rows: with 3 rows, serial
// 7 is column 2, row 1.
const Tl* Puzzle::LiegtIn(int c, int r) const {
    if (c < 0 || r < 0 || c > xmax || r > ymax) return nullptr;
    const int s = brett[c][r][2];
    if (s < 0) return nullptr;
    const gfx::Point o = Ort(s);
    return &stuecke[o.x][o.y];
}

std::optional<gfx::Point> Puzzle::Ablageziel(gfx::Point teil, gfx::Point pos) const {
    if (!geladen) return std::nullopt;
    const Tl& p = Stueck(teil);
    // Truncating division, as the snapping has always done.
    const int col = (pos.x + p.w0 + kFang) / kZelle;
    const int row = (pos.y + p.w1 + kFang) / kZelle;
    if (col < 0 || col > xmax || row < 0 || row > ymax) return std::nullopt;
    if (!PasstAmRand(p.bu, col, row, xmax, ymax)) return std::nullopt;
    if (Belegt(col, row)) return std::nullopt;
    // Truncation rounds small negative sums up to row 0, so a piece held well above the board
    // could still land there; this test bounds that.
    if (pos.y < -kFang) return std::nullopt;
    if (const Tl* l = LiegtIn(col - 1, row); l && !passtwaag(*l, p)) return std::nullopt;
    if (const Tl* r = LiegtIn(col + 1, row); r && !passtwaag(p, *r)) return std::nullopt;
    if (const Tl* o = LiegtIn(col, row - 1); o && !passtsenk(*o, p)) return std::nullopt;
    if (const Tl* u = LiegtIn(col, row + 1); u && !passtsenk(p, *u)) return std::nullopt;
    return gfx::Point{col, row};
}

// Tests only bounds and vacancy; whether the edges fit is for Ablageziel to decide beforehand. A
// slot is released only when the piece comes from the band.
bool Puzzle::Ablegen(gfx::Point teil, gfx::Point zelle, std::optional<int> ausPlatz) {
    if (zelle.x < 0 || zelle.y < 0 || zelle.x > xmax || zelle.y > ymax || Belegt(zelle.x, zelle.y))
        return false;
    const Tl& t = Stueck(teil);
    brett[zelle.x][zelle.y][1] = t.z;
    brett[zelle.x][zelle.y][2] = t.s;
    const gfx::Point p = BrettPosition(zelle, t);
    ZeichneTransparent(brettbild, p.x, p.y, t.b, grundfarbe);
    if (ausPlatz && *ausPlatz >= 0 && *ausPlatz < static_cast<int>(plaetze.size()))
        plaetze[*ausPlatz] = kLeer;
    verlauf.push_back({Zug::Art::Ablegen, zelle.x, zelle.y});
    return true;
}

// A press on background lifts nothing. Otherwise the spot inside the cell decides: x 10, y 35 in
// an empty cell means the left neighbour's knob. In an occupied cell the same spot means that
// neighbour only if the piece has a socket on that side.
std::optional<gfx::Point> Puzzle::Anfassen(int px, int py) const {
    if (!geladen || !brettbild.Contains(px, py)) return std::nullopt;
    if (brettbild.Pixel(px, py) == grundfarbe) return std::nullopt;
    const int c = px / kZelle, r = py / kZelle;
    const int x = px % kZelle, y = py % kZelle;
    const bool mitteX = x >= 27 && x <= 47; // for the top and bottom zones
    const bool mitteY = y >= 27 && y <= 47; // for the left and right zones
    const bool links = x <= 22, rechts = x >= 53, oben = y <= 22, unten = y >= 53;
    const Tl* p = LiegtIn(c, r);
    using P = gfx::Point;
    if (!p) {
        // A neighbour's knob reaching into this empty cell.
        if (links && mitteY && c > 0 && Belegt(c - 1, r)) return P{c - 1, r};
        if (rechts && mitteY && Belegt(c + 1, r)) return P{c + 1, r};
        if (unten && mitteX && Belegt(c, r + 1)) return P{c, r + 1};
        if (oben && mitteX && Belegt(c, r - 1)) return P{c, r - 1};
        return std::nullopt;
    }
    // Inside one of the piece's sockets lies a neighbour's knob.
    if (p->bu[kUnten] == kLoch && unten && mitteX && Belegt(c, r + 1)) return P{c, r + 1};
    if (p->bu[kOben] == kLoch && oben && mitteX && Belegt(c, r - 1)) return P{c, r - 1};
    if (p->bu[kLinks] == kLoch && c >= 1 && links && mitteY && Belegt(c - 1, r)) return P{c - 1, r};
    if (p->bu[kRechts] == kLoch && rechts && mitteY && Belegt(c + 1, r)) return P{c + 1, r};
    return P{c, r};
}

std::optional<gfx::Point> Puzzle::Abheben(gfx::Point zelle) {
    if (!Belegt(zelle.x, zelle.y)) return std::nullopt;
    const gfx::Point ort = Ort(brett[zelle.x][zelle.y][2]);
    // The serial has to be read before this line wipes it. The home serial in the first entry
    // stays, as prf compares against it.
    brett[zelle.x][zelle.y][1] = brett[zelle.x][zelle.y][2] = kLeer;
    const Tl& t = Stueck(ort);
    const gfx::Point p = BrettPosition(zelle, t);
    higru(t.b, brettbild, p.x, p.y, grundfarbe, grundfarbe);
    verlauf.push_back({Zug::Art::Abheben, zelle.x, zelle.y});
    return ort;
}

bool Puzzle::prf() const {
    if (!geladen) return false;
    for (const auto& spalte : brett)
        for (const Drei& d : spalte)
            if (d[0] != d[2]) return false;
    // With turning on, a piece home but turned leaves part of the picture
    // upside down, however well its edges fit.
    for (const auto& spalte : stuecke)
        for (const Tl& t : spalte)
            if (t.lage != 0) return false;
    return true;
}

void Puzzle::Untergrund(gfx::Color c) {
    // The recolouring looks for the old background and the old dots, so the old dot colour is
    // saved first and `grundfarbe` is assigned only after it.
    const gfx::Color altePunkte = punktfarbe;
    punktfarbe = PunktfarbeFuer(c);
    umfaerben(brettbild, grundfarbe, c);
    for (auto& spalte : stuecke)
        for (Tl& t : spalte)
            umfaerben(t.b, grundfarbe, c);
    bandbild.umfaerben(grundfarbe, c);
    bandbild.punktefaerben(altePunkte, punktfarbe);
    grundfarbe = c;
    verlauf.push_back({Zug::Art::Untergrund, 0, 0, c});
}

std::string Puzzle::Teiletext() const {
    return std::to_string(Spalten()) + " x " + std::to_string(Zeilen()) + " = " +
           std::to_string(Teile()) + " Teile";
}

std::string Puzzle::Drehtext() const {
    return std::to_string(gedreht) + " davon verdreht";
}

} // namespace tilbo
