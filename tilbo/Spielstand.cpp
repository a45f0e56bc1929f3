/*
 * Turns a running puzzle into a byte record and back, and rebuilds the game by playing its moves
 * again. To keep a game, StandVon collects deal and moves and Kodieren writes them. To resume,
 * Dekodieren checks the record, Austeilung makes a random source from it for loading the same
 * puzzle, and Nachspielen runs the moves through Puzzle's own methods. The reading order in
 * Dekodieren has to match the writing order in Kodieren field by field.
 */
#include "tilbo/Spielstand.h"

#include "common/RecordReader.h"
#include "platform/base/ByteWriter.h"

#include <memory>

namespace tilbo {
namespace {

constexpr std::uint32_t kHoechstensSekunden = 1'000'000'000;
constexpr std::uint32_t kHoechstensTeile = 1u << 20;
constexpr std::uint32_t kHoechstensZuege = 1u << 24;
constexpr std::uint32_t kHoechstensKoordinate = 0xFFFF;

bool MitZelle(Zug::Art a) {
    return a == Zug::Art::Ablegen || a == Zug::Art::Abheben;
}

} // namespace

Spielstand StandVon(const Puzzle& p, std::int64_t sekunden, int pos) {
    Spielstand st{sekunden, pos, {}, p.drehzuege, p.verlauf};
    for (const auto& spalte : p.stuecke)
        for (const Tl& t : spalte)
            st.plaetze.push_back(t.z);
    return st;
}

std::vector<std::uint8_t> Kodieren(const Spielstand& stand) {
    base::ByteWriter w;
    w.U32(static_cast<std::uint32_t>(stand.sekunden));
    w.U32(static_cast<std::uint32_t>(stand.pos));
    w.U32(static_cast<std::uint32_t>(stand.plaetze.size()));
    for (int z : stand.plaetze)
        w.U32(static_cast<std::uint32_t>(z));
    w.U32(static_cast<std::uint32_t>(stand.drehzuege.size()));
    for (int k : stand.drehzuege)
        w.U8(static_cast<std::uint8_t>(k));
    w.U32(static_cast<std::uint32_t>(stand.verlauf.size()));
    // A move takes 5 bytes, its kind and one 32-bit value, or 9 when it names a cell. Dekodieren
    // counts on 5 as the least size.
    for (const Zug& z : stand.verlauf) {
        w.U8(static_cast<std::uint8_t>(z.art));
        if (z.art == Zug::Art::Untergrund) {
            w.U32(z.farbe.Rgb());
        } else {
            w.U32(static_cast<std::uint32_t>(z.a));
            if (MitZelle(z.art)) w.U32(static_cast<std::uint32_t>(z.b));
        }
    }
    return w.Take();
}

std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten) {
    common::RecordReader r(daten);
    Spielstand st;
    st.sekunden = r.Zahl(kHoechstensSekunden);
    st.pos = static_cast<int>(r.Zahl(0x7FFFFFFF));
    const std::uint32_t n = r.Anzahl(kHoechstensTeile, 4);
    // Also keeps the bound n - 1 below from wrapping round. n different values, none above n - 1,
    // can only be a permutation: for n = 3, 2 0 1 passes and 2 0 2 is turned down.
    if (n == 0) return std::nullopt;
    std::vector<bool> vergeben(n, false);
    for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        const std::uint32_t z = r.Zahl(n - 1);
        if (vergeben[z]) return std::nullopt;
        vergeben[z] = true;
        st.plaetze.push_back(static_cast<int>(z));
    }
    const std::uint32_t m = r.Anzahl(n, 1);
    for (std::uint32_t i = 0; i < m && r.ok(); ++i)
        st.drehzuege.push_back(r.Byte(3));
    const std::uint32_t zuege = r.Anzahl(kHoechstensZuege, 5);
    for (std::uint32_t i = 0; i < zuege && r.ok(); ++i) {
        Zug z;
        const std::uint8_t art = r.Byte(6);
        // Kinds run from 1 to 6, so 0 has to be ruled out separately.
        if (art == 0) return std::nullopt;
        z.art = static_cast<Zug::Art>(art);
        if (z.art == Zug::Art::Untergrund) {
            z.farbe = r.Farbe();
        } else if (MitZelle(z.art)) {
            z.a = static_cast<int>(r.Zahl(kHoechstensKoordinate));
            z.b = static_cast<int>(r.Zahl(kHoechstensKoordinate));
        } else {
            z.a = static_cast<int>(r.Zahl(n - 1));
        }
        st.verlauf.push_back(z);
    }
    if (!r.Fertig()) return std::nullopt;
    return st;
}

Zufall Austeilung(const Spielstand& stand) {
    // The shuffle draws the slots in file order (no draw repeats, so each
    // is taken at once), then come the turning draws.
    auto folge = std::make_shared<std::vector<int>>(stand.plaetze);
    folge->insert(folge->end(), stand.drehzuege.begin(), stand.drehzuege.end());
    // List and position are shared, so copies of the source go on from the same draw. For 3
    // columns and 1 row with slots 2 0 1 and turning draws 3 1, five calls give 2, 0, 1, 3, 1;
    // past the end it gives 0.
    auto stelle = std::make_shared<std::size_t>(0);
    return [folge, stelle](int n) {
        if (*stelle >= folge->size()) return 0;
        const int v = (*folge)[(*stelle)++];
        return v < n ? v : 0;
    };
}

bool Nachspielen(const Spielstand& stand, Puzzle& p) {
    if (!p.geladen || p.Teile() != static_cast<int>(stand.plaetze.size()) ||
        p.drehzuege != stand.drehzuege)
        return false;
    int j = 0;
    for (const auto& spalte : p.stuecke)
        for (const Tl& t : spalte)
            if (t.z != stand.plaetze[j++]) return false;
    // The piece in hand: where it came from, a band slot or a board cell.
    struct Hand {
        gfx::Point teil;
        std::optional<int> platz;
        gfx::Point zelle;
    };
    // At most one piece is in hand; turning, taking another or recolouring is refused meanwhile.
    std::optional<Hand> hand;
    for (const Zug& z : stand.verlauf) {
        switch (z.art) {
        case Zug::Art::Drehen:
            if (hand || !p.mitdrehen || !p.ImBandDrehen(z.a)) return false;
            break;
        case Zug::Art::Nehmen: {
            if (hand) return false;
            const auto teil = p.AusBandNehmen(z.a);
            if (!teil) return false;
            hand = Hand{*teil, z.a, {}};
            break;
        }
        case Zug::Art::Zurueck:
            // A piece lifted from the board has no `platz`, and an empty optional differs from any
            // number, so such a piece cannot go back to the band.
            if (!hand || hand->platz != z.a) return false;
            p.InsBandZurueck(hand->teil, z.a);
            hand.reset();
            break;
        case Zug::Art::Ablegen:
            if (!hand || !p.Ablegen(hand->teil, {z.a, z.b}, hand->platz)) return false;
            hand.reset();
            break;
        case Zug::Art::Abheben: {
            if (hand) return false;
            const auto teil = p.Abheben({z.a, z.b});
            if (!teil) return false;
            hand = Hand{*teil, std::nullopt, {z.a, z.b}};
            break;
        }
        case Zug::Art::Untergrund:
            if (hand) return false;
            p.Untergrund(z.farbe);
            break;
        }
    }
    if (hand) {
        if (hand->platz)
            p.InsBandZurueck(hand->teil, *hand->platz);
        else if (!p.Ablegen(hand->teil, hand->zelle, std::nullopt))
            return false;
    }
    // A finished board is not a game to resume.
    return !p.prf();
}

} // namespace tilbo
