/*
 * Plays a game on a small puzzle, turns it into a record with StandVon, sends that through
 * Kodieren and Dekodieren, and replays it on a second puzzle dealt the same way. Refusal has two
 * stages: Dekodieren rejects bytes and values that are wrong in themselves, while Nachspielen
 * rejects moves or deals that do not match the loaded puzzle.
 */
#include "tilbo/Spielstand.h"
#include "Fixtures.h"
#include "tilbo/Puzzle.h"

#include <gtest/gtest.h>

namespace tilbo {
namespace {

using gfx::Point;
using A = Zug::Art;

// A 3 x 2 puzzle dealt turned; a game is played on it and then replayed on
// a second deal from what was kept.
class Stand : public ::testing::Test {
  protected:
    void SetUp() override {
        datei = tilbo::PuxDateiBytes(test::Landschaft(3, 2, 5, 1));
        ASSERT_EQ(p.Laden(datei, SaatZufall(11)).status, LadeStatus::Geladen);
    }
    // Deals `q` as the kept game was dealt and replays it.
    bool Wieder(const Spielstand& st) {
        // Dealing has to come first, as the moves name slots of that deal; if loading fails the
        // replay is not tried.
        return q.Laden(datei, Austeilung(st)).status == LadeStatus::Geladen && Nachspielen(st, q);
    }
    // Still gives the slot the piece came from while it is in hand, which is how the tests name it
    // when putting it down.
    int Platz(Point teil) const { return p.Stueck(teil).z; }

    std::vector<std::uint8_t> datei;
    Puzzle p, q;
};

TEST_F(Stand, ReplayGivesBoardBandAndPiecesAsTheyWere) {
    p.ImBandDrehen(Platz({0, 1}));
    ASSERT_TRUE(p.AusBandNehmen(Platz({1, 0})));
    ASSERT_TRUE(p.Ablegen({1, 0}, {1, 0}, Platz({1, 0})));
    // The colour changes once with one piece on the board and again with two, so the replay must
    // match pictures painted across both changes.
    p.Untergrund(gfx::Color::FromRgb(0x203040));
    ASSERT_TRUE(p.AusBandNehmen(Platz({2, 1})));
    p.InsBandZurueck({2, 1}, Platz({2, 1}));
    ASSERT_TRUE(p.AusBandNehmen(Platz({0, 0})));
    ASSERT_TRUE(p.Ablegen({0, 0}, {2, 1}, Platz({0, 0}))); // wherever it fits
    p.Untergrund(gfx::Color::FromRgb(0xF0F0C0));
    ASSERT_TRUE(p.Abheben({1, 0}));
    // The piece lifted last is still in hand: it goes back to its cell.
    const Spielstand st = StandVon(p, 77, 130);
    // Brings p to the state the record describes, otherwise the comparisons below would differ by
    // this piece.
    ASSERT_TRUE(p.Ablegen({1, 0}, {1, 0}, std::nullopt));

    const auto bytes = Kodieren(st);
    ASSERT_EQ(Dekodieren(bytes), st);
    ASSERT_TRUE(Wieder(st));
    EXPECT_EQ(q.brettbild, p.brettbild);
    EXPECT_EQ(q.grundfarbe, p.grundfarbe);
    EXPECT_EQ(q.punktfarbe, p.punktfarbe);
    EXPECT_EQ(q.plaetze, p.plaetze);
    EXPECT_EQ(q.gedreht, p.gedreht);
    for (int k = 0; k < p.bandbild.Slots(); ++k)
        EXPECT_EQ(q.bandbild.SlotBild(k), p.bandbild.SlotBild(k)) << k;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            EXPECT_EQ(q.Stueck({c, r}).b, p.Stueck({c, r}).b);
            EXPECT_EQ(q.Stueck({c, r}).bu, p.Stueck({c, r}).bu);
            EXPECT_EQ(q.brett[c][r], p.brett[c][r]);
        }
}

TEST_F(Stand, RecordsCutOrOutOfBoundsAreRefused) {
    ASSERT_TRUE(p.AusBandNehmen(Platz({1, 0})));
    ASSERT_TRUE(p.Ablegen({1, 0}, {1, 0}, Platz({1, 0})));
    const auto bytes = Kodieren(StandVon(p, 5, 0));
    // Each shorter length is tried, from nothing at all to one byte missing.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(Dekodieren(std::span(bytes).first(n))) << n;
    auto laenger = bytes;
    laenger.push_back(0);
    EXPECT_FALSE(Dekodieren(laenger));

    Spielstand st = StandVon(p, 5, 0);
    // Works on a copy, so each case starts from the intact record. Six pieces have slots 0 to 5,
    // which makes 6 the first one outside.
    auto Kaputt = [&](auto aendern) {
        Spielstand s = st;
        aendern(s);
        return Dekodieren(Kodieren(s));
    };
    EXPECT_FALSE(Kaputt([](Spielstand& s) { s.plaetze[0] = s.plaetze[1]; })) << "slot twice";
    EXPECT_FALSE(Kaputt([](Spielstand& s) { s.plaetze[0] = 6; })) << "slot beyond";
    EXPECT_FALSE(Kaputt([](Spielstand& s) { s.drehzuege[0] = 4; })) << "no such turn";
    EXPECT_FALSE(Kaputt([](Spielstand& s) { s.plaetze.clear(); })) << "no pieces";
    EXPECT_FALSE(Kaputt([](Spielstand& s) { s.verlauf[0].a = 6; })) << "move's slot beyond";
}

TEST_F(Stand, MovesThatDoNotFitThePuzzleOrTheGameAreRefused) {
    const Spielstand st = StandVon(p, 5, 0);
    const int k = Platz({1, 0});
    const struct {
        const char* was;
        std::vector<Zug> verlauf;
    } faelle[] = {
        {"put down with nothing in hand", {{A::Ablegen, 1, 0}}},
        {"cell beyond the board", {{A::Nehmen, k}, {A::Ablegen, 3, 0}}},
        {"onto a taken cell",
         {{A::Nehmen, k}, {A::Ablegen, 1, 0}, {A::Nehmen, Platz({0, 0})}, {A::Ablegen, 1, 0}}},
        {"taken twice", {{A::Nehmen, k}, {A::Nehmen, k}}},
        {"back to another slot", {{A::Nehmen, k}, {A::Zurueck, Platz({0, 0})}}},
        {"taken from an emptied slot", {{A::Nehmen, k}, {A::Ablegen, 1, 0}, {A::Nehmen, k}}},
        {"lifted from an empty cell", {{A::Abheben, 0, 0}}},
        {"turned while in hand", {{A::Nehmen, k}, {A::Drehen, Platz({0, 0})}}},
    };
    for (const auto& fall : faelle) {
        Spielstand s = st;
        s.verlauf = fall.verlauf;
        // The record must decode, so the refusal after it comes from the replay: column 3 of a 3
        // wide board, say, is wrong only for this puzzle.
        ASSERT_TRUE(Dekodieren(Kodieren(s))) << fall.was;
        EXPECT_FALSE(Wieder(s)) << fall.was;
    }
    // Another deal than the puzzle gives for it, or another puzzle.
    Spielstand s = st;
    std::swap(s.plaetze[0], s.plaetze[1]);
    s.drehzuege.push_back(0);
    EXPECT_FALSE(Wieder(s));
    Puzzle klein;
    // Loading the 2 x 2 puzzle with a deal of six succeeds, so the mismatch is left for
    // Nachspielen to find.
    ASSERT_EQ(klein.Laden(tilbo::PuxDateiBytes(test::Landschaft(2, 2, 5)), Austeilung(st)).status,
              LadeStatus::Geladen);
    EXPECT_FALSE(Nachspielen(st, klein));
}

} // namespace
} // namespace tilbo
