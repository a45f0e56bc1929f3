/*
 * Deals puzzles through Puzzle::Laden and checks the slots drawn in the shuffle, the turns, the
 * band, board and solution pictures, and the state after a failed or repeated load. The file to
 * load is built in memory, from an Inhaltplan through Datei or from a cut landscape through
 * PuxDateiBytes, and goes to Laden together with a number source. Laden draws for the shuffle
 * first and for the turns afterwards, so a Skript can fix both, and its counter shows how many
 * numbers were used.
 */
#include "Fixtures.h"
#include "tilbo/Drehen.h"
#include "tilbo/Puzzle.h"
#include "tilbo/Zuschnitt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

namespace tilbo {
namespace {

using test::Codes;
using test::GlattePlatte;
using test::Inhaltplan;
using test::kGlatt;

// Plays back `folge`, then keeps answering `danach`; counts the draws.
struct Skript {
    std::vector<int> folge;
    int danach = 0;
    // Shared, because Quelle hands out a function object that may be copied: the test reads the
    // draws here after Laden has used its source.
    std::shared_ptr<int> zuege = std::make_shared<int>(0);

    Zufall Quelle() const {
        auto f = folge;
        auto d = danach;
        auto z = zuege;
        // The condition counts the draw before the value is picked, so `*z - 1` is the index of
        // the current draw: the first call raises the count from 0 to 1 and returns f[0]. The
        // argument is ignored, so a script can also answer with numbers outside the range asked
        // for.
        return [f, d, z](int) { return (*z)++ < static_cast<int>(f.size()) ? f[*z - 1] : d; };
    }
};

std::vector<std::uint8_t> Datei(const Inhaltplan& p) {
    return tilbo::Packen(p.Bauen());
}

TEST(Austeilen, ShufflePlacesTheFirstUnusedDrawsAndDealsEachPieceToItsSlot) {
    Inhaltplan plan = GlattePlatte(1, 3);
    Puzzle p;
    // Piece 0 takes slot 2. Piece 1 draws 2, which is taken, then 0. Piece 2 draws 2 and 0, both
    // taken, then 1. That makes the slots {2, 0, 1} after six draws.
    Skript s{{2, 2, 0, 2, 0, 1}};
    ASSERT_EQ(p.Laden(Datei(plan), s.Quelle()).status, LadeStatus::Geladen);
    EXPECT_EQ(p.plaetze, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(*s.zuege, 6);
    // With a single column the row is also the index into plaetze, and findteil has to lead from
    // the slot back to the same piece.
    for (int r = 0; r < 3; ++r) {
        const Tl& t = p.stuecke[0][r];
        EXPECT_EQ(t.z, p.plaetze[r]);
        EXPECT_EQ(p.findteil(t.z), (gfx::Point{0, r}));
        // Centred in its slot: 76 px piece in a 130 px slot starts at 27.
        EXPECT_EQ(p.bandbild.Pixel(kPlatz * t.z + 27, 27), t.b.Pixel(0, 0));
        EXPECT_EQ(p.bandbild.Pixel(kPlatz * t.z + 26, 27), kGrundfarbe);
    }
    EXPECT_EQ(p.bandbild.Width(), 3 * kPlatz);
    EXPECT_EQ(p.brettbild.Width(), kZelle);
    EXPECT_EQ(p.brettbild.Height(), 3 * kZelle);
    EXPECT_EQ(p.brettbild.Pixel(40, 40), kGrundfarbe) << "the board starts empty";
    EXPECT_TRUE(p.geladen);
    EXPECT_FALSE(p.prf());
}

TEST(Austeilen, ShuffleIsAPermutationAndEndsEvenWithASourceStuckOnOneValue) {
    // Drawing again until a free slot comes up would never end with these sources, and -3 and 1000
    // are not slots at all. The deal must still use each of the slots 0 to 8 once.
    for (int stuck : {0, 5, -3, 1000}) {
        Puzzle p;
        Skript s{{}, stuck};
        ASSERT_EQ(p.Laden(Datei(GlattePlatte(3, 3)), s.Quelle()).status, LadeStatus::Geladen);
        std::vector<int> sortiert = p.plaetze;
        std::sort(sortiert.begin(), sortiert.end());
        std::vector<int> alle(9);
        std::iota(alle.begin(), alle.end(), 0);
        EXPECT_EQ(sortiert, alle) << stuck;
    }
    Puzzle p;
    ASSERT_EQ(p.Laden(Datei(GlattePlatte(6, 5)), SaatZufall(3)).status, LadeStatus::Geladen);
    std::vector<int> sortiert = p.plaetze;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end());
    EXPECT_EQ(sortiert.front(), 0);
    EXPECT_EQ(sortiert.back(), 29);
}

TEST(Austeilen, TurningAtDealTime) {
    struct Fall {
        const char* name;
        int spalten, zeilen;
        std::uint8_t mitdrehen;
        int k; // every turning draw
        int gedreht;
        int zuege; // shuffle draws are n (no repeats in the script)
    };
    // The expected draws are one per piece for the shuffle plus one per piece that may turn. In
    // the 2 x 2 puzzle that is 4 + 3, as the piece in column 1, row 0 takes no turning draw; a
    // single column has no such piece, so all three draw. A turning draw of 3 is counted as a draw
    // but not as a turned piece.
    const Fall faelle[] = {
        {"one column: every piece may turn", 1, 3, 1, 0, 3, 3 + 3},
        {"column 1, row 0 stays upright", 2, 2, 1, 1, 3, 4 + 3},
        {"wide puzzle", 4, 3, 1, 2, 11, 12 + 11},
        {"k = 3 leaves upright", 2, 2, 1, 3, 0, 4 + 3},
        {"no turning option: no draws", 3, 2, 0, 0, 0, 6},
        {"any non-zero flag byte turns", 1, 2, 7, 0, 2, 2 + 2},
    };
    for (const Fall& f : faelle) {
        Inhaltplan plan = GlattePlatte(f.spalten, f.zeilen);
        plan.mitdrehen = f.mitdrehen;
        const int n = f.spalten * f.zeilen;
        Skript s;
        // The numbers 0 to n - 1 give each piece a free slot at once, so the shuffle uses up
        // exactly this script and the turning draws all get `danach`.
        for (int i = 0; i < n; ++i)
            s.folge.push_back(i);
        s.danach = f.k;
        Puzzle p;
        ASSERT_EQ(p.Laden(Datei(plan), s.Quelle()).status, LadeStatus::Geladen) << f.name;
        EXPECT_EQ(p.gedreht, f.gedreht) << f.name;
        EXPECT_EQ(*s.zuege, f.zuege) << f.name;
        EXPECT_EQ(p.Drehtext(), std::to_string(f.gedreht) + " davon verdreht") << f.name;
    }
}

TEST(Austeilen, OnlyThePieceInColumnOneRowZeroIsSureToComeUpright) {
    auto e = test::Landschaft(3, 2, 8, 1);
    Puzzle p;
    ASSERT_EQ(p.Laden(tilbo::PuxDateiBytes(e), [](int) { return 0; }).status, LadeStatus::Geladen);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r) {
            // Comparing the equality with `aufrecht` checks both ways: the other five pieces must
            // differ from the file in picture and in codes.
            const bool aufrecht = c == 1 && r == 0;
            EXPECT_EQ(p.stuecke[c][r].b == e.bilder[c][r], aufrecht) << c << "," << r;
            EXPECT_EQ(p.stuecke[c][r].bu == e.plan.bu[c][r], aufrecht) << c << "," << r;
        }
}

TEST(Austeilen, TurnedPiecesKeepPictureCodesAndOverhangsTogether) {
    // Two columns; piece (0,0) has a knob on the right into (1,0)'s socket.
    const Codes links{kGerade, kGerade, kKnopf, kGerade}, rechts{kLoch, kGerade, kGerade, kGerade};
    // Each cell is 76 px wide and the knob adds 24, so the picture of (0,0) is 100 x 76 before the
    // turn and 76 x 100 after it.
    auto e = tilbo::Zerschneiden(landscape::Landscape(landscape::Evening(), 152, 76),
                                 {2, 1, {{links}, {rechts}}});
    e.mitdrehen = 1;
    Puzzle p;
    Skript s{{0, 1, 0}}; // shuffle, then a clockwise turn for (0,0)
    ASSERT_EQ(p.Laden(tilbo::PuxDateiBytes(e), s.Quelle()).status, LadeStatus::Geladen);
    const Tl& t = p.stuecke[0][0];
    gfx::Bitmap gedreht = e.bilder[0][0];
    drehbild(gedreht, Drehung::Rechts);
    EXPECT_EQ(t.b, gedreht);
    // The codes run left, top, right, bottom. A clockwise turn takes the knob from the right to
    // the bottom, and its 24 px overhang must go with it.
    EXPECT_EQ(t.bu, (Codes{kGerade, kGerade, kGerade, kKnopf}));
    EXPECT_EQ((std::array<int, 4>{t.w0, t.w1, t.w2, t.w3}), (std::array<int, 4>{0, 0, 0, 24}));
    // Drawn turned into the band (76 x 100, centred), the solution made before turning.
    EXPECT_EQ(p.bandbild.Pixel(27 + 40, 15 + 90), gedreht.Pixel(40, 90));
    EXPECT_EQ(p.loesung, tilbo::Sichtbar(landscape::Landscape(landscape::Evening(), 152, 76)));
}

TEST(Austeilen, PieceWithKnobsLeftAndTopSitsUpAndLeftOfItsCellInTheSolution) {
    Inhaltplan plan = GlattePlatte(2, 2);
    const Codes knoepfe{kKnopf, kKnopf, kGerade, kGerade};
    // The pieces are listed column by column, so index 1 is (0,1) and index 2 is (1,0). Their
    // sockets face the two knobs of (1,1).
    plan.teile[1].bu = {kGerade, kGerade, kLoch, kGerade}; // (0,1)
    plan.teile[2].bu = {kGerade, kGerade, kGerade, kLoch}; // (1,0)
    const gfx::Color rot(250, 0, 0);
    plan.teile[3] = {test::Bmp(test::Vollbild(knoepfe, rot)), knoepfe}; // (1,1), drawn last
    Puzzle p;
    ASSERT_EQ(p.Laden(Datei(plan), SaatZufall(1)).status, LadeStatus::Geladen);
    // The cell of (1,1) starts at 76 and the overhangs shift its picture by 24, so red begins at
    // 52 in both directions and must not show at 51.
    EXPECT_EQ(p.loesung.Pixel(76 - 24, 76 - 24), rot);
    EXPECT_NE(p.loesung.Pixel(76 - 25, 76 - 24), rot);
    EXPECT_NE(p.loesung.Pixel(76 - 24, 76 - 25), rot);
    EXPECT_EQ(p.loesung.Pixel(151, 151), rot);
}

TEST(Austeilen, PieceCountText) {
    Puzzle p;
    ASSERT_EQ(p.Laden(Datei(GlattePlatte(4, 3)), SaatZufall(1)).status, LadeStatus::Geladen);
    EXPECT_EQ(p.Teiletext(), "4 x 3 = 12 Teile");
}

TEST(Austeilen, FailedLoadLeavesNoPuzzleBehind) {
    Puzzle p;
    // A good load comes first, so that the failed one has a puzzle to clear away. The second bad
    // file then meets a puzzle that is already empty.
    ASSERT_EQ(p.Laden(Datei(GlattePlatte(2, 2)), SaatZufall(1)).status, LadeStatus::Geladen);
    Inhaltplan kaputt = GlattePlatte(3, 3);
    kaputt.danach = {1};
    for (const auto& datei : {Datei(kaputt), std::vector<std::uint8_t>{1, 2, 3}}) {
        const LadeAusgang a = p.Laden(datei, SaatZufall(1));
        EXPECT_EQ(a.status, LadeStatus::Ladefehler);
        EXPECT_FALSE(p.geladen);
        EXPECT_EQ(p.xmax, -1);
        EXPECT_EQ(p.ymax, -1);
        EXPECT_TRUE(p.stuecke.empty());
        EXPECT_TRUE(p.plaetze.empty());
        EXPECT_EQ(p.bandbild.Slots(), 0);
        EXPECT_EQ(p.brettbild.Width(), 152);
        EXPECT_EQ(p.brettbild.Height(), 152);
        EXPECT_FALSE(p.Anfassen(10, 10));
        EXPECT_FALSE(p.prf());
    }
}

TEST(Austeilen, NewLoadRestoresTheDefaultBackground) {
    Puzzle p;
    ASSERT_EQ(p.Laden(Datei(GlattePlatte(2, 2)), SaatZufall(1)).status, LadeStatus::Geladen);
    p.Untergrund(gfx::Color::FromRgb(0x202020));
    // Makes sure the background really changed; otherwise the checks after the second load would
    // prove nothing. The dot colour has to return to its default along with it.
    ASSERT_NE(p.grundfarbe, kGrundfarbe);
    ASSERT_EQ(p.Laden(Datei(GlattePlatte(2, 2)), SaatZufall(1)).status, LadeStatus::Geladen);
    EXPECT_EQ(p.grundfarbe, kGrundfarbe);
    EXPECT_EQ(p.punktfarbe, gfx::Color::FromRgb(0xA0A1B7));
    EXPECT_EQ(p.brettbild.Pixel(0, 0), kGrundfarbe);
    EXPECT_EQ(p.bandbild.Pixel(0, 0), kGrundfarbe);
}

} // namespace
} // namespace tilbo
