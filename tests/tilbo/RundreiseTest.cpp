/*
 * Runs puzzles through the writer and back through the reader and checks that nothing is lost on
 * the way. A picture is cut by Zerschneiden along an edge plan, turned into file bytes by
 * PuxDateiBytes and loaded by LesePux or Puzzle. Other tests check the cutting itself: the edge
 * plan, the knob outline, the cover of the picture and the cropping to size. Tables of pieces are
 * indexed by column first, then row.
 */
#include "Fixtures.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/Puzzle.h"
#include "tilbo/Zuschnitt.h"
#include "tools/make_pux/CentreCrop.h"

#include <gtest/gtest.h>

namespace tilbo {
namespace {

TEST(Rundreise, WrittenFilesLoadBackIntoTheSamePiecesCodesAndFlags) {
    struct Fall {
        int spalten, zeilen;
        std::uint32_t saat;
        const char* version;
        std::uint8_t mitloesung, mitdrehen;
    };
    // The shapes take in a single piece without inner edges, a single column, and boards wider
    // than high and square, combined with the four settings of the two flags.
    for (const Fall& f : {Fall{1, 1, 1, "Version 1.3", 1, 0}, Fall{1, 4, 2, "Version 1.1", 0, 1},
                          Fall{5, 3, 3, "Version 1.2", 1, 1}, Fall{4, 4, 4, "Version 1.3", 0, 0}}) {
        auto e = test::Landschaft(f.spalten, f.zeilen, f.saat);
        e.version = f.version;
        e.mitloesung = f.mitloesung;
        e.mitdrehen = f.mitdrehen;
        const PuxErgebnis r = LesePux(tilbo::PuxDateiBytes(e));
        ASSERT_EQ(r.status, LadeStatus::Geladen) << r.grund;
        EXPECT_EQ(r.datei.version, f.version);
        EXPECT_EQ(r.datei.Spalten(), f.spalten);
        EXPECT_EQ(r.datei.Zeilen(), f.zeilen);
        EXPECT_EQ(r.datei.mitloesung, f.mitloesung);
        EXPECT_EQ(r.datei.mitdrehen, f.mitdrehen);
        for (int c = 0; c < f.spalten; ++c)
            for (int z = 0; z < f.zeilen; ++z) {
                EXPECT_EQ(r.datei.stuecke[c][z].bu, e.plan.bu[c][z]) << c << "," << z;
                // Compares whole pictures, so the background round the knobs must survive as
                // exactly as the piece itself.
                EXPECT_EQ(r.datei.stuecke[c][z].b, e.bilder[c][z]) << c << "," << z;
            }
    }
}

TEST(Rundreise, EdgePlanIsStraightOnTheBorderAndKnobMeetsSocketInside) {
    const auto plan = tilbo::ZufallsKanten(6, 5, 99);
    int knoepfe = 0;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) {
            const auto& b = plan.bu[c][r];
            // Comparing the two truths checks both directions: a border side must be straight, and
            // an inner side must not be.
            EXPECT_EQ(c == 0, b[kLinks] == kGerade);
            EXPECT_EQ(c == 5, b[kRechts] == kGerade);
            EXPECT_EQ(r == 0, b[kOben] == kGerade);
            EXPECT_EQ(r == 4, b[kUnten] == kGerade);
            if (c < 5) {
                // The codes are 0 for a knob, 1 for a socket and 2 for straight, so a sum of 1 can
                // only come from one knob and one socket.
                EXPECT_EQ(b[kRechts] + plan.bu[c + 1][r][kLinks], kKnopf + kLoch);
            }
            if (r < 4) {
                EXPECT_EQ(b[kUnten] + plan.bu[c][r + 1][kOben], kKnopf + kLoch);
            }
            for (auto k : b)
                knoepfe += k == kKnopf;
        }
    // There are 5 seams between columns over 5 rows and 4 seams between rows over 6 columns, 25 +
    // 24 = 49 edges.
    EXPECT_EQ(knoepfe, 5 * 5 + 6 * 4) << "one knob per inner edge";
}

// Every pixel of the finished picture belongs to exactly one piece, and the
// solution picture put together from the loaded pieces is the picture.
TEST(Rundreise, PiecesTileTheFinishedPictureWithoutGapsOrOverlaps) {
    const int spalten = 5, zeilen = 4;
    const auto bild = landscape::Landscape(landscape::Evening(), kZelle * spalten, kZelle * zeilen);
    const auto e = tilbo::Zerschneiden(bild, tilbo::ZufallsKanten(spalten, zeilen, 5));

    // Counts how many pieces draw each pixel: 0 would be a gap and 2 an overlap, so the check
    // after the loops asks for 1 everywhere.
    std::vector<int> bedeckt(static_cast<std::size_t>(bild.Width()) * bild.Height(), 0);
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < zeilen; ++r) {
            const auto& b = e.bilder[c][r];
            const auto& bu = e.plan.bu[c][r];
            // A knob on the left or top moves the picture's corner out of the cell. In column 2
            // with a left knob it lies at 152 - 24 = 128. Sockets do not move it.
            const int x0 = kZelle * c - (bu[kLinks] == kKnopf ? kNase : 0);
            const int y0 = kZelle * r - (bu[kOben] == kKnopf ? kNase : 0);
            for (int y = 0; y < b.Height(); ++y)
                for (int x = 0; x < b.Width(); ++x)
                    if (b.Pixel(x, y) != kGrundfarbe) {
                        // Must come before the count, since a pixel outside the picture would give
                        // an index into the wrong row or beyond the vector.
                        ASSERT_TRUE(bild.Contains(x0 + x, y0 + y));
                        ++bedeckt[static_cast<std::size_t>(y0 + y) * bild.Width() + x0 + x];
                    }
        }
    EXPECT_EQ(std::count(bedeckt.begin(), bedeckt.end(), 1), static_cast<long>(bedeckt.size()));

    Puzzle p;
    ASSERT_EQ(p.Laden(tilbo::PuxDateiBytes(e), SaatZufall(1)).status, LadeStatus::Geladen);
    EXPECT_EQ(p.loesung, tilbo::Sichtbar(bild));
}

TEST(Rundreise, PicturePixelsOfTheBackgroundColourStayVisible) {
    gfx::Bitmap bild(kZelle, kZelle, gfx::PixelFormat::Bgr24, kGrundfarbe);
    const auto e = tilbo::Zerschneiden(bild, tilbo::ZufallsKanten(1, 1, 0));
    // The background colour marks the transparent parts of a piece. The writer flips the lowest
    // bit of red in such picture pixels, so they are drawn and differ by just one step.
    EXPECT_EQ(e.bilder[0][0].Pixel(5, 5),
              gfx::Color(kGrundfarbe.R() ^ 1, kGrundfarbe.G(), kGrundfarbe.B()));
}

TEST(Rundreise, KnobShapeStaysInTheMiddleOfTheSideAndWithinReach) {
    // u runs along the side and d away from it. The loop goes two steps past the knob's 24 px
    // reach to catch an outline that is too long.
    for (int u = 0; u < kZelle; ++u)
        for (int d = 0; d < kNase + 2; ++d)
            if (tilbo::ImKnopf(u, d)) {
                EXPECT_GE(u, 27);
                EXPECT_LE(u, 47);
                EXPECT_LT(d, kNase);
            }
    // Without these two points an outline that is empty everywhere would pass the loop.
    EXPECT_TRUE(tilbo::ImKnopf(37, 0));
    EXPECT_TRUE(tilbo::ImKnopf(37, 22));
}

TEST(Rundreise, FittingCropsToTheTargetAspectAndAveragesOnTheWay) {
    // Left half black, right half white, twice as wide as needed: the centre
    // is kept and the seam falls in the middle.
    gfx::Bitmap bild(400, 100, gfx::PixelFormat::Bgr24, gfx::Color::White());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            bild.SetPixel(x, y, gfx::Color::Black());
    // The target is 2:1, so 200 of the 400 columns are kept, 100 to 299. At a scale of 4 the seam
    // at column 200 falls on (200 - 100) / 4 = 25: pixel 24 averages black columns 196 to 199,
    // pixel 25 white ones from 200 on.
    const auto aus = make_pux::CentreCropFit(bild, 50, 25);
    ASSERT_EQ(aus.Width(), 50);
    ASSERT_EQ(aus.Height(), 25);
    EXPECT_EQ(aus.Pixel(0, 0), gfx::Color::Black());
    EXPECT_EQ(aus.Pixel(24, 10), gfx::Color::Black());
    EXPECT_EQ(aus.Pixel(25, 10), gfx::Color::White());
    EXPECT_EQ(aus.Pixel(49, 24), gfx::Color::White());
}

} // namespace
} // namespace tilbo

namespace tilbo {
namespace {

TEST(Rundreise, BundledSamplesLoad) {
    for (const char* name : {"sample.pux", "sample-gedreht.pux"}) {
        Puzzle p;
        const LadeAusgang a =
            p.laden(std::string(SUITE_SOURCE_DIR) + "/samples/" + name, SaatZufall(1));
        EXPECT_EQ(a.status, LadeStatus::Geladen) << name << ": " << a.grund;
    }
}

} // namespace
} // namespace tilbo
