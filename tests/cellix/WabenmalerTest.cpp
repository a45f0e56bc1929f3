/*
 * Checks pixel by pixel how hexagon cells are cut from a picture and laid on a board, and how
 * ring, faded picture, outline, error marks and empty fields are drawn. A cell travels in two
 * steps: drauf copies one square of the picture into the cell's own bitmap, black outside the
 * hexagon, and malen puts that bitmap on the board with black taken as transparent. A picture's
 * own black therefore has to be replaced first, which weg0 does with kSchwarzErsatz. Brett bundles
 * picture, painter, game and board.
 */
#include "cellix/Wabenmaler.h"
#include "cellix/Spiel.h"
#include "honeycomb/Hexagon.h"
#include "tests/cellix/Puzzle.h"

#include <gtest/gtest.h>

namespace cellix {
namespace {

using gfx::Bitmap;
using gfx::Color;
using honeycomb::CellSize;
using honeycomb::Hexagon;

constexpr Color kGrund = Color::FromRgb(0xE3EDD1);

// Members are initialised in the order they stand, so doc and m must stay ahead of maler, spiel
// and board, which read them. The default puzzle gives a board of 156 x 172 with ten cells of 52:
// rows lie 40 apart, hold three and two cells in turn, and odd rows start at x = 26.
struct Brett {
    honeycomb::CelxDocument doc = testing::Puzzle();
    CellSize m = CellSize::makemass(52);
    Wabenmaler maler{m};
    Spiel spiel{m, doc.Teile, doc.Bild.Width(), doc.Bild.Height()};
    Bitmap board{doc.Bild.Width(), doc.Bild.Height(), gfx::PixelFormat::Bgr24, kGrund};
    Bitmap leer;

    // Every cell laid on its own field, as the window does it.
    void AllesLegen() {
        for (const auto& t : doc.Teile) {
            Bitmap bm;
            maler.drauf(bm, doc.Bild, t.X, t.Y, kGrund);
            Wabenmaler::malen(board, bm, t.X, t.Y);
        }
    }
};

TEST(WabenmalerTest, CellTakesThePictureInsideTheHexagonAndIsBlackOutside) {
    Brett b;
    const Hexagon hex(b.m);
    Bitmap bm;
    b.maler.drauf(bm, b.doc.Bild, 78, 40, kGrund);
    ASSERT_EQ(bm.Width(), 52);
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x)
            ASSERT_EQ(bm.Pixel(x, y),
                      hex.Contains(x, y) ? b.doc.Bild.Pixel(78 + x, 40 + y) : Color::Black())
                << x << "," << y;
    // A ring cell keeps the background where its square leaves the picture.
    b.maler.drauf(bm, b.doc.Bild, -26, -40, kGrund);
    // Pixel (26, 26) of this square is picture point (0, -14), above the edge; (30, 45) is point
    // (4, 5), already inside.
    EXPECT_EQ(bm.Pixel(26, 26), kGrund);
    EXPECT_EQ(bm.Pixel(30, 45), b.doc.Bild.Pixel(4, 5));
}

TEST(WabenmalerTest, BlackPicturePixelsBecomeAlmostBlackAndStayVisible) {
    Brett b;
    b.doc.Bild.SetPixel(100, 60, Color::Black());
    // Has to come before the cells are cut: a pixel left black would count as transparent and the
    // board would show kGrund there. Point (100, 60) belongs to the cell at (78, 40), at (22, 20)
    // within its square.
    Wabenmaler::weg0(b.doc.Bild);
    EXPECT_EQ(b.doc.Bild.Pixel(100, 60), kSchwarzErsatz);
    b.AllesLegen();
    EXPECT_EQ(b.board.Pixel(100, 60), kSchwarzErsatz);
}

TEST(WabenmalerTest, CellsAndPictureRingRebuildThePictureExactly) {
    for (int s : honeycomb::kWabengroessen) {
        Brett b;
        // Brett was built for size 52, so painter, game and board are all made again from the new
        // document and size; leaving one out would mix two grids.
        b.doc = testing::Puzzle(s, 4, 5);
        b.m = CellSize::makemass(s);
        b.maler = Wabenmaler(b.m);
        b.spiel = Spiel(b.m, b.doc.Teile, b.doc.Bild.Width(), b.doc.Bild.Height());
        b.board = Bitmap(b.doc.Bild.Width(), b.doc.Bild.Height(), gfx::PixelFormat::Bgr24, kGrund);
        b.AllesLegen();
        EXPECT_FALSE(b.board == b.doc.Bild) << "the border strip is still empty, s = " << s;
        b.maler.umrandung(b.board, b.doc.Bild, b.spiel.Gitter(), true, kGrund, kGrund, b.leer);
        EXPECT_TRUE(b.board == b.doc.Bild) << "s = " << s;
    }
}

TEST(WabenmalerTest, PlainRingCoversOnlyTheBorderStrip) {
    Brett b;
    const Color ring = Color::FromRgb(0xB0C0A0);
    b.maler.umrandung(b.board, b.doc.Bild, b.spiel.Gitter(), false, ring, kGrund, b.leer);
    EXPECT_EQ(b.board.Pixel(0, 0), ring);       // top-left corner, outside cell 0
    EXPECT_EQ(b.board.Pixel(26, 20), kGrund);   // inside cell 0
    EXPECT_EQ(b.board.Pixel(155, 60), ring);    // right of the odd row 1
    EXPECT_EQ(b.board.Pixel(78, 171), ring);    // below the last row's cells
    EXPECT_EQ(b.board.Pixel(104, 150), kGrund); // inside the last cell
}

TEST(WabenmalerTest, FadedPictureIsOneThirdPictureTwoThirdsBackground) {
    Bitmap board(2, 1, gfx::PixelFormat::Bgr24, Color::White());
    Bitmap src(2, 1, gfx::PixelFormat::Bgr24, Color::FromRgb(0x102030));
    Wabenmaler::Dauerbild(board, src, kGrund);
    // Integer division cuts off: red is (16 + 454) / 3 = 156, green 506 / 3 = 168, blue 466 / 3 =
    // 155. The white the board starts with must leave no trace.
    EXPECT_EQ(board.Pixel(1, 0),
              Color((0x10 + 2 * 0xE3) / 3, (0x20 + 2 * 0xED) / 3, (0x30 + 2 * 0xD1) / 3));
}

TEST(WabenmalerTest, OutlineInvertsTwiceToTheOriginal) {
    Brett b;
    const Hexagon hex(b.m);
    Bitmap bm;
    b.maler.drauf(bm, b.doc.Bild, 0, 0, kGrund);
    const Bitmap vorher = bm;
    b.maler.makerahmen(bm);
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x) {
            const Color v = vorher.Pixel(x, y);
            const Color inverted(255 - v.R(), 255 - v.G(), 255 - v.B());
            ASSERT_EQ(bm.Pixel(x, y), hex.OnOutline(x, y) ? inverted : v) << x << "," << y;
        }
    // 255 - (255 - v) gives v back, so 200 goes to 55 and returns. This needs an outline without
    // white pixels, as white is drawn as kSchwarzErsatz and not as its exact inverse.
    b.maler.makerahmen(bm);
    EXPECT_TRUE(bm == vorher);
}

// On white the inverted outline would be black, the cells' transparent
// colour; it is drawn in the black that shows.
TEST(WabenmalerTest, OutlineStaysVisibleWhereThePictureIsWhite) {
    const CellSize m = CellSize::makemass(52);
    const Hexagon hex(m);
    Bitmap bm(52, 52, gfx::PixelFormat::Bgr24, Color::White());
    Wabenmaler(m).makerahmen(bm);
    int rand = 0;
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x)
            if (hex.OnOutline(x, y)) {
                ++rand;
                ASSERT_EQ(bm.Pixel(x, y), kSchwarzErsatz) << x << "," << y;
            } else {
                ASSERT_EQ(bm.Pixel(x, y), Color::White()) << x << "," << y;
            }
    EXPECT_GT(rand, 4 * 26);
}

TEST(WabenmalerTest, ErrorMarksAreTheOutlineAndDotsOnOddPixelsInside) {
    Brett b;
    b.AllesLegen();
    const Bitmap vorher = b.board;
    const Color rot = Color::FromRgb(0xFF1010);
    const gfx::Point sq{78, 40}; // field 4: row 1, k = 1
    b.maler.findfehler(b.board, {sq}, rot);
    const Hexagon hex(b.m);
    int punkte = 0;
    for (int y = 0; y < b.board.Height(); ++y)
        for (int x = 0; x < b.board.Width(); ++x) {
            const int lx = x - sq.x, ly = y - sq.y;
            const bool rand = hex.OnOutline(lx, ly);
            const bool innen = hex.Contains(lx, ly) && !rand;
            if (b.board.Pixel(x, y) == rot && innen) {
                EXPECT_TRUE(x % 2 == 1 && y % 2 == 1) << x << "," << y;
                ++punkte;
            } else if (!rand && !innen) {
                ASSERT_EQ(b.board.Pixel(x, y), vorher.Pixel(x, y)) << x << "," << y;
            }
            if (rand) {
                ASSERT_EQ(b.board.Pixel(x, y), rot) << x << "," << y;
            }
        }
    EXPECT_GT(punkte, 400); // about a quarter of the 2080 pixels
    // The dots follow board coordinates, not those of the cell: 78 + 27 = 105 and 40 + 27 = 67 are
    // both odd, while 78 + 26 = 104 is even and keeps the picture.
    EXPECT_EQ(b.board.Pixel(sq.x + 27, sq.y + 27), rot);
    EXPECT_EQ(b.board.Pixel(sq.x + 26, sq.y + 27), vorher.Pixel(sq.x + 26, sq.y + 27));
}

TEST(WabenmalerTest, RecolouringPaintsOnlyEmptyFields) {
    Brett b;
    Bitmap bm;
    b.maler.drauf(bm, b.doc.Bild, 0, 0, kGrund);
    Wabenmaler::malen(b.board, bm, 0, 0);
    // malen changes only pixels, so the game has to be told as well; faerben goes by Felder, where
    // 0 means empty, and would otherwise paint over the cell just laid.
    b.spiel.setzen(0, 1);
    const Color neu = Color::FromRgb(0x204060);
    b.leer.Reset(52, 52);
    b.maler.makewabe(b.leer, 0, 0, neu, neu, true);
    b.maler.faerben(b.board, b.spiel.Gitter(), b.spiel.Felder(), b.leer);
    EXPECT_EQ(b.board.Pixel(26, 26), b.doc.Bild.Pixel(26, 26)); // field 0 holds its cell
    EXPECT_EQ(b.board.Pixel(78, 26), neu);                      // field 1 is empty
    EXPECT_EQ(b.board.Pixel(104, 150), neu);                    // field 9 too
}

} // namespace
} // namespace cellix
