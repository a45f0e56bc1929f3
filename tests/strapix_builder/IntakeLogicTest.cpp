/*
 * Checks the arithmetic behind the mask, the trimming and the window layout on plain values,
 * without opening a window. A GridFit carries the four margins between the functions: rechnen
 * derives them from a grid unit and a picture size, Verschieben shifts them, Zuschnitt sets them
 * from clicks, and maske, Innen and GrossGenug read them. Zuschnitt keeps state between calls:
 * Setzen picks a border, which stays chosen until Loslassen.
 */
#include "bar_puzzle/GridFit.h"
#include "strapix_builder/Maske.h"
#include "strapix_builder/Maskenfarbe.h"
#include "strapix_builder/Masze.h"
#include "strapix_builder/Raender.h"
#include "strapix_builder/Zuschnitt.h"

#include <gtest/gtest.h>

namespace strapix_builder {
namespace {

using bar_puzzle::GridFit;
using gfx::Color;

// Sets only the margins, in the order left, right, top, bottom; the cell counts keep their
// defaults, so use it where Spalten and Zeilen do not matter.
GridFit Margins(int l, int r, int o, int u) {
    GridFit f;
    f.randLinks = l;
    f.randRechts = r;
    f.randOben = o;
    f.randUnten = u;
    return f;
}

TEST(Maske, TintsExactlyOutsideTheInclusiveWindow) {
    const gfx::Bitmap vorlage(10, 8, gfx::PixelFormat::Bgr24, Color(90, 150, 210));
    gfx::Bitmap bild;
    maske(bild, vorlage, Margins(2, 3, 1, 2), Color::Black());
    // Kept: columns 2 .. 10 - 3 = 7 and rows 1 .. 8 - 2 = 6, ends included.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool kept = x >= 2 && x <= 7 && y >= 1 && y <= 6;
            // Black adds nothing to the mix, so a tinted channel is a third of the original: 90,
            // 150, 210 become 30, 50, 70.
            EXPECT_EQ(bild.Pixel(x, y), kept ? Color(90, 150, 210) : Color(30, 50, 70))
                << x << "," << y;
        }
}

TEST(Maske, MixesEachChannelTwoThirdsTowardsTheMaskColour) {
    const gfx::Bitmap vorlage(3, 3, gfx::PixelFormat::Bgr24, Color(200, 200, 200));
    gfx::Bitmap bild;
    maske(bild, vorlage, Margins(1, 0, 0, 0), Color(255, 0, 30));
    // The division drops the remainder: 200 + 510 = 710 gives 236, 200 + 0 gives 66 and 200 + 60 =
    // 260 gives 86.
    EXPECT_EQ(bild.Pixel(0, 1), Color(236, 66, 86)); // (200 + 2m) div 3
    EXPECT_EQ(bild.Pixel(1, 1), Color(200, 200, 200));
}

TEST(Maske, WithoutMarginsCopiesThePictureAt24Bits) {
    gfx::Bitmap vorlage(4, 4, gfx::PixelFormat::Bgra32, Color(1, 2, 3));
    // The target starts with a different size, so equality below also proves that maske replaces
    // the old bitmap instead of painting into it.
    gfx::Bitmap bild(9, 9);
    maske(bild, vorlage, Margins(0, 0, 0, 0), Color::Black());
    EXPECT_EQ(bild, vorlage.ToBgr24());
}

TEST(Maske, MarginsWiderThanThePictureTintEverything) {
    const gfx::Bitmap vorlage(4, 4, gfx::PixelFormat::Bgr24, Color(99, 99, 99));
    gfx::Bitmap bild;
    // The kept window would start at column 7 of a picture 4 wide, so no column is kept and 99 / 3
    // = 33 appears everywhere.
    maske(bild, vorlage, Margins(7, 0, 0, 0), Color::Black());
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(bild.Pixel(x, 2), Color(33, 33, 33));
}

// 648 x 461 at 55: 11 x 8 cells, excess 43 (22 + 21) and 21 (10 + 11).
TEST(Verschieben, SlidesTheWindowAndStopsAtThePictureEdges) {
    struct Case {
        int dx, dy;
        GridFit expected;
    };
    const Case cases[] = {
        {5, -3, Margins(27, 16, 7, 14)},
        {-500, 0, Margins(0, 43, 10, 11)},
        {-22, 0, Margins(0, 43, 10, 11)}, // exactly to the edge
        {-21, 0, Margins(1, 42, 10, 11)}, // one short of it
        {500, 500, Margins(43, 0, 21, 0)},
        {21, 11, Margins(43, 0, 21, 0)}, // the far margin reaches 0
        {20, 10, Margins(42, 1, 20, 1)},
    };
    for (const Case& c : cases) {
        GridFit fit = bar_puzzle::rechnen(55, 648, 461);
        // Whatever one margin gains the opposite one loses, so each pair keeps its sum of 43 or 21
        // and the window keeps its whole cells.
        Verschieben(fit, c.dx, c.dy, {648, 461}, 55);
        EXPECT_EQ(fit.randLinks, c.expected.randLinks) << c.dx;
        EXPECT_EQ(fit.randRechts, c.expected.randRechts) << c.dx;
        EXPECT_EQ(fit.randOben, c.expected.randOben) << c.dy;
        EXPECT_EQ(fit.randUnten, c.expected.randUnten) << c.dy;
        EXPECT_EQ(fit.Spalten, 11);
    }
}

TEST(Verschieben, ADirectionWithoutExcessStaysAtZero) {
    GridFit fit = bar_puzzle::rechnen(50, 600, 420); // 12 x 8, excess 0 and 20
    // The 20 spare rows start as 10 and 10, and dy = 4 makes them 14 and 6; the width has nothing
    // to give, so dx is ignored.
    Verschieben(fit, 9, 4, {600, 420}, 50);
    EXPECT_EQ(fit.randLinks, 0);
    EXPECT_EQ(fit.randRechts, 0);
    EXPECT_EQ(fit.randOben, 14);
    EXPECT_EQ(fit.randUnten, 6);
}

TEST(GrossGenug, NeedsFiveWholeCellsInsideTheMarginsBothWays) {
    // 295 - 20 = 275 is exactly 5 x 55. One more margin pixel leaves 274, only four whole cells,
    // and the answer turns false.
    EXPECT_TRUE(GrossGenug(Margins(10, 10, 0, 0), {295, 275}, 55));
    EXPECT_FALSE(GrossGenug(Margins(10, 11, 0, 0), {295, 275}, 55));
    EXPECT_FALSE(GrossGenug(Margins(0, 0, 1, 0), {275, 275}, 55));
    EXPECT_EQ(Innen(Margins(1, 2, 3, 4), {100, 50}), (gfx::Size{97, 43}));
}

class ZuschnittTest : public ::testing::Test {
  protected:
    // Does not release, so a second Press with the same button counts as a drag; call Loslassen
    // between separate clicks.
    void Press(TrimButton b, int x, int y) { z.Setzen(r, b, {x, y}, bild); }
    gfx::Size bild{600, 400};
    GridFit r;
    Zuschnitt z;
};

TEST_F(ZuschnittTest, LeftButtonSetsTheBorderOfTheHalfClicked) {
    Press(TrimButton::Left, 120, 50);
    z.Loslassen(r, bild);
    Press(TrimButton::Left, 450, 50);
    z.Loslassen(r, bild);
    EXPECT_EQ(r.randLinks, 120);
    // The margin counts the columns beyond the clicked one, 451 .. 599, which makes 149; on the
    // left, 120 counts the columns before it.
    EXPECT_EQ(r.randRechts, 600 - 450 - 1);
    EXPECT_EQ(r.randOben, 0);
    // The middle itself sets neither border.
    Press(TrimButton::Left, 300, 50);
    EXPECT_FALSE(z.LinksBewegt() || z.RechtsBewegt());
}

TEST_F(ZuschnittTest, RightButtonSetsTopOrBottom) {
    Press(TrimButton::Right, 400, 30);
    z.Loslassen(r, bild);
    Press(TrimButton::Right, 10, 390);
    z.Loslassen(r, bild);
    EXPECT_EQ(r.randOben, 30);
    EXPECT_EQ(r.randUnten, 400 - 390 - 1);
    EXPECT_EQ(r.randLinks + r.randRechts, 0);
}

TEST_F(ZuschnittTest, TheChosenBorderFollowsThePointerAcrossTheMiddle) {
    Press(TrimButton::Left, 100, 10);
    Press(TrimButton::Left, 420, 10); // a move with the button held
    // The border is chosen at the first press only; 420 lies in the right half, yet it still moves
    // the left border.
    EXPECT_EQ(r.randLinks, 420);
    EXPECT_EQ(r.randRechts, 0);
    EXPECT_TRUE(z.LinksBewegt());
    EXPECT_FALSE(z.RechtsBewegt());
}

TEST_F(ZuschnittTest, DraggingPastTheOppositeBorderLeavesAFivePixelStrip) {
    Press(TrimButton::Left, 500, 10);
    z.Loslassen(r, bild); // right border 99
    Press(TrimButton::Left, 100, 10);
    Press(TrimButton::Left, 560, 10);
    z.Loslassen(r, bild);
    EXPECT_EQ(r.randLinks, 560);
    // The dragged border keeps its place and the opposite one gives way on release: 99 shrinks to
    // 35, since 560 + 35 + 5 = 600.
    EXPECT_EQ(r.randRechts, 600 - 560 - 5);
    EXPECT_EQ(Innen(r, bild).width, 5);
    EXPECT_FALSE(z.LinksBewegt());

    Press(TrimButton::Right, 10, 50);
    z.Loslassen(r, bild); // top border 50
    Press(TrimButton::Right, 10, 380);
    Press(TrimButton::Right, 10, 20); // the bottom border dragged above the top one
    z.Loslassen(r, bild);
    EXPECT_EQ(r.randUnten, 400 - 20 - 1);
    // The bottom margin is 379, so the top one falls from 50 to 16 and five rows remain.
    EXPECT_EQ(r.randOben, 400 - r.randUnten - 5);
    EXPECT_EQ(Innen(r, bild).height, 5);
}

TEST_F(ZuschnittTest, AStripAtThePictureEdgeStaysInsideThePicture) {
    Press(TrimButton::Left, 500, 10);
    z.Loslassen(r, bild); // right border 99
    Press(TrimButton::Left, 100, 10);
    Press(TrimButton::Left, 2000, 10); // far outside: the last column
    z.Loslassen(r, bild);
    EXPECT_EQ(r.randRechts, 0);
    // The pointer is held to column 599, where no five columns would fit to its right. The right
    // margin stops at 0 and the dragged border itself moves back to 595.
    EXPECT_EQ(r.randLinks, 595);
    EXPECT_EQ(Innen(r, bild).width, 5);
}

TEST(Maskenfarbe, LightColourAndCaptionColour) {
    // A channel of 127 gains 100 but one of 128 gains only 80; results stop at 255.
    EXPECT_EQ(HelleFarbe(Color(0, 127, 128)), Color(100, 227, 208));
    EXPECT_EQ(HelleFarbe(Color(176, 200, 255)), Color(255, 255, 255));
    EXPECT_EQ(HelleFarbe(kStartMaskenfarbe), Color(100, 255, 255));
    EXPECT_TRUE(WeisseSchrift(Color(255, 150, 18)));  // 255 + 750 + 18 = 1023
    EXPECT_FALSE(WeisseSchrift(Color(255, 150, 19))); // 1024
    EXPECT_FALSE(WeisseSchrift(kStartMaskenfarbe));
}

TEST(Maskenfarbe, RepaintsTheFacesFromCleanStrips) {
    // Two 10 x 8 frames: outline 1, face 2 inside.
    gfx::Bitmap clean(20, 8, gfx::PixelFormat::Bgr24, Color(1, 1, 1));
    for (int f = 0; f < 2; ++f)
        for (int y = 1; y < 7; ++y)
            for (int x = 1; x < 9; ++x)
                clean.SetPixel(f * 10 + x, y, Color(2, 2, 2));
    // Frames are 10 wide, the normal one first. The second frame gets the light colour, here 1 +
    // 100 = 101, in both strips.
    const FarbKnopf k = FaerbeKnopf(clean, clean, 10, Color(1, 1, 1));
    EXPECT_EQ(k.up.Pixel(3, 3), Color(1, 1, 1));
    EXPECT_EQ(k.up.Pixel(13, 3), Color(101, 101, 101));
    EXPECT_EQ(k.down.Pixel(3, 3), Color(2, 2, 2)); // the down strip's normal face stays
    EXPECT_EQ(k.down.Pixel(13, 3), Color(101, 101, 101));
    // A colour equal to the outline does not spread into it next time.
    const FarbKnopf again = FaerbeKnopf(clean, clean, 10, Color(200, 0, 0));
    EXPECT_EQ(again.up.Pixel(3, 3), Color(200, 0, 0));
    EXPECT_EQ(again.up.Pixel(0, 0), Color(1, 1, 1));
}

TEST(Masze, SizeAndPlaceFollowTheWorkArea) {
    struct Case {
        gfx::Rect work;
        gfx::Rect window;
        int flaeche;
        int x0;
    };
    const Case cases[] = {
        {{0, 0, 1280, 994}, gfx::Rect::FromXywh(190, 122, 900, 750), 648, 753},
        {{0, 0, 1280, 720}, gfx::Rect::FromXywh(190, 0, 900, 720), 618, 753},
        {{0, 40, 1280, 1024}, gfx::Rect::FromXywh(190, 157, 900, 750), 648, 753},
        {{100, 0, 900, 600}, gfx::Rect::FromXywh(100, 0, 800, 600), 498, 653},
        {{0, 0, 700, 994}, gfx::Rect::FromXywh(0, 122, 700, 750), 448, 553},
    };
    // In these rows the window is at most 900 x 750 and centred in the work area. Flaeche is the
    // smaller of width - 252 and height - 102: 800 x 600 gives 548 and 498, so 498. x0 is width -
    // 147.
    for (const Case& c : cases) {
        const Masze f = Masze::For(c.work);
        EXPECT_EQ(f.rect, c.window);
        EXPECT_EQ(f.Flaeche, c.flaeche);
        EXPECT_EQ(f.x0, c.x0);
    }
}

} // namespace
} // namespace strapix_builder
