/*
 * Turns an unfinished game into bytes and back, and rebuilds fields and board from it. Kodieren
 * and Dekodieren walk the record in the same order, so a change to one needs the same change in
 * the other. Dekodieren checks each value's range, Fortsetzen whether cells, fields and slots
 * agree with each other. Nachmalen uses the stored indices unchecked and so belongs after both.
 */
#include "cellix/Spielstand.h"

#include "common/RecordReader.h"
#include "platform/base/ByteWriter.h"

#include <algorithm>

namespace cellix {
namespace {

constexpr std::uint32_t kHoechstensSekunden = 1'000'000'000;
// A background step: one byte for its kind and four for the colour. A painted cell takes nine.
constexpr std::size_t kKleinsterSchritt = 5;

} // namespace

std::vector<std::uint8_t> Kodieren(const Spielstand& stand) {
    base::ByteWriter w;
    w.U32(static_cast<std::uint32_t>(stand.sekunden));
    w.U32(stand.hintergrund.Rgb());
    w.U8(stand.markierung ? 1 : 0);
    w.U32(static_cast<std::uint32_t>(stand.verlauf.size()));
    for (const Wabenschritt& s : stand.verlauf) {
        w.U8(static_cast<std::uint8_t>(s.art));
        if (s.art == Wabenschritt::Art::Malen) {
            w.U32(static_cast<std::uint32_t>(s.teil));
            w.U32(static_cast<std::uint32_t>(s.feld));
        } else {
            w.U32(s.farbe.Rgb());
        }
    }
    // Signed, because -1 stands for no cell, here and in the slots.
    w.I32(stand.letzteTeil);
    w.I32(stand.letzteFeld);
    for (int t : stand.schieber)
        w.I32(t);
    return w.Take();
}

std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten, int teile) {
    if (teile < 1) return std::nullopt;
    const auto letzter = static_cast<std::uint32_t>(teile - 1);
    common::RecordReader r(daten);
    Spielstand st;
    st.sekunden = r.Zahl(kHoechstensSekunden);
    st.hintergrund = r.Farbe();
    st.markierung = r.Ja();
    // The limit is 2 * teile + 1: each cell painted once, and one background before, between and
    // after them, since TForm1 keeps only the last of several colours in a row. Ten cells allow 21
    // steps.
    const std::uint32_t n = r.Anzahl(2 * letzter + 3, kKleinsterSchritt);
    for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        Wabenschritt s;
        const std::uint8_t art = r.Byte(2);
        if (art == 1) {
            s.teil = static_cast<int>(r.Zahl(letzter));
            s.feld = static_cast<int>(r.Zahl(letzter));
        } else if (art == 2) {
            s.art = Wabenschritt::Art::Hintergrund;
            s.farbe = r.Farbe();
        } else {
            return std::nullopt;
        }
        st.verlauf.push_back(s);
    }
    st.letzteTeil = r.Index(teile - 1);
    st.letzteFeld = r.Index(teile - 1);
    for (int& t : st.schieber)
        t = r.Index(teile - 1);
    // Bytes left over refuse the record, and so does a last cell without a field or a field
    // without a cell.
    if (!r.Fertig() || (st.letzteTeil < 0) != (st.letzteFeld < 0)) return std::nullopt;
    return st;
}

// All checks work on local lists and spiel is changed by the closing Uebernehmen alone, so a
// refusal leaves it untouched.
bool Fortsetzen(const Spielstand& stand, Spiel& spiel) {
    const int n = spiel.Anzahl();
    std::vector<std::pair<int, int>> gelegt; // field, cell
    for (const Wabenschritt& s : stand.verlauf)
        if (s.art == Wabenschritt::Art::Malen) gelegt.emplace_back(s.feld, s.teil);
    // The cell placed last is not among the steps yet, but it takes up a field like the others.
    if (stand.letzteTeil >= 0) gelegt.emplace_back(stand.letzteFeld, stand.letzteTeil);
    std::vector<bool> teilBenutzt(n, false), feldBenutzt(n, false);
    // Claims a cell for the board or a slot and refuses it the second time. A W below 1 is refused
    // because 0 in felder means an empty field.
    auto nimm = [&](int teil) {
        if (teil < 0 || teil >= n || teilBenutzt[teil] || spiel.Teile()[teil].W < 1) return false;
        teilBenutzt[teil] = true;
        return true;
    };
    for (const auto& [feld, teil] : gelegt) {
        if (feld < 0 || feld >= n || feldBenutzt[feld] || !nimm(teil)) return false;
        feldBenutzt[feld] = true;
    }
    int inSchiebern = 0;
    for (int t : stand.schieber)
        if (t >= 0) {
            if (!nimm(t)) return false;
            ++inSchiebern;
        }
    const int rest = n - static_cast<int>(gelegt.size());
    // With 5 cells left all three slots must be filled, with 2 left exactly two. Nothing left
    // means a finished game, which cannot be resumed.
    if (rest < 1 || inSchiebern != std::min(3, rest)) return false;
    std::vector<int> felder(n, 0), ausgeteilt(n, 0);
    for (const auto& [feld, teil] : gelegt)
        felder[feld] = spiel.Teile()[teil].W;
    // teilBenutzt covers the slots as well as the board, so the cells lying there are not dealt
    // again.
    for (int t = 0; t < n; ++t)
        if (teilBenutzt[t]) ausgeteilt[t] = spiel.Teile()[t].W;
    spiel.Uebernehmen(std::move(felder), std::move(ausgeteilt), rest);
    return true;
}

void Nachmalen(const Spielstand& stand, const Spiel& spiel, const gfx::Bitmap& loesung,
               gfx::Color startfarbe, gfx::Bitmap& brett) {
    const Wabenmaler maler(spiel.Mass());
    gfx::Color farbe = startfarbe;
    // The fields painted so far; the others take a new background.
    std::vector<int> gemalt(spiel.Anzahl(), 0);
    gfx::Bitmap wabe;
    // The order matters: a background step recolours the fields not painted by then, and cells
    // painted later are cut with the new colour.
    for (const Wabenschritt& s : stand.verlauf) {
        if (s.art == Wabenschritt::Art::Hintergrund) {
            farbe = s.farbe;
            wabe.Reset(spiel.Mass().s, spiel.Mass().s);
            maler.makewabe(wabe, 0, 0, farbe, farbe, true);
            maler.faerben(brett, spiel.Gitter(), gemalt, wabe);
            continue;
        }
        const honeycomb::Teil& t = spiel.Teile()[s.teil];
        maler.drauf(wabe, loesung, t.X, t.Y, farbe);
        const gfx::Point sq = spiel.Quadrat(s.feld);
        Wabenmaler::malen(brett, wabe, sq.x, sq.y);
        gemalt[s.feld] = 1;
    }
}

} // namespace cellix
