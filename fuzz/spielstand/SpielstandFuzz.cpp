// The readers of kept games on arbitrary input. The first byte picks the
// reader: the record around every kept game, or the game of the bar, the
// honeycomb or the tile player, each checked against a small puzzle of its
// kind and replayed on it when it reads.
#include "cellix/Spielstand.h"
#include "common/GameStore.h"
#include "honeycomb/CellGrid.h"
#include "resources/landscape/Landscape.h"
#include "strapix/Spielstand.h"
#include "tilbo/Kantenplan.h"
#include "tilbo/PuxSchreiber.h"
#include "tilbo/Spielstand.h"

#include <cstdlib>

namespace {

void Umschlag(std::span<const std::uint8_t> d) {
    // Packing and unpacking both use this one id, made from an empty span, so the check needs no
    // real puzzle.
    const common::PuzzleId k = common::PuzzleIdOf(std::span<const std::uint8_t>());
    const auto inhalt =
        common::UnpackRecord(d, common::RecordKind::Spiel, common::Player::Strapix, k);
    if (!inhalt) return;
    // What opens must seal to the same bytes.
    const auto wieder =
        common::PackRecord(common::RecordKind::Spiel, common::Player::Strapix, k, *inhalt);
    // The form of std::equal with both ends given also compares the lengths, so a record that
    // opens despite a surplus byte counts as a difference.
    if (!std::equal(wieder.begin(), wieder.end(), d.begin(), d.end())) std::abort();
}

void Balken(std::span<const std::uint8_t> d) {
    static const gfx::Bitmap loesung(6 * 8, 2 * 8, gfx::PixelFormat::Bgr24,
                                     gfx::Color::FromRgb(0x336699));
    // The six bars fill a board of 6 by 2 fields, which at 8 pixels a field is the 48 by 16 bitmap
    // above. For example i = 4 gives {5, 2, 1, 2}.
    std::vector<bar_puzzle::Stein> steine;
    for (int i = 0; i < 6; ++i)
        steine.push_back({i + 1, (i % 3) * 2, i / 3, 2});
    const auto stand = strapix::Dekodieren(d, 6);
    if (!stand) return;
    // Here the decoded states are compared, not the bytes, so input that is merely written
    // differently passes. A second read that fails also differs from stand and aborts.
    if (strapix::Dekodieren(strapix::Kodieren(*stand), 6) != stand) std::abort();
    strapix::Spiel spiel(steine, 6, 2);
    // The solution is static and shared by every run, so the replay paints on a copy and each
    // input starts from the same board.
    gfx::Bitmap brett = loesung;
    (void)strapix::Nachspielen(*stand, {loesung, 8, true, gfx::Color::FromRgb(0xD2D2A0)}, spiel,
                               brett);
}

void Waben(std::span<const std::uint8_t> d) {
    // Size 20 gives h = 10, q = 5 and p = 16, so the 3 by 3 grid has 3 + 2 + 3 = 8 cells and a
    // picture of 60 by 52 pixels.
    static const honeycomb::CellSize m = honeycomb::CellSize::makemass(20);
    static const honeycomb::CellGrid g(m, 3, 3);
    static const gfx::Bitmap loesung(static_cast<int>(g.PictureWidth()),
                                     static_cast<int>(g.PictureHeight()), gfx::PixelFormat::Bgr24,
                                     gfx::Color::FromRgb(0x4080C0));
    cellix::Spiel spiel(m, g.Teile(), loesung.Width(), loesung.Height());
    const auto stand = cellix::Dekodieren(d, spiel.Anzahl());
    if (!stand) return;
    if (cellix::Dekodieren(cellix::Kodieren(*stand), spiel.Anzahl()) != stand) std::abort();
    // A state can decode and still not be taken up by this game; painting follows only when
    // Fortsetzen succeeds.
    if (!cellix::Fortsetzen(*stand, spiel)) return;
    gfx::Bitmap brett = loesung;
    cellix::Nachmalen(*stand, spiel, loesung, gfx::Color::FromRgb(0xE3EDD1), brett);
}

void Teile(std::span<const std::uint8_t> d) {
    // The puzzle is cut and written to bytes once, on the first call, and every later input loads
    // the same bytes.
    static const std::vector<std::uint8_t> datei = [] {
        auto e = tilbo::Zerschneiden(landscape::Landscape(landscape::Evening(), 3 * 76, 2 * 76),
                                     tilbo::ZufallsKanten(3, 2, 1));
        e.mitdrehen = 1;
        return tilbo::PuxDateiBytes(e);
    }();
    const auto stand = tilbo::Dekodieren(d);
    if (!stand) return;
    if (tilbo::Dekodieren(tilbo::Kodieren(*stand)) != stand) std::abort();
    tilbo::Puzzle p;
    // The deal is taken from the decoded state, so the puzzle must be loaded with it before the
    // replay. A status other than Geladen ends the run without an abort.
    if (p.Laden(datei, tilbo::Austeilung(*stand)).status != tilbo::LadeStatus::Geladen) return;
    (void)tilbo::Nachspielen(*stand, p);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The selector needs one byte. Input of exactly one byte goes on and hands the chosen reader
    // an empty span.
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    // The remainder gives every byte value a reader, 64 values each; 7, for instance, leads to
    // Teile.
    switch (data[0] % 4) {
    case 0:
        Umschlag(rest);
        break;
    case 1:
        Balken(rest);
        break;
    case 2:
        Waben(rest);
        break;
    case 3:
        Teile(rest);
        break;
    }
    return 0;
}
