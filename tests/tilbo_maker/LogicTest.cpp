/*
 * Follows a picture through the maker: the limits on columns and rows, the crop scaled to cover
 * the cells, the preview, and the file, which is read back with the player's own reader. The
 * limits from the screen area feed those of a picture and also decide how much of a picture has to
 * be decoded. Entwurf, Puzzlebild and Beispielteil all start from the source picture and an
 * Ausschnitt, so they have to agree on the same fitted pixels.
 */
#include "Zusammensetzen.h"

#include "fixtures/TestEncoders.h"
#include "platform/base/FileIo.h"
#include "platform/gfx/Resample.h"
#include "tests/support/ScratchFiles.h"
#include "tests/support/TestPicture.h"
#include "tilbo/Masze.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/Zuschnitt.h"
#include "tilbo_maker/Ausschnitt.h"
#include "tilbo_maker/Bildladen.h"
#include "tilbo_maker/Grenzen.h"
#include "tilbo_maker/Puzzledatei.h"
#include "tilbo_maker/Texte.h"
#include "tilbo_maker/Vorschau.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tilbo_maker {
namespace {

using gfx::Color;
using tilbo::kZelle;

// Shared by the tests below, so each file needs a name of its own, and fehlt.png must not be
// written by any.
constexpr const char* kScratch = "tilbo-maker-logic";

// --- limits ---

TEST(Grenzen, ThePlayersWindowForTheLargestPuzzleJustFitsTheWorkArea) {
    struct Fall {
        gfx::Size flaeche;
        int spalten, zeilen;
    };
    // 1280 x 994: 13 columns give a 1182 wide window, 14 one of 1312; 10 rows
    // a 994 high one.
    for (const Fall& f : {Fall{{1280, 994}, 13, 10}, Fall{{1920, 1040}, 21, 10},
                          Fall{{1024, 738}, 9, 6}, Fall{{300, 300}, 2, 2}}) {
        const Grenzen g = Grenzen::Fenster(f.flaeche);
        EXPECT_EQ(g.maxSpalten, f.spalten) << f.flaeche.width;
        EXPECT_EQ(g.maxZeilen, f.zeilen) << f.flaeche.height;
        // The floor of two columns holds whether or not they fit, so that case is left out.
        // Elsewhere the largest grid must fit and one column more must not.
        if (f.spalten > 2) {
            const gfx::Size passt = tilbo::Masze::Client({kZelle * g.maxSpalten, 152}, true);
            const gfx::Size zuviel = tilbo::Masze::Client({kZelle * (g.maxSpalten + 1), 152}, true);
            EXPECT_LE(passt.width, f.flaeche.width);
            EXPECT_GT(zuviel.width, f.flaeche.width);
        }
    }
}

TEST(Grenzen, APictureGivesOneCellPer76PixelsAndNeedsTwoEachWay) {
    const Grenzen fenster{13, 10};
    struct Fall {
        gfx::Size bild;
        int spalten, zeilen;
        bool moeglich;
    };
    // Whole cells count: 151 / 76 gives 1, which is too few, and 500 / 76 gives 6. 4000 / 76 would
    // be 52, but the window's 13 holds.
    for (const Fall& f : {Fall{{152, 152}, 2, 2, true}, Fall{{151, 500}, 1, 6, false},
                          Fall{{800, 151}, 10, 1, false}, Fall{{4000, 3000}, 13, 10, true},
                          Fall{{4000, 500}, 13, 6, true}}) {
        const Grenzen g = Grenzen::Bild(f.bild, fenster);
        EXPECT_EQ(g.maxSpalten, f.spalten) << f.bild.width << " x " << f.bild.height;
        EXPECT_EQ(g.maxZeilen, f.zeilen) << f.bild.width << " x " << f.bild.height;
        EXPECT_EQ(g.Moeglich(), f.moeglich) << f.bild.width << " x " << f.bild.height;
    }
}

TEST(Grenzen, SizesStayWithinTheLimitsAndThePiecesThePlayerReads) {
    const Grenzen g{13, 10};
    EXPECT_TRUE(g.Erlaubt(2, 2));
    EXPECT_TRUE(g.Erlaubt(13, 10));
    EXPECT_FALSE(g.Erlaubt(1, 5));
    EXPECT_FALSE(g.Erlaubt(5, 1));
    EXPECT_FALSE(g.Erlaubt(14, 5));
    EXPECT_FALSE(g.Erlaubt(5, 11));
    // A very large screen still gets no more pieces than a file may hold.
    const Grenzen riesig{100, 100};
    // 2500 pieces are allowed and 2550 are not, though both grids lie within 100 x 100.
    EXPECT_TRUE(riesig.Erlaubt(50, 50));
    EXPECT_FALSE(riesig.Erlaubt(51, 50));
}

TEST(Grenzen, ANewPictureStartsWithFiveColumnsAndRowsAfterItsShape) {
    const Grenzen g{13, 10};
    // Rows are 5 x height / width, rounded and then kept between 2 and the limit: 600 x 900 gives
    // 7.5 and so 8, 2000 x 300 gives 0.75 and so 2. With a limit of three columns the 3 replaces
    // the 5: 3 x 300 / 400 is 2.25, so 2.
    EXPECT_EQ(g.Start({900, 600}), (gfx::Size{5, 3}));
    EXPECT_EQ(g.Start({600, 900}), (gfx::Size{5, 8}));
    EXPECT_EQ(g.Start({2000, 300}), (gfx::Size{5, 2}));
    EXPECT_EQ((Grenzen{3, 2}).Start({400, 300}), (gfx::Size{3, 2}));
    EXPECT_EQ((Grenzen{13, 4}).Start({300, 900}), (gfx::Size{5, 4}));
}

// --- crop ---

TEST(Ausschnitt, ThePictureIsScaledToJustCoverTheCellsAndTheCropCentred) {
    struct Fall {
        gfx::Size bild;
        int spalten, zeilen;
        gfx::Size eingepasst;
        gfx::Point ecke;
    };
    // The larger of the two scales wins. For 4 x 3 cells, 304 x 228, a 1000 x 500 picture needs
    // 0.304 across and 0.456 down, so it becomes 456 x 228 and the spare 152 pixels are split into
    // 76 on each side. An odd spare rounds down: 253 - 228 = 25 gives 12.
    for (const Fall& f : {
             Fall{{1000, 500}, 4, 3, {456, 228}, {76, 0}},  // the rows set the scale
             Fall{{1000, 500}, 6, 2, {456, 228}, {0, 38}},  // the columns do
             Fall{{304, 228}, 4, 3, {304, 228}, {0, 0}},    // exactly the cells
             Fall{{3000, 2001}, 5, 3, {380, 253}, {0, 12}}, // rounded to the nearest pixel
         }) {
        const Ausschnitt a(f.bild, f.spalten, f.zeilen);
        EXPECT_EQ(a.Eingepasst(), f.eingepasst) << f.bild.width << " " << f.spalten;
        EXPECT_EQ(a.Ecke(), f.ecke) << f.bild.width << " " << f.spalten;
        EXPECT_EQ(a.Groesse(), (gfx::Size{kZelle * f.spalten, kZelle * f.zeilen}));
    }
}

TEST(Ausschnitt, TheCropStopsAtThePicturesEdges) {
    // The corner may move by the fitted size less the crop: 456 - 304 = 152 across and 0 down,
    // which is why 40 down becomes 0.
    Ausschnitt a({1000, 500}, 4, 3); // 456 x 228, crop 304 x 228
    a.SetEcke({-50, 40});
    EXPECT_EQ(a.Ecke(), (gfx::Point{0, 0}));
    a.SetEcke({151, 0});
    EXPECT_EQ(a.Ecke(), (gfx::Point{151, 0}));
    a.SetEcke({153, 0});
    EXPECT_EQ(a.Ecke(), (gfx::Point{152, 0}));
    EXPECT_EQ(a.Rechteck(), (gfx::Rect{152, 0, 456, 228}));
}

TEST(Ausschnitt, AnotherGridKeepsTheCropsCentreWhereTheEdgesAllow) {
    Ausschnitt a({2000, 1000}, 4, 3); // 456 x 228
    a.SetEcke({0, 0});                // centre at x 152 of 456: one third
    a.SetGitter(4, 2);                // 304 x 152: the columns set the scale
    EXPECT_EQ(a.Eingepasst(), (gfx::Size{304, 152}));
    EXPECT_EQ(a.Ecke(), (gfx::Point{0, 0}));
    a.SetGitter(2, 3); // 456 x 228 again, crop 152 wide; the crop filled the
                       // width, so its centre is the middle
    EXPECT_EQ(a.Ecke(), (gfx::Point{152, 0}));
    a.SetEcke({304, 0}); // at the right edge
    // The old centre lies at 304 + 76 = 380. Half of the new crop, 114, would put the corner at
    // 266, past the largest possible 228.
    a.SetGitter(3, 3);   // wider: still at the right edge
    EXPECT_EQ(a.Ecke(), (gfx::Point{456 - 228, 0}));
}

TEST(Ausschnitt, ThePreviewShowsTheCropToScaleAndTurnsMovementsBack) {
    Ausschnitt a({1000, 500}, 4, 3); // 456 x 228, crop at 76
    const gfx::Size vorschau{600, 300};
    EXPECT_EQ(a.InVorschau(vorschau), (gfx::Rect{100, 0, 500, 300}));
    // One preview pixel is 456 / 600 = 0.76 fitted pixels: 60 gives 45.6 and -30 gives -22.8.
    // Rounding to the nearest keeps a move of -1 from being lost, as -0.76 becomes -1 and not 0.
    EXPECT_EQ(a.AusVorschau({60, -30}, vorschau), (gfx::Point{46, -23}));
    EXPECT_EQ(a.AusVorschau({-1, 0}, vorschau), (gfx::Point{-1, 0}));
}

// --- preview ---

TEST(Vorschau, FitsTheWholePictureWithoutEnlargingIt) {
    EXPECT_EQ(VorschauGroesse({400, 300}, {700, 550}), (gfx::Size{400, 300}));
    // One scale serves both sides, set by the tighter one: 700 / 2000 = 0.35 makes 1000 into 350.
    // A side that would round to 0, like 2 x 0.14, is held at 1.
    EXPECT_EQ(VorschauGroesse({2000, 1000}, {700, 550}), (gfx::Size{700, 350}));
    EXPECT_EQ(VorschauGroesse({1000, 2000}, {700, 550}), (gfx::Size{275, 550}));
    EXPECT_EQ(VorschauGroesse({5000, 2}, {700, 550}), (gfx::Size{700, 1}));
}

// One third picture and two thirds mask, cut to whole numbers for each channel: 90 under a mask of
// 205 gives 500 / 3 = 166. The test compares exactly, so the rounding has to agree with Vorschau.
Color Tint(Color c, Color m) {
    return Color(static_cast<std::uint8_t>((c.R() + 2 * m.R()) / 3),
                 static_cast<std::uint8_t>((c.G() + 2 * m.G()) / 3),
                 static_cast<std::uint8_t>((c.B() + 2 * m.B()) / 3));
}

Color Invers(Color c) {
    return Color(static_cast<std::uint8_t>(255 - c.R()), static_cast<std::uint8_t>(255 - c.G()),
                 static_cast<std::uint8_t>(255 - c.B()));
}

TEST(Vorschau, TintsOutsideTheCropAndInvertsTheCutLinesInside) {
    const gfx::Bitmap vorlage = test_support::TestPicture(200, 100);
    // Two cells side by side, shown 76 wide each from x 20: the left piece
    // has the knob.
    tilbo::Kantenplan plan{2,
                           1,
                           {{{tilbo::kGerade, tilbo::kGerade, tilbo::kKnopf, tilbo::kGerade}},
                            {{tilbo::kLoch, tilbo::kGerade, tilbo::kGerade, tilbo::kGerade}}}};
    // Two cells of 76 make it 152 x 76. Right and bottom edges do not belong to it, so x 172 and y
    // 88 are already tinted.
    const gfx::Rect a{20, 12, 172, 88};
    const Color maske = Color::FromRgb(0xCDCEE4);
    gfx::Bitmap ziel;
    Vorschau(ziel, vorlage, a, plan, maske);
    ASSERT_EQ(ziel.Bounds(), vorlage.Bounds());
    for (const gfx::Point p : {gfx::Point{19, 50}, gfx::Point{172, 50}, gfx::Point{100, 11},
                               gfx::Point{100, 88}, gfx::Point{0, 0}, gfx::Point{199, 99}})
        EXPECT_EQ(ziel.Pixel(p.x, p.y), Tint(vorlage.Pixel(p.x, p.y), maske)) << p.x << "," << p.y;
    // Away from the knob the cut is the cells' border: the last column of the
    // left cell.
    for (int y : {12, 14, 87}) {
        for (int x = 20; x < 172; ++x) {
            const Color soll = x == 95 ? Invers(vorlage.Pixel(x, y)) : vorlage.Pixel(x, y);
            ASSERT_EQ(ziel.Pixel(x, y), soll) << x << "," << y;
        }
    }
    // Across the knob's head the line runs round it, 24 px into the right cell at most.
    int umgekehrt = 0;
    for (int x = 20; x < 172; ++x)
        if (ziel.Pixel(x, 12 + 37) != vorlage.Pixel(x, 12 + 37)) {
            // Counted so that the test fails if no pixel of this row is inverted; the two range
            // checks would otherwise never run.
            ++umgekehrt;
            EXPECT_GT(x, 95);
            EXPECT_LT(x, 96 + 24);
        }
    EXPECT_GE(umgekehrt, 1);
}

// --- the file ---

// A picture whose middle has the background colour of the pieces.
gfx::Bitmap BildMitGrundfarbe(int w, int h) {
    gfx::Bitmap b = test_support::TestPicture(w, h);
    for (int y = h / 3; y < h / 2; ++y)
        for (int x = w / 3; x < w / 2; ++x)
            b.SetPixel(x, y, tilbo::kGrundfarbe);
    return b;
}

TEST(Puzzledatei, TheFileLoadsWithItsSizeOptionsAndEdgesAndThePiecesTileTheCrop) {
    const gfx::Bitmap quelle = BildMitGrundfarbe(700, 520);
    Ausschnitt a({700, 520}, 5, 3); // 380 x 282, crop 380 x 228
    a.SetEcke({0, 40});
    const tilbo::Kantenplan plan = tilbo::ZufallsKanten(5, 3, 77);
    const auto e = Entwurf(quelle, a, plan, false, true);

    const tilbo::PuxErgebnis r = tilbo::LesePux(tilbo::PuxDateiBytes(e));
    ASSERT_EQ(r.status, tilbo::LadeStatus::Geladen) << r.grund;
    EXPECT_EQ(r.datei.version, "Version 1.3");
    EXPECT_EQ(r.datei.Spalten(), 5);
    EXPECT_EQ(r.datei.Zeilen(), 3);
    EXPECT_EQ(r.datei.mitloesung, 0);
    EXPECT_EQ(r.datei.mitdrehen, 1);

    // The finished picture is the crop of the fitted picture.
    const gfx::Bitmap soll =
        tilbo::Sichtbar(gfx::Halftone(quelle, 380, 282).Copy({0, 40, 380, 268}));
    for (int c = 0; c < 5; ++c)
        for (int z = 0; z < 3; ++z)
            EXPECT_EQ(r.datei.stuecke[c][z].bu, plan.bu[c][z]) << c << "," << z;
    // The pieces carry the picture as Sichtbar changes it, while Puzzlebild returns the plain
    // crop, so only the first comparison goes through Sichtbar.
    EXPECT_EQ(testing::Zusammensetzen(r.datei), soll);
    EXPECT_EQ(Puzzlebild(quelle, a), gfx::Halftone(quelle, 380, 282).Copy({0, 40, 380, 268}));
}

TEST(Puzzledatei, AFailedSaveLeavesTheExistingFileAsItWas) {
    const std::string pfad = test_support::WriteScratchFile(kScratch, "alt.pux", {1, 2, 3, 4});
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read);
    const gfx::Bitmap quelle = test_support::TestPicture(160, 160);
    const Ausschnitt a({160, 160}, 2, 2);
    const auto e = Entwurf(quelle, a, tilbo::ZufallsKanten(2, 2, 1), true, true);
    EXPECT_FALSE(SpeicherePux(pfad, e).ok());
    const auto danach = base::ReadFile(pfad);
    ASSERT_TRUE(danach.ok());
    EXPECT_EQ(*danach, (std::vector<std::uint8_t>{1, 2, 3, 4}));

    // The same draft saves under a fresh name, which shows that the refusal came from the file and
    // not from the draft.
    const std::string neu = test_support::ScratchPath(kScratch, "neu.pux");
    ASSERT_TRUE(SpeicherePux(neu, e).ok());
    EXPECT_EQ(tilbo::LadePux(neu).status, tilbo::LadeStatus::Geladen);
}

// --- intake ---

TEST(Bildladen, AReducedDecodeIsReadAgainWhereItWouldNotCoverTheLargestPuzzle) {
    const Grenzen fenster{13, 10};
    // A panorama: 13 x 6 cells need it 3648 wide; a decode reduced for 988
    // pixels would be 1000 x 125.
    const std::string weit = test_support::WriteScratchFile(
        kScratch, "weit.jpg",
        codecs::testing::EncodeJpeg(codecs::testing::PhotoLikePicture(4000, 500), 90,
                                    codecs::testing::Chroma::Full444));
    auto w = BildLaden(weit, fenster);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w->fullSize, (gfx::Size{4000, 500}));
    // 6 rows take 456 of the 500 pixels, a scale of 0.912, and 4000 x 0.912 = 3648.
    EXPECT_GE(w->bitmap.Width(), 3648);
    // A large square one is read reduced, still covering 13 x 10 cells.
    const std::string gross = test_support::WriteScratchFile(
        kScratch, "gross.jpg",
        codecs::testing::EncodeJpeg(codecs::testing::PhotoLikePicture(4000, 4000), 90,
                                    codecs::testing::Chroma::Full444));
    auto g = BildLaden(gross, fenster);
    ASSERT_TRUE(g.ok());
    EXPECT_LT(g->bitmap.Width(), 4000);
    EXPECT_GE(g->bitmap.Width(), kZelle * 13);
    EXPECT_FALSE(BildLaden(test_support::ScratchPath(kScratch, "fehlt.png"), fenster).ok());
}

TEST(Texte, SizeLabels) {
    // The blanks at the ends belong to the labels and are compared too.
    EXPECT_EQ(TeileText(4, 3), " 4 x 3 = 12 Teile ");
    EXPECT_EQ(PixelText(304, 228), " 304 x 228 Pixel");
}

} // namespace
} // namespace tilbo_maker

namespace tilbo_maker {
namespace {

TEST(Puzzledatei, TheExamplePieceIsTheFilesFirstPiece) {
    const gfx::Bitmap quelle = test_support::TestPicture(1000, 640);
    // The fitted picture is 380 x 243 and the crop 380 x 228, so of {37, 5} only the 5 takes
    // effect and 37 is held to 0.
    for (gfx::Point ecke : {gfx::Point{0, 0}, gfx::Point{37, 5}}) {
        Ausschnitt a({1000, 640}, 5, 3);
        a.SetEcke(ecke);
        for (std::uint32_t saat : {1u, 2u, 3u}) {
            const tilbo::Kantenplan plan = tilbo::ZufallsKanten(5, 3, saat);
            // Beispielteil has to agree pixel for pixel with cutting piece 0, 0 from the whole
            // picture, over edge plans from three seeds.
            EXPECT_EQ(Beispielteil(quelle, a, plan),
                      tilbo::Stueckbild(Puzzlebild(quelle, a), plan, 0, 0))
                << ecke.x << " " << saat;
        }
    }
}

} // namespace
} // namespace tilbo_maker
