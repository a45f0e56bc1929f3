/*
 * Packs an unfinished game into bytes, reads it back with checks, and rebuilds the board by
 * replaying its steps. The reader bounds the time, the bar numbers and the cells, but only the
 * replay can tell whether a step fits the game, so both have to succeed before a kept game is
 * used. Writer and reader must keep the same field order and widths.
 */
#include "strapix/Spielstand.h"

#include "common/RecordReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/gfx/Canvas.h"
#include "strapix/Brettbild.h"

namespace strapix {
namespace {

constexpr std::uint32_t kTag = 24 * 60 * 60;
// Each bar once, and a background before each bar and after the last.
constexpr std::size_t kKleinsterSchritt = 5;

} // namespace

std::vector<std::uint8_t> Kodieren(const Spielstand& stand) {
    base::ByteWriter w;
    w.U32(static_cast<std::uint32_t>(stand.sekunden));
    w.U32(static_cast<std::uint32_t>(stand.aktuell));
    w.U32(stand.hintergrund.Rgb());
    w.U32(static_cast<std::uint32_t>(stand.verlauf.size()));
    for (const Brettschritt& s : stand.verlauf) {
        w.U8(static_cast<std::uint8_t>(s.art));
        // A bar step takes 13 bytes, a background step 5, the size the reader uses as the smallest
        // step.
        if (s.art == Brettschritt::Art::Legen) {
            w.U32(static_cast<std::uint32_t>(s.stein));
            w.U32(static_cast<std::uint32_t>(s.zelle.x));
            w.U32(static_cast<std::uint32_t>(s.zelle.y));
        } else {
            w.U32(s.farbe.Rgb());
        }
    }
    return w.Take();
}

std::optional<Spielstand> Dekodieren(std::span<const std::uint8_t> daten, int steine) {
    // Without this check a count of 0 would wrap letzter round to the largest 32-bit number.
    if (steine < 1) return std::nullopt;
    const auto letzter = static_cast<std::uint32_t>(steine - 1);
    common::RecordReader r(daten);
    Spielstand st;
    st.sekunden = static_cast<int>(r.Zahl(kTag - 1));
    st.aktuell = static_cast<int>(r.Zahl(letzter));
    st.hintergrund = r.Farbe();
    // For 7 bars the limit is 2 * 6 + 3 = 15 steps: 7 bars and 8 backgrounds.
    const std::uint32_t n = r.Anzahl(2 * letzter + 3, kKleinsterSchritt);
    for (std::uint32_t i = 0; i < n && r.ok(); ++i) {
        Brettschritt s;
        const std::uint8_t art = r.Byte(2);
        if (art == 1) {
            s.stein = static_cast<int>(r.Zahl(letzter));
            // Cells are checked against the grid when replayed.
            s.zelle.x = static_cast<int>(r.Zahl(0xFFFF));
            s.zelle.y = static_cast<int>(r.Zahl(0xFFFF));
        } else if (art == 2) {
            s.art = Brettschritt::Art::Hintergrund;
            s.farbe = r.Farbe();
        } else {
            return std::nullopt;
        }
        st.verlauf.push_back(s);
    }
    // Bytes left over after the last step, or an earlier failed read, reject the whole record.
    if (!r.Fertig()) return std::nullopt;
    return st;
}

gfx::Bitmap Balkenbild(const gfx::Bitmap& loesung, const bar_puzzle::Stein& s, int mass,
                       gfx::Color hintergrund) {
    const int w = s.L * mass;
    gfx::Bitmap bar(w, mass, gfx::PixelFormat::Bgr24, hintergrund);
    gfx::Canvas c(bar);
    c.CopyRect(bar.Bounds(), loesung, gfx::Rect::FromXywh(s.X * mass, s.Y * mass, w, mass));
    return bar;
}

bool Nachspielen(const Spielstand& stand, const Brettvorlage& vorlage, Spiel& spiel,
                 gfx::Bitmap& brett) {
    gfx::Color hintergrund = vorlage.grund;
    for (const Brettschritt& s : stand.verlauf) {
        if (s.art == Brettschritt::Art::Hintergrund) {
            hintergrund = s.farbe;
            RefillEmptyCells(brett, spiel.Belegt(), vorlage.mass, vorlage.gitter, s.farbe,
                             ContrastPen(s.farbe));
            continue;
        }
        // Waehle() refuses a bar that is already placed, so a step repeating a bar ends the replay
        // here.
        if (!spiel.Waehle(s.stein) || !spiel.Place(s.zelle)) return false;
        const bar_puzzle::Stein& stein = spiel.Steine()[s.stein];
        gfx::Canvas(brett).Draw(s.zelle.x * vorlage.mass, s.zelle.y * vorlage.mass,
                                Balkenbild(vorlage.loesung, stein, vorlage.mass, hintergrund));
    }
    // A record whose bars are all placed is refused, since only unfinished games are kept.
    return !spiel.Finished() && spiel.Waehle(stand.aktuell);
}

} // namespace strapix
