/*
 * Checks the rules of one game without a window: how cells are dealt, which field a drop lands on,
 * and which fields are taken or wrongly filled. A drop goes from pixels to a row and column
 * through fach, then to a field index through holfeld; Lage and Quadrat lead back from the index.
 * Fields count from 0 and cells from 1, so field f is right when it holds cell f + 1.
 */
#include "cellix/Spiel.h"
#include "tests/cellix/Puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace cellix {
namespace {

using honeycomb::CellSize;

Spiel Klein() {
    // s = 52, 3 x 4: rows of 3, 2, 3, 2 cells, 156 x 172 pixels.
    const auto d = testing::Puzzle();
    return Spiel(CellSize::makemass(52), d.Teile, d.Bild.Width(), d.Bild.Height());
}

TEST(SpielTest, DealsEachCellOnceRefillsUntilThreeAreLeftThenEnds) {
    Spiel sp = Klein();
    ASSERT_EQ(sp.Anzahl(), 10);
    EXPECT_EQ(sp.spalten(), 3);
    EXPECT_EQ(sp.zeilen(), 4);
    std::mt19937 zufall(7);
    std::set<int> gegeben;
    for (int i = 0; i < 3; ++i) {
        const Gabe g = sp.naechste(zufall, false);
        ASSERT_EQ(g.was, Austeilen::Ausgeteilt);
        gegeben.insert(g.teil);
    }
    EXPECT_EQ(sp.rest(), 10);
    // Each placement asks for the next cell.
    std::vector<Austeilen> folge;
    for (int platz = 1; platz <= 10; ++platz) {
        const Gabe g = sp.naechste(zufall, true);
        folge.push_back(g.was);
        if (g.was == Austeilen::Ausgeteilt) gegeben.insert(g.teil);
        EXPECT_EQ(sp.rest(), 10 - platz);
    }
    // Three of the ten cells were out before the loop, so seven placements still bring a new one.
    // Placements 8 and 9 find nothing left to deal, and placement 10 ends the game.
    EXPECT_EQ(std::count(folge.begin(), folge.begin() + 7, Austeilen::Ausgeteilt), 7);
    EXPECT_EQ(folge[7], Austeilen::Leer);
    EXPECT_EQ(folge[8], Austeilen::Leer);
    EXPECT_EQ(folge[9], Austeilen::Ende);
    // The 3 + 7 deals went into a set, so a size of 10 means no cell came twice.
    EXPECT_EQ(gegeben.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(sp.ausgeteilt()[i], i + 1);
}

TEST(SpielTest, RowsOfAMakerPictureAndTheRingBelowThem) {
    // s = 52 with 17 rows: the picture is 692 pixels high.
    const honeycomb::CellGrid g(CellSize::makemass(52), 9, 17);
    const Spiel sp(CellSize::makemass(52), g.Teile(), 468, 692);
    EXPECT_EQ(sp.zeilen(), 17);
    EXPECT_EQ(sp.spalten(), 9);
    int unten = 0;
    for (const gfx::Point p : sp.Gitter().RingSquares(honeycomb::RingOrder::SidesFirst))
        unten = std::max(unten, p.y);
    // Rows lie 40 pixels apart: the last one starts at 16 * 40 = 640, the ring row below it at 17
    // * 40 = 680.
    EXPECT_EQ(unten, 680);
}

TEST(SpielTest, DropTargets) {
    const Spiel sp = Klein();
    const gfx::Point board{18, 128}; // board top while a game runs: s + 76
    // Squares: row r at y = 40 r, odd rows shifted by 26.
    struct Case {
        const char* what;
        int L, T;
        // Row first, then column. Targets past an end are pulled back to the nearest field, but
        // more than 10 pixels above the board gives row -1. Row 1 starts at offset 40 yet takes
        // drops from offset 35.
        Ziel ziel;
    } cases[] = {
        {"on the first cell", 18, 128, {0, 0}},
        {"on the last cell of row 1", 18 + 26 + 52, 128 + 40, {1, 1}},
        {"on the last cell", 18 + 26 + 52, 128 + 120, {3, 1}},
        {"a little above row 0", 18 + 52, 128 - 5, {0, 1}},
        {"10 pixels above the board", 18, 128 - 10, {0, 0}},
        {"11 pixels above the board", 18, 128 - 11, {-1, 0}},
        {"right of an even row", 18 + 300, 128 + 80, {2, 2}},
        {"right of an odd row", 18 + 300, 128 + 40, {1, 1}},
        {"left of the board", 8, 128 + 40, {1, 0}},
        {"below the last row", 18, 128 + 400, {3, 0}},
        {"upper middle just in row 1", 18 + 26, 128 + 35, {1, 0}},
        {"upper middle still in row 0", 18 + 26, 128 + 34, {0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sp.fach(c.L, c.T, board), c.ziel) << c.what;
}

// Rows lie a pitch of h + q + 1 apart: a cell let go exactly on its field
// lands there however far down the board it lies.
TEST(SpielTest, DropOnItsFieldLandsThereInEveryRowOfATallPuzzle) {
    for (const int s : honeycomb::kWabengroessen) {
        // Sixty rows let a small pitch error add up: with 39 instead of 40 at s = 52, row 59 at y
        // = 2360 would count as row 60.
        const auto d = testing::Puzzle(s, 3, 60, true);
        const CellSize m = CellSize::makemass(s);
        const Spiel sp(m, d.Teile, d.Bild.Width(), d.Bild.Height());
        const gfx::Point board{18, s + 76};
        for (int feld = 0; feld < sp.Anzahl(); ++feld) {
            const gfx::Point q = sp.Quadrat(feld);
            ASSERT_EQ(sp.fach(board.x + q.x, board.y + q.y, board), sp.Lage(feld))
                << "s " << s << ", field " << feld;
        }
    }
}

TEST(SpielTest, FieldIndexRoundTripAndInvalidTargetsCountAsTaken) {
    Spiel sp = Klein();
    for (int f = 0; f < sp.Anzahl(); ++f) {
        const Ziel z = sp.Lage(f);
        EXPECT_EQ(sp.holfeld(z), f);
        EXPECT_EQ(sp.Quadrat(f), gfx::Point(sp.Teile()[f].X, sp.Teile()[f].Y));
    }
    EXPECT_EQ(sp.holfeld({-1, 0}), -1);
    EXPECT_EQ(sp.holfeld({1, 2}), -1); // odd rows hold one cell less
    EXPECT_EQ(sp.holfeld({4, 0}), -1);
    EXPECT_TRUE(sp.belegt(-1));
    EXPECT_FALSE(sp.belegt(4));
    sp.setzen(4, 9);
    EXPECT_TRUE(sp.belegt(4));
    sp.leeren(4);
    EXPECT_FALSE(sp.belegt(4));
}

TEST(SpielTest, WrongFieldsAreThoseNotHoldingTheirOwnCell) {
    Spiel sp = Klein();
    for (int f = 0; f < sp.Anzahl(); ++f)
        sp.setzen(f, f + 1);
    EXPECT_TRUE(sp.falscheFelder().empty());
    // Swaps two cells without emptying the fields first: field 2 belongs to cell 3, field 5 to
    // cell 6.
    sp.setzen(2, 6);
    sp.setzen(5, 3);
    EXPECT_EQ(sp.falscheFelder(), (std::vector<int>{2, 5}));
}

} // namespace
} // namespace cellix
