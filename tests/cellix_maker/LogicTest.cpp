/*
 * Checks the calculations behind the maker window without opening one: fitting a picture, offering
 * cell sizes, tinting around the crop, limiting the crop buttons and building the texts. The
 * results feed one another in use: the fitted size decides which classes are offered, the class
 * gives a CellSize, and GridFit::Berechnen turns both into the crop whose margins maske tints. The
 * expected numbers are written out, many of them one pixel either side of a limit.
 */
#include "cellix_maker/Einpassen.h"
#include "cellix_maker/Maske.h"
#include "cellix_maker/Pfeile.h"
#include "cellix_maker/Texte.h"
#include "cellix_maker/Wabenklassen.h"

#include <gtest/gtest.h>

namespace cellix_maker {
namespace {

using gfx::Color;
using honeycomb::CellSize;
using honeycomb::GridFit;

TEST(Einpassen, LargePicturesShrinkIntoThePictureAreaOthersKeepTheirSize) {
    struct Case {
        int w, v, B, H;
    };
    const Case cases[] = {
        {2000, 1000, 738, 369}, // landscape to 738 wide
        {800, 1600, 350, 700},  // portrait to 700 high
        {1000, 1000, 700, 700}, // square counts as portrait
        {500, 400, 500, 400},   // small enough
        {738, 100, 738, 100},   // exactly the width: kept
        {739, 100, 738, 100},   // 738 * 100/739 = 99.86
        {160, 1000, 112, 700},
        {700, 700, 700, 700},
        {3000, 1, 738, 0},
        // Nearly square landscapes would come out higher than the picture area.
        {2000, 1990, 704, 700}, // 738 x 734 by width
        {730, 710, 720, 700},   // small enough by width, too high to show
        {2000, 1896, 738, 700}, // 699.6: still by width
    };
    for (const Case& c : cases)
        EXPECT_EQ(Einpassen(c.w, c.v), (gfx::Size{c.B, c.H})) << c.w << " x " << c.v;
}

// Ties go to the even number, so both directions are needed here: 738 * 750 / 1000 = 553.5 goes up
// to 554, while 738 * 1000 / 4000 = 184.5 goes down to 184. Plain half-up rounding would fail the
// second line, truncation the first.
TEST(Einpassen, ExactHalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Einpassen(1000, 750).height, 554);  // 553.5
    EXPECT_EQ(Einpassen(4000, 1000).height, 184); // 184.5
}

TEST(Wabenklassen, AClassNeedsThreeCellsAcrossAndFourRows) {
    // 4h + 5q + 7 rows: 176, 228, 280, 345; 3s columns: 156, 204, 252, 312.
    struct Case {
        int s, minB, minH;
    };
    for (const Case c :
         {Case{52, 156, 176}, Case{68, 204, 228}, Case{84, 252, 280}, Case{104, 312, 345}}) {
        // Both limits are inclusive, and one pixel less in either direction withdraws the class.
        // For 84 the height limit of 280 is 4 more than four rows take, 21 + 4 * 64 - 1 = 276.
        EXPECT_TRUE(Verfuegbar({c.minB, c.minH}, c.s)) << c.s;
        EXPECT_FALSE(Verfuegbar({c.minB - 1, c.minH}, c.s)) << c.s;
        EXPECT_FALSE(Verfuegbar({c.minB, c.minH - 1}, c.s)) << c.s;
        // Where a class is offered the grid really has 3 columns and 4 rows.
        const GridFit g = GridFit::Berechnen(c.minB, c.minH, CellSize::makemass(c.s));
        EXPECT_GE(g.spalten, 3);
        EXPECT_GE(g.zeilen, 4);
    }
}

// The classes are indexed from the smallest cell to the largest. 500 x 300 still gets kNormal
// although 104 needs 345 rows; 220 x 240 falls back to index 1 because 84 needs 252 columns. With
// nothing available the choice is -1.
TEST(Wabenklassen, NormalIsChosenWhenAvailableElseTheLargestThatFits) {
    struct Case {
        gfx::Size bild;
        std::array<bool, 4> verfuegbar;
        int gewaehlt;
        bool mindest2;
    };
    const Case cases[] = {
        {{738, 369}, {true, true, true, true}, kNormal, true},
        {{500, 300}, {true, true, true, false}, kNormal, true},
        {{200, 200}, {true, false, false, false}, 0, false},
        {{220, 240}, {true, true, false, false}, 1, true},
        {{112, 700}, {false, false, false, false}, -1, false},
    };
    for (const Case& c : cases) {
        const Klassenwahl k = Startwahl(c.bild);
        EXPECT_EQ(k.verfuegbar, c.verfuegbar) << c.bild.width << " x " << c.bild.height;
        EXPECT_EQ(k.gewaehlt, c.gewaehlt) << c.bild.width << " x " << c.bild.height;
        EXPECT_EQ(k.Moeglich(), c.gewaehlt >= 0);
        // True from two available classes upwards: 220 x 240 has two, 200 x 200 only one.
        EXPECT_EQ(k.mindest2(), c.mindest2);
    }
}

// Sets just the four margins the mask tests need; the other fields stay as a default-made GridFit
// has them.
GridFit Raender(int l, int r, int o, int u) {
    GridFit f;
    f.randLinks = l;
    f.randRechts = r;
    f.randOben = o;
    f.randUnten = u;
    return f;
}

TEST(Maske, TintsExactlyThePixelsOutsideTheCrop) {
    // The four margins differ, so swapping two of them would show. Black leaves a third of each
    // channel: 90, 150, 210 become 30, 50, 70.
    const gfx::Bitmap vorlage(10, 8, gfx::PixelFormat::Bgr24, Color(90, 150, 210));
    gfx::Bitmap bild;
    maske(bild, vorlage, Raender(2, 3, 1, 2), Color::Black());
    // Kept: x 2..6 and y 1..5; the first column right of the crop (7) and
    // the first row below it (6) are tinted.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool kept = x >= 2 && x < 7 && y >= 1 && y < 6;
            EXPECT_EQ(bild.Pixel(x, y), kept ? Color(90, 150, 210) : Color(30, 50, 70))
                << x << "," << y;
        }
}

TEST(Maske, EachChannelMovesTwoThirdsTowardsTheMask) {
    const gfx::Bitmap vorlage(3, 3, gfx::PixelFormat::Bgr24, Color(200, 100, 0));
    gfx::Bitmap bild;
    maske(bild, vorlage, Raender(1, 0, 0, 0), Color::FromRgb(0x00FFFF));
    // Division drops the remainder: (200 + 0) / 3 = 66, (100 + 510) / 3 = 203, (0 + 510) / 3 =
    // 170.
    EXPECT_EQ(bild.Pixel(0, 1), Color(66, 203, 170)); // (c + 2m) div 3
    EXPECT_EQ(bild.Pixel(1, 1), Color(200, 100, 0));
}

TEST(Maske, TintsFromVorlageSoANewColourReplacesTheOld) {
    const gfx::Bitmap vorlage(4, 4, gfx::PixelFormat::Bgra32, Color(30, 60, 90));
    gfx::Bitmap bild;
    maske(bild, vorlage, Raender(0, 0, 0, 1), Color::White());
    // Tinting the already white-tinted row again would give 180 / 3 = 60 in the red channel;
    // starting from vorlage gives 30 / 3 = 10.
    maske(bild, vorlage, Raender(0, 0, 0, 1), Color::Black());
    EXPECT_EQ(bild.Format(), gfx::PixelFormat::Bgr24);
    EXPECT_EQ(bild.Pixel(0, 3), Color(10, 20, 30));
    EXPECT_EQ(bild.Pixel(0, 2), Color(30, 60, 90));
}

TEST(Maske, CaptionTurnsWhiteOnDarkMaskColours) {
    EXPECT_FALSE(WeisseSchrift(Color::FromRgb(0x00FFFF)));
    EXPECT_FALSE(WeisseSchrift(Color::FromRgb(0xFFFFFE)));
    EXPECT_TRUE(WeisseSchrift(Color::FromRgb(0x0000FF)));
    // R + 5G + B: 1023 is white, 1024 black.
    EXPECT_TRUE(WeisseSchrift(Color(255, 150, 18)));
    EXPECT_FALSE(WeisseSchrift(Color(255, 150, 19)));
}

TEST(Pfeile, LimitsOfTheCropSizeButtons) {
    const CellSize m = CellSize::makemass(84); // h 42, q 21, p 64
    const gfx::Size bild{738, 369};
    const GridFit start = GridFit::Berechnen(bild.width, bild.height, m);
    ASSERT_EQ(start.spalten, 8);
    ASSERT_EQ(start.zeilen, 5);
    // 738 - 672 = 66 < 84: no wider; 369 - 340 - 21 = 8 < 62: no higher.
    EXPECT_EQ(Pfeile::einstellen(start, m, bild), (Pfeile{true, false, true, false}));

    // The smallest crop, 252 x 276. Its margins are still those of the large crop, 33 + 33 = 66,
    // so a limit worked out from them instead of from breite would wrongly refuse a wider crop.
    GridFit g = start;
    g.spalten = 3;
    g.breite = 3 * 84;
    g.zeilen = 4;
    g.hoehe = 21 + 4 * 64 - 1;
    EXPECT_EQ(Pfeile::einstellen(g, m, bild), (Pfeile{false, true, false, true}));
    EXPECT_TRUE(Pfeile::einstellen(g, m, bild).eins());
    EXPECT_FALSE(Pfeile{}.eins());
}

TEST(Texte, StatusAndSizeTexts) {
    EXPECT_EQ(FestlegenText(true, true),
              "Legen Sie die Ausschnittsgröße sowie die Wabengröße fest und klicken Sie dann "
              "auf \"Erstellen\"");
    EXPECT_EQ(FestlegenText(true, false),
              "Legen Sie die Wabengröße fest und klicken Sie dann auf \"Erstellen\"");
    // Without a choice of cell size the second flag no longer matters.
    EXPECT_EQ(FestlegenText(false, true), "Klicken Sie auf \"Erstellen\"");
    EXPECT_EQ(WennText(true),
              "Klicken Sie auf \"Erstellen\" oder verschieben Sie den Bildausschnitt");
    EXPECT_EQ(WennText(false), "Klicken Sie auf \"Erstellen\"");
    EXPECT_EQ(PixelText(672, 340), " 672 x 340 Pixel");
}

} // namespace
} // namespace cellix_maker
