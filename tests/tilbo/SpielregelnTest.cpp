/*
 * Checks the rules of play on a loaded puzzle: which sides fit, where a drop lands, what a press
 * lifts and when the picture is finished. A move takes two steps, Ablageziel to find the cell for
 * a position and Ablegen to put the piece there; Abheben or AusBandNehmen takes it up again. Most
 * tests share a fixture with a 3 x 2 board whose codes are known, so expected cells can be worked
 * out by hand. The last tests check the band picture by itself, where slots are 130 px wide and
 * pieces lie centred in them.
 */
#include "Fixtures.h"
#include "tilbo/Drehen.h"
#include "tilbo/Farben.h"
#include "tilbo/Passen.h"
#include "tilbo/Puzzle.h"
#include "tilbo/Zeichnen.h"

#include <gtest/gtest.h>

namespace tilbo {
namespace {

using gfx::Point;
using test::Codes;

TEST(Passen, KnobNeedsASocketAndSidesWithoutKnobAlwaysFit) {
    // Rows: code on the right / bottom of the first piece; columns: code of the second.
    const bool tabelle[4][4] = {
        // L: 0      1     2      3
        {false, true, false, false}, // R 0 knob
        {true, true, true, false},   // R 1 socket: not against a code above 2
        {false, true, true, false},  // R 2 straight
        {false, true, true, false},  // R 3 above 2
    };
    for (int r = 0; r < 4; ++r)
        for (int l = 0; l < 4; ++l) {
            Tl a, b;
            // The same code goes on the right and the bottom, and the other piece has its code on
            // the left and the top, so one pair serves both the level and the upright test. The
            // table is not symmetric: a code above 2 on the right still fits a socket or a
            // straight side, but on the left it fits nothing.
            a.bu = {kGerade, kGerade, static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(r)};
            b.bu = {static_cast<std::uint8_t>(l), static_cast<std::uint8_t>(l), kGerade, kGerade};
            EXPECT_EQ(passtwaag(a, b), tabelle[r][l]) << r << " vs " << l;
            EXPECT_EQ(passtsenk(a, b), tabelle[r][l]) << r << " vs " << l;
        }
}

// 3 x 2 puzzle with known codes, cut from the landscape, dealt upright.
//   (0,0) 2 2 0 1   (1,0) 1 2 1 0   (2,0) 0 2 2 1
//   (0,1) 2 0 1 2   (1,1) 0 1 0 2   (2,1) 1 0 2 2
class Brett : public ::testing::Test {
  protected:
    // The plan lists codes as left, top, right, bottom, column by column. The fixed seed makes the
    // dealing repeatable, and going through the written bytes means the board under test is one
    // the reader accepted.
    void SetUp() override {
        tilbo::Kantenplan plan{3, 2, {}};
        plan.bu = {{{2, 2, 0, 1}, {2, 0, 1, 2}},
                   {{1, 2, 1, 0}, {0, 1, 0, 2}},
                   {{0, 2, 2, 1}, {1, 0, 2, 2}}};
        entwurf = tilbo::Zerschneiden(
            landscape::Landscape(landscape::Evening(), 3 * kZelle, 2 * kZelle), plan);
        ASSERT_EQ(p.Laden(tilbo::PuxDateiBytes(entwurf), SaatZufall(4)).status,
                  LadeStatus::Geladen);
    }
    // Lays piece `teil` into cell `zelle` as a drop at its own position would.
    void Lege(Point teil, Point zelle) {
        // Asks for the target first, so a piece the rules would refuse cannot be laid by a test
        // unnoticed. A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(p.Ablageziel(teil, p.BrettPosition(zelle, p.Stueck(teil))), zelle);
        ASSERT_TRUE(p.Ablegen(teil, zelle, std::nullopt));
    }
    void AlleDaheim() {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r)
                Lege({c, r}, {c, r});
    }
    // Turns a wanted cell corner into the position of the picture, which begins further left or
    // higher when there is a knob. For (2,0) with w0 = 24 the corner 113 gives x = 89.
    Point Pos(Point teil, int x, int y) const {
        return {x - p.Stueck(teil).w0, y - p.Stueck(teil).w1};
    }

    tilbo::PuxEntwurf entwurf;
    Puzzle p;
};

TEST_F(Brett, DropSnapsAtHalfACell) {
    // (2,0) has a knob on the left (w0 = 24); the cell corner decides.
    struct Fall {
        int eckeX, eckeY;
        std::optional<Point> zelle;
    };
    // Half a cell is 38 px. A corner at 76 + 37 = 113 still belongs to column 1 and 114 to column
    // 2; likewise y = 37 is row 0 and y = 38 is row 1.
    for (const Fall& f : {Fall{76 + 37, 0, Point{1, 0}}, Fall{76 + 38, 0, Point{2, 0}},
                          Fall{152 + 37, 37, Point{2, 0}}, Fall{152, 38, Point{2, 1}}}) {
        EXPECT_EQ(p.Ablageziel({2, 0}, Pos({2, 0}, f.eckeX, f.eckeY)), f.zelle)
            << f.eckeX << "," << f.eckeY;
    }
}

// Neighbours play no part here, as the board is empty. The same piece may be taken in one cell and
// refused in another, since only a knob pointing over the edge matters.
TEST_F(Brett, NoKnobMayStickOutOfTheBoard) {
    EXPECT_FALSE(p.Ablageziel({2, 0}, Pos({2, 0}, 0, 0))) << "knob left in column 0";
    EXPECT_EQ(p.Ablageziel({0, 0}, Pos({0, 0}, 0, 0)), (Point{0, 0}))
        << "straight left in column 0";
    EXPECT_FALSE(p.Ablageziel({0, 0}, Pos({0, 0}, 152, 0))) << "knob right in the last column";
    EXPECT_FALSE(p.Ablageziel({1, 0}, Pos({1, 0}, 76, 76))) << "knob at the bottom in the last row";
    EXPECT_FALSE(p.Ablageziel({0, 1}, Pos({0, 1}, 0, 0))) << "knob on top in row 0";
}

TEST_F(Brett, DropAboveOrBelowTheBoardIsRefused) {
    // Piece (0,0) has no knob on the left or top, so its position is the cell corner itself.
    EXPECT_EQ(p.Ablageziel({0, 0}, {0, -38}), (Point{0, 0}));
    EXPECT_FALSE(p.Ablageziel({0, 0}, {0, -39})) << "39 px above the top edge";
    EXPECT_EQ(p.Ablageziel({0, 0}, {0, 76 + 37}), (Point{0, 1}));
    EXPECT_FALSE(p.Ablageziel({0, 0}, {0, 76 + 38})) << "rounds to a row beyond the last";
    EXPECT_FALSE(p.Ablageziel({0, 0}, {-200, 0})) << "far left of the board";
    // With half a cell added, -50 gives -12, and -12 / 76 is cut to 0. The same would hold for 39
    // px above the board, so the top edge needs a limit of its own, while the left edge reaches
    // further out.
    EXPECT_EQ(p.Ablageziel({0, 0}, {-50, 0}), (Point{0, 0})) << "rounding truncates toward zero";
}

// The board fills up step by step, and the later checks depend on the pieces laid before them: a
// candidate is measured against neighbours that are already there.
TEST_F(Brett, DropNeedsAnEmptyCellAndFittingNeighbours) {
    Lege({0, 0}, {0, 0});
    EXPECT_FALSE(p.Ablageziel({0, 1}, {0, 0})) << "occupied";
    // Into (1,0) next to (0,0)'s right knob: a socket fits, a knob does not.
    EXPECT_EQ(p.Ablageziel({1, 0}, Pos({1, 0}, 76, 0)), (Point{1, 0}));
    EXPECT_FALSE(p.Ablageziel({2, 0}, Pos({2, 0}, 76, 0))) << "knob against knob";
    // Below (0,0)'s socket: (0,1) brings a knob on top.
    EXPECT_EQ(p.Ablageziel({0, 1}, Pos({0, 1}, 0, 76)), (Point{0, 1}));
    Lege({1, 0}, {1, 0});
    // (1,1) under (1,0)'s bottom knob has a socket, but its left knob would
    // meet nothing yet: empty neighbours are not tested.
    EXPECT_EQ(p.Ablageziel({1, 1}, Pos({1, 1}, 76, 76)), (Point{1, 1}));
    // (2,1) in (1,1): top knob against (1,0)'s bottom knob.
    EXPECT_FALSE(p.Ablageziel({2, 1}, Pos({2, 1}, 76, 76)));
}

TEST_F(Brett, FittingPieceInTheWrongCellIsAcceptedButDoesNotComplete) {
    // Uses a puzzle of its own with straight sides, because swapped pieces must fit each other for
    // this case.
    Puzzle q;
    ASSERT_EQ(q.Laden(tilbo::Packen(test::GlattePlatte(2, 1).Bauen()), SaatZufall(1)).status,
              LadeStatus::Geladen);
    auto lege = [&q](Point teil, Point zelle) {
        ASSERT_EQ(q.Ablageziel(teil, q.BrettPosition(zelle, q.Stueck(teil))), zelle);
        q.Ablegen(teil, zelle, std::nullopt);
    };
    lege({1, 0}, {0, 0});
    lege({0, 0}, {1, 0});
    // All sides fit and no cell is empty, yet the pieces are swapped. Being finished therefore
    // depends on which piece lies in a cell, not on the fit.
    EXPECT_FALSE(q.prf());
    // Both cells have to be cleared first, as a drop on an occupied cell is refused.
    q.Abheben({0, 0});
    q.Abheben({1, 0});
    lege({0, 0}, {0, 0});
    EXPECT_FALSE(q.prf());
    lege({1, 0}, {1, 0});
    EXPECT_TRUE(q.prf());
}

// Straight edges fit whichever way a piece lies: with turning on, only
// pieces turned back upright finish the picture.
TEST(Drehen, ATurnedPieceHomeDoesNotFinishThePuzzle) {
    test::Inhaltplan plan = test::GlattePlatte(3, 2);
    plan.mitdrehen = 1;
    Puzzle q;
    ASSERT_EQ(q.Laden(tilbo::Packen(plan.Bauen()), SaatZufall(7)).status, LadeStatus::Geladen);
    // The test needs at least one turned piece; if the dealing left them upright, the first check
    // for an unfinished picture would fail for the wrong reason.
    ASSERT_GT(q.gedreht, 0);
    auto alleHeim = [&q] {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 2; ++r) {
                // A turned piece with four straight sides keeps its size and codes, so the drop at
                // home is accepted in any position.
                ASSERT_EQ(q.Ablageziel({c, r}, q.BrettPosition({c, r}, q.Stueck({c, r}))),
                          (Point{c, r}));
                q.Ablegen({c, r}, {c, r}, std::nullopt);
            }
    };
    alleHeim();
    EXPECT_FALSE(q.prf());

    // Loading again with the same seed deals the pieces afresh and empties the board for the
    // second round.
    ASSERT_EQ(q.Laden(tilbo::Packen(plan.Bauen()), SaatZufall(7)).status, LadeStatus::Geladen);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3 && q.Stueck({c, r}).lage != 0; ++k)
                q.ImBandDrehen(q.Stueck({c, r}).z);
    // By now the pieces lie upright in the band: at most three quarter turns bring a piece back to
    // position 0. Turning works on the slot number z, not on the piece.
    alleHeim();
    EXPECT_TRUE(q.prf());
}

TEST_F(Brett, FinishedBoardShowsTheSolution) {
    AlleDaheim();
    EXPECT_TRUE(p.prf());
    // Compares pixel by pixel, so drawing six pieces with their knobs over each other must leave
    // no trace of the background.
    EXPECT_EQ(p.brettbild, p.loesung);
}

TEST_F(Brett, PressLiftsThePieceUnderItOrTheNeighbourWhoseKnobLiesThere) {
    AlleDaheim();
    struct Fall {
        const char* name;
        int x, y;
        std::optional<Point> zelle;
    };
    // The points cover a knob reaching over in each of the four directions. A knob goes 24 px deep
    // and spans 27 to 47 along the side, so (86, 37) hits the one of (0,0), while (86, 10) lies
    // beside it and belongs to (1,0).
    const Fall faelle[] = {
        {"middle of a piece", 38, 38, Point{0, 0}},
        {"(0,0)'s right knob in (1,0)'s left socket", 76 + 10, 37, Point{0, 0}},
        {"(1,0)'s bottom knob in (1,1)'s top socket", 76 + 37, 76 + 10, Point{1, 0}},
        {"(0,1)'s top knob in (0,0)'s bottom socket", 37, 76 - 10, Point{0, 1}},
        {"(2,0)'s left knob in (1,0)'s right socket", 152 - 10, 37, Point{2, 0}},
        {"(1,0) beside its socket", 76 + 10, 10, Point{1, 0}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(p.Anfassen(f.x, f.y), f.zelle) << f.name;
}

TEST_F(Brett, PressOnAKnobReachingIntoAnEmptyCellLiftsItsPiece) {
    Lege({0, 0}, {0, 0});
    // The cell under the pointer is (1,0) and still empty; the knob of (0,0) covers x = 76 to 99
    // there. At 106 the press is past it and finds nothing.
    EXPECT_EQ(p.Anfassen(76 + 10, 37), (Point{0, 0}));
    EXPECT_FALSE(p.Anfassen(76 + 30, 37)) << "beside the knob: background";
    EXPECT_FALSE(p.Anfassen(37, 76 - 10)) << "inside an empty socket: background";
    EXPECT_FALSE(p.Anfassen(-1, 5));
    // The board is 228 px wide, so 228 is the first column outside.
    EXPECT_FALSE(p.Anfassen(3 * 76, 5));
}

TEST_F(Brett, LiftingWipesTheFootprintAndPuttingBackRestoresIt) {
    AlleDaheim();
    const gfx::Bitmap voll = p.brettbild;
    EXPECT_EQ(p.Abheben({1, 0}), (Point{1, 0}));
    EXPECT_FALSE(p.Abheben({1, 0})) << "now empty";
    // Lifting clears the last two entries of the cell but keeps the first, its own number: column
    // 1 * 2 rows + row 0 = 2.
    EXPECT_EQ(p.brett[1][0], (Drei{1 * 2 + 0, kLeer, kLeer}));
    const Tl& t = p.Stueck({1, 0});
    const Point o = p.BrettPosition({1, 0}, t);
    int gewischt = 0;
    for (int y = 0; y < voll.Height(); ++y)
        for (int x = 0; x < voll.Width(); ++x) {
            // The footprint is the outline and not the rectangle: background pixels in the piece's
            // picture are see-through, and what neighbours show there must stay.
            const bool eigen =
                t.b.Contains(x - o.x, y - o.y) && t.b.Pixel(x - o.x, y - o.y) != kGrundfarbe;
            EXPECT_EQ(p.brettbild.Pixel(x, y), eigen ? kGrundfarbe : voll.Pixel(x, y))
                << x << "," << y;
            gewischt += eigen;
            // Ends the test at the first wrong pixel, which keeps one mistake from filling the
            // log.
            if (HasFailure()) return;
        }
    // More than half a cell, 2888 pixels, must have been wiped, so the comparison above cannot
    // pass on an empty footprint.
    EXPECT_GT(gewischt, 76 * 76 / 2);
    EXPECT_FALSE(p.prf());
    EXPECT_FALSE(p.Ablegen({1, 0}, {0, 0}, std::nullopt)) << "occupied";
    EXPECT_FALSE(p.Ablegen({1, 0}, {3, 0}, std::nullopt)) << "outside";
    // The two refused drops must leave the cell as empty as it was.
    EXPECT_EQ(p.brett[1][0][2], kLeer);
    EXPECT_TRUE(p.Ablegen({1, 0}, {1, 0}, std::nullopt)); // flown back to where it was lifted
    EXPECT_EQ(p.brettbild, voll);
    EXPECT_TRUE(p.prf());
}

TEST_F(Brett, TakingFromTheBandLeavesADottedTraceThatTheReturnCovers) {
    const int k = p.Stueck({0, 0}).z;
    const gfx::Bitmap vorher = p.bandbild.SlotBild(k);
    ASSERT_EQ(p.AusBandNehmen(k), (Point{0, 0}));
    const Tl& t = p.Stueck({0, 0});
    const Point o = Puzzle::BandPosition(k, t.b);
    for (int y = 0; y < t.b.Height(); ++y)
        for (int x = 0; x < t.b.Width(); ++x) {
            // Inside the outline only pixels with both coordinates odd get a dot, about a quarter
            // of them. The pattern is counted from the picture's corner and not from the slot.
            const gfx::Color erwartet = t.b.Pixel(x, y) == kGrundfarbe ? kGrundfarbe
                                        : (x % 2 && y % 2)             ? p.punktfarbe
                                                                       : kGrundfarbe;
            ASSERT_EQ(p.bandbild.Pixel(o.x + x, o.y + y), erwartet) << x << "," << y;
        }
    EXPECT_TRUE(p.SlotBelegt(k)) << "still the piece's slot until it is placed";
    p.InsBandZurueck({0, 0}, k);
    EXPECT_EQ(p.bandbild.SlotBild(k), vorher);

    p.AusBandNehmen(k);
    // Passing k tells Ablegen which slot the piece came from, and the slot is given up with the
    // drop. The calls with nullopt in the other tests leave the band alone.
    p.Ablegen({0, 0}, *p.Ablageziel({0, 0}, {0, 0}), k);
    EXPECT_FALSE(p.SlotBelegt(k));
    EXPECT_FALSE(p.AusBandNehmen(k)) << "empty slot";
    EXPECT_FALSE(p.ImBandDrehen(k));
}

TEST_F(Brett, TurningInTheBandRedrawsTheSlotWithTheTurnedPiece) {
    const int k = p.Stueck({2, 0}).z;
    ASSERT_TRUE(p.ImBandDrehen(k));
    const Tl& t = p.Stueck({2, 0});
    // A turn to the right moves each code on by one side: left takes the bottom's 1, top the
    // left's 0, right the top's 2 and bottom the right's 2. So 0 2 2 1 becomes 1 0 2 2.
    EXPECT_EQ(t.bu, (Codes{1, 0, 2, 2}));
    gfx::Bitmap erwartet(kPlatz, kBandHoehe, gfx::PixelFormat::Bgr24, kGrundfarbe);
    gfx::Bitmap bild = entwurf.bilder[2][0];
    drehbild(bild, Drehung::Rechts);
    // The expected picture is a single slot, so the position is worked out for slot 0 whatever
    // slot the piece really has.
    const Point o = Puzzle::BandPosition(0, bild);
    ZeichneTransparent(erwartet, o.x, o.y, bild, kGrundfarbe);
    EXPECT_EQ(p.bandbild.SlotBild(k), erwartet);
}

TEST_F(Brett, NewBackgroundRecoloursBoardPiecesAndBandButNotTheSolution) {
    Lege({0, 0}, {0, 0});
    // Takes a piece out of the band so that its dotted trace is there to be recoloured.
    p.AusBandNehmen(p.Stueck({1, 1}).z);
    const gfx::Bitmap loesung = p.loesung;
    const gfx::Color neu = gfx::Color::FromRgb(0x202020), altePunkte = p.punktfarbe;
    p.Untergrund(neu);
    EXPECT_EQ(p.grundfarbe, neu);
    EXPECT_EQ(p.punktfarbe, heller(neu));
    EXPECT_EQ(p.brettbild.Pixel(200, 100), neu);
    // (2,0) has a knob on the left, so the corner of its picture is background beside the knob.
    EXPECT_EQ(p.Stueck({2, 0}).b.Pixel(0, 0), neu) << "outside the outline";
    EXPECT_EQ(p.bandbild.Pixel(1, 1), neu);
    EXPECT_EQ(p.loesung, loesung);
    const Tl& t = p.Stueck({1, 1});
    const Point o = Puzzle::BandPosition(t.z, t.b);
    // Both offsets are odd and the point lies well inside the outline, so it falls on a dot.
    EXPECT_EQ(p.bandbild.Pixel(o.x + 39, o.y + 39), heller(neu)) << "dots take the new colour";
    EXPECT_NE(p.punktfarbe, altePunkte);

    const gfx::Bitmap brett = p.brettbild;
    p.Untergrund(neu);
    EXPECT_EQ(p.brettbild, brett) << "the same colour again changes nothing";
    EXPECT_EQ(p.punktfarbe, heller(neu));
}

TEST(Bandbild, ViewCopiesAcrossSlotBordersAndLeavesWhatLiesBeyondTheBand) {
    Bandbild b;
    b.Reset(3, kGrundfarbe);
    b.FillSlot(1, gfx::Color(1, 2, 3));
    gfx::Bitmap view(200, kBandHoehe, gfx::PixelFormat::Bgr24, gfx::Color::White());
    // The view begins at band x = 100, so slot 1, from 130 to 259, shows at view x = 30 to 159.
    b.Kopieren(view, 100);
    EXPECT_EQ(view.Pixel(29, 5), kGrundfarbe);
    EXPECT_EQ(view.Pixel(30, 5), gfx::Color(1, 2, 3));
    EXPECT_EQ(view.Pixel(159, 129), gfx::Color(1, 2, 3));
    EXPECT_EQ(view.Pixel(160, 0), kGrundfarbe);
    // Three slots end at 390, so only 390 - 300 = 90 columns are copied. The rest keeps the colour
    // from the copy before, which is what the check at x = 90 sees.
    b.Kopieren(view, 300);
    EXPECT_EQ(view.Pixel(89, 0), kGrundfarbe);
    EXPECT_EQ(view.Pixel(90, 0), gfx::Color(1, 2, 3)) << "beyond the band: left as it was";
    EXPECT_EQ(view.Pixel(10, 0), kGrundfarbe);
}

TEST(Bandbild, DrawingCrossesSlotBordersAndIsClippedAtTheEnds) {
    Bandbild b;
    b.Reset(2, kGrundfarbe);
    const gfx::Bitmap rot(20, 10, gfx::PixelFormat::Bgr24, gfx::Color(255, 0, 0));
    b.ZeichneTransparent(120, 0, rot, kGrundfarbe);
    b.ZeichneTransparent(-10, 50, rot, kGrundfarbe);
    b.ZeichneTransparent(250, 50, rot, kGrundfarbe);
    // The picture at 120 covers 120 to 139 and crosses the slot border at 130. The one at -10
    // keeps only x = 0 to 9, and the one at 250 ends with the band at 259.
    for (int x : {120, 129, 130, 139, 0, 9, 250, 259}) {
        const int y = x >= 120 && x < 140 ? 0 : 50;
        EXPECT_EQ(b.Pixel(x, y), gfx::Color(255, 0, 0)) << x;
    }
    EXPECT_EQ(b.Pixel(140, 0), kGrundfarbe);
    EXPECT_EQ(b.Pixel(10, 50), kGrundfarbe);
}

TEST(Bandbild, SlotHoldingItsPieceShowsThePiecesCurrentPicture) {
    Bandbild b;
    b.Reset(3, kGrundfarbe);
    gfx::Bitmap teil(100, 76, gfx::PixelFormat::Bgr24, gfx::Color(0, 0, 200));
    teil.SetPixel(0, 0, kGrundfarbe); // transparent corner
    // The slot keeps the address of the picture and no copy, as the changes further down show
    // without a second call. The picture must therefore stay where it is for as long as the band
    // shows it.
    b.SetzeTeil(1, &teil);
    // Centred: x 130 + 15 .. 130 + 114, y 27 .. 102.
    EXPECT_EQ(b.Pixel(130 + 15, 27), kGrundfarbe);
    EXPECT_EQ(b.Pixel(130 + 16, 27), gfx::Color(0, 0, 200));
    EXPECT_EQ(b.Pixel(130 + 114, 102), gfx::Color(0, 0, 200));
    EXPECT_EQ(b.Pixel(130 + 115, 102), kGrundfarbe);
    EXPECT_EQ(b.Pixel(130 + 50, 103), kGrundfarbe);

    // A view cut through the slot shows the same pixels as the slot itself.
    gfx::Bitmap view(100, kBandHoehe, gfx::PixelFormat::Bgr24, gfx::Color::White());
    // 170 is 40 px into slot 1, which leaves 90 columns of it before slot 2 begins at 260.
    b.Kopieren(view, 170);
    const gfx::Bitmap slot = b.SlotBild(1);
    for (int x = 0; x < 90; ++x)
        for (int y = 0; y < kBandHoehe; y += 7)
            ASSERT_EQ(view.Pixel(x, y), slot.Pixel(40 + x, y)) << x;
    EXPECT_EQ(view.Pixel(90, 0), kGrundfarbe) << "slot 2 begins";

    // Turning the picture and recolouring follow without drawing again.
    teil = gfx::Bitmap(76, 100, gfx::PixelFormat::Bgr24, gfx::Color(0, 200, 0));
    // The assignment replaced the picture in place. The new one is centred afresh: (130 - 76) / 2
    // = 27 across and (130 - 100) / 2 = 15 down.
    EXPECT_EQ(b.Pixel(130 + 27, 15), gfx::Color(0, 200, 0));
    const gfx::Color neu(1, 2, 3);
    umfaerben(teil, kGrundfarbe, neu);
    // The band recolours its own background; the piece's picture has to be recoloured separately,
    // as in the line before.
    b.umfaerben(kGrundfarbe, neu);
    EXPECT_EQ(b.Pixel(5, 5), neu);
    EXPECT_EQ(b.Pixel(130 + 27, 15), gfx::Color(0, 200, 0));
}

} // namespace
} // namespace tilbo
