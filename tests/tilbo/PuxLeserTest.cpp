/*
 * Builds puzzle contents field by field, compresses them and checks the verdict the reader gives:
 * Geladen, Ungueltig for a version text it does not know, or Ladefehler for other damage. The
 * usual path is a valid plan from GlattePlatte, one deliberate change, Bauen, Packen and then
 * LesePux, so a verdict can be put down to that change. The Entpacken tests go one layer deeper
 * and check size bounds, checksums and cut streams on the inflater alone. The tests share no
 * state; one of them writes a temporary file and removes it again.
 */
#include "tilbo/PuxLeser.h"

#include "tilbo/Entpacken.h"

#include "Fixtures.h"
#include "platform/base/FileIo.h"
#include "tilbo/PuxSchreiber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tilbo {
namespace {

using test::Bmp;
using test::BmpArt;
using test::Codes;
using test::GlattePlatte;
using test::Inhaltplan;
using test::kGlatt;
using test::Vollbild;

// Keeps the test off the disk and compresses the plan correctly, so a refusal comes from the
// content and not from a damaged stream.
PuxErgebnis Lesen(const Inhaltplan& p) {
    return LesePux(tilbo::Packen(p.Bauen()));
}

// The flags are set opposite to the plan's defaults (1 and 0), so a reader that left them at those
// values would be noticed. With 2 columns and 3 rows, xmax and ymax differ too, which shows up a
// swap of the two.
TEST(PuxLeser, EveryVersionTextReadsAlike) {
    for (const char* v : {"Version 1.1", "Version 1.2", "Version 1.3"}) {
        Inhaltplan p = GlattePlatte(2, 3);
        p.version = v;
        p.mitloesung = 0;
        p.mitdrehen = 1;
        const PuxErgebnis e = Lesen(p);
        // Has to stop the test on failure, because the loop below indexes the piece table of the
        // loaded file.
        ASSERT_EQ(e.status, LadeStatus::Geladen) << v << ": " << e.grund;
        EXPECT_EQ(e.datei.version, v);
        EXPECT_EQ(e.datei.xmax, 1);
        EXPECT_EQ(e.datei.ymax, 2);
        EXPECT_EQ(e.datei.mitloesung, 0);
        EXPECT_EQ(e.datei.mitdrehen, 1);
        // Column by column: piece j is column j / 3, row j % 3.
        for (int j = 0; j < 6; ++j) {
            // The running number is column * rows + row. Piece 4 lies in column 4 / 3 = 1, row 4 %
            // 3 = 1, and its red value is 40. Each piece has its own red value, so pictures in the
            // wrong order are found as well as wrong numbers.
            const Tl& t = e.datei.stuecke[j / 3][j % 3];
            EXPECT_EQ(t.s, j);
            EXPECT_EQ(t.b.Pixel(10, 10), gfx::Color(static_cast<std::uint8_t>(10 * j), 40, 200));
        }
    }
}

// The version text is compared exactly: a lower-case letter or one extra blank makes it unknown.
// Such a file is reported apart from a damaged one, although the rest of its content is in order.
TEST(PuxLeser, UnknownVersionTextIsAnInvalidFileNotALoadError) {
    struct Fall {
        const char* name;
        std::string version;
        std::int32_t laenge;
    };
    for (const Fall& f :
         {Fall{"1.4", "Version 1.4", -1}, Fall{"length 0", "", 0}, Fall{"negative length", "", -5},
          Fall{"lower case", "version 1.3", -1}, Fall{"trailing blank", "Version 1.3 ", -1}}) {
        Inhaltplan p = GlattePlatte(1, 1);
        p.version = f.version;
        p.laenge = f.laenge;
        EXPECT_EQ(Lesen(p).status, LadeStatus::Ungueltig) << f.name;
    }
}

TEST(PuxLeser, BrokenContentIsALoadError) {
    struct Fall {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; each one
        // gets the plan to damage as its argument.
        void (*kaputt)(Inhaltplan&);
    };
    const Fall faelle[] = {
        {"one byte after AUS", [](Inhaltplan& p) { p.danach = {0}; }},
        {"wrong end marker", [](Inhaltplan& p) { p.marke = "AUX"; }},
        {"end marker missing", [](Inhaltplan& p) { p.marke = ""; }},
        {"one piece too few", [](Inhaltplan& p) { p.teile.pop_back(); }},
        {"negative xmax",
         [](Inhaltplan& p) {
             // xmax is the column count minus one, so -1 means no columns. The pieces are removed
             // to match, which puts the end marker right after the flags; otherwise left-over
             // picture bytes could cause the refusal instead of the count.
             p.xmax = -1;
             p.teile.clear();
         }},
        {"negative ymax",
         [](Inhaltplan& p) {
             p.ymax = -7;
             p.teile.clear();
         }},
        {"huge piece count",
         [](Inhaltplan& p) {
             // Each side is 2^31 - 1 after adding one and still fits 32 bits, but the product does
             // not: reduced to 32 bits it comes out as 1. The count must therefore be bounded
             // without trusting a 32-bit product.
             p.xmax = 0x7ffffffe;
             p.ymax = 0x7ffffffe;
         }},
        {"more columns than allowed", [](Inhaltplan& p) { p.xmax = kMaxSeite; }},
        {"more pieces than allowed",
         [](Inhaltplan& p) {
             // Gives 61 * 61 = 3721 pieces, a size refused for the product of the sides, where the
             // case before exceeds the limit of one side.
             p.xmax = 60;
             p.ymax = 60;
         }},
        {"version length beyond the content", [](Inhaltplan& p) { p.laenge = 1 << 30; }},
        {"knob code on a 76 px picture",
         [](Inhaltplan& p) {
             // A knob on the left asks for a picture 76 + 24 = 100 px wide, while the stored one
             // stays at 76.
             p.teile[0].bu = {kKnopf, kGerade, kGerade, kGerade};
         }},
        {"picture larger than its codes",
         [](Inhaltplan& p) {
             // The reverse of the case before: the picture is 100 px wide, but the codes are still
             // straight and ask for 76.
             p.teile[0].bmp = Bmp(Vollbild({kKnopf, kGerade, kGerade, kGerade}, {}));
         }},
        {"huge picture",
         [](Inhaltplan& p) {
             p.teile[0].bmp = Bmp(gfx::Bitmap(2000, 76, gfx::PixelFormat::Bgr24));
         }},
        {"RLE8 picture",
         [](Inhaltplan& p) {
             // Compression 1 is BI_RLE8. Bmp still writes plain rows, so only the header field
             // marks the picture as run-length coded.
             BmpArt a;
             a.bits = 8;
             a.kompression = 1;
             p.teile[0].bmp = Bmp(Vollbild(kGlatt, {}), a);
         }},
        {"no BM signature", [](Inhaltplan& p) { p.teile[1].bmp[0] = 'X'; }},
        {"pixel rows cut short",
         [](Inhaltplan& p) {
             // The records behind move up by 100 bytes. A reader taking the full 76 rows of 228
             // bytes would swallow this piece's 4 codes and the first 96 bytes of the next
             // picture.
             auto& b = p.teile[1].bmp;
             b.erase(b.end() - 100, b.end());
         }},
    };
    // Every case starts from a fresh valid plan, so damage does not add up from one case to the
    // next.
    for (const Fall& f : faelle) {
        Inhaltplan p = GlattePlatte(2, 2);
        f.kaputt(p);
        const PuxErgebnis e = Lesen(p);
        EXPECT_EQ(e.status, LadeStatus::Ladefehler) << f.name;
        // A load error must also carry a reason text, not just the status.
        EXPECT_FALSE(e.grund.empty()) << f.name;
    }
}

TEST(PuxLeser, ZlibStreamEdges) {
    const auto inhalt = GlattePlatte(2, 2).Bauen();
    const auto gepackt = tilbo::Packen(inhalt);

    auto mitMuell = gepackt;
    mitMuell.insert(mitMuell.end(), {1, 2, 3, 4, 5});
    EXPECT_EQ(LesePux(mitMuell).status, LadeStatus::Geladen) << "bytes after the stream";

    auto abgeschnitten = gepackt;
    abgeschnitten.resize(gepackt.size() / 2);
    EXPECT_EQ(LesePux(abgeschnitten).status, LadeStatus::Ladefehler) << "stream cut short";

    // A zlib stream ends with its Adler-32 sum, so flipping the last byte leaves the compressed
    // data whole and spoils only the check.
    auto falscheSumme = gepackt;
    falscheSumme.back() ^= 0xff;
    EXPECT_EQ(LesePux(falscheSumme).status, LadeStatus::Ladefehler) << "checksum";

    // The low four bits of the first byte name the method. They must be 8 for deflate; 0x12 gives
    // 2.
    auto kaputt = gepackt;
    kaputt[0] = 0x12;
    EXPECT_EQ(LesePux(kaputt).status, LadeStatus::Ladefehler) << "zlib header";

    EXPECT_EQ(LesePux({}).status, LadeStatus::Ladefehler) << "empty file";
    EXPECT_EQ(LesePux(inhalt).status, LadeStatus::Ladefehler) << "not compressed";
}

// The version text stands at the very start, so half of the stream is enough to reach it. The
// unknown version then outranks the cut, while the same cut with a known version is a Ladefehler
// in ZlibStreamEdges.
TEST(PuxLeser, CutShortStreamStillGivesTheVersionVerdict) {
    Inhaltplan p = GlattePlatte(2, 2);
    p.version = "Version 9.9";
    auto gepackt = tilbo::Packen(p.Bauen());
    gepackt.resize(gepackt.size() / 2);
    EXPECT_EQ(LesePux(gepackt).status, LadeStatus::Ungueltig);
}

TEST(Entpacken, BufferGrowsUpToTheBoundAndNoFurther) {
    // Compresses far better than the first guess, so the buffer must grow.
    std::vector<std::uint8_t> muster(3u << 20);
    // Makes 768 runs of 4096 equal bytes; the byte value starts again at 0 after 256 runs, that is
    // after 1 MiB.
    for (std::size_t i = 0; i < muster.size(); ++i)
        muster[i] = static_cast<std::uint8_t>(i / 4096);
    const auto gepackt = tilbo::Packen(muster);
    // The bound is inclusive: content of exactly that size is returned whole, and one byte less
    // below is an error rather than a shortened result.
    auto genau = Entpacken(gepackt, muster.size());
    ASSERT_TRUE(genau) << genau.error().message;
    EXPECT_TRUE(std::ranges::equal(genau->Bytes(), muster));
    auto zuviel = Entpacken(gepackt, muster.size() - 1);
    ASSERT_FALSE(zuviel);
    EXPECT_NE(zuviel.error().message.find("too large"), std::string::npos);
}

// The fast inflater and zlib's way agree on what a stream is: bytes after
// its end are ignored, a wrong Adler-32 sum or a stream cut short is not
// taken whole (the cut one gives what came before the cut).
TEST(Entpacken, TrailingBytesChecksumAndCutAsZlibSaysThem) {
    std::vector<std::uint8_t> muster(200000);
    // The product repeats every 256 bytes, while the shifted part changes every 512, so blocks put
    // in the wrong place would not compare equal.
    for (std::size_t i = 0; i < muster.size(); ++i)
        muster[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 9));
    const auto gepackt = tilbo::Packen(muster);

    auto mitRest = gepackt;
    mitRest.insert(mitRest.end(), {1, 2, 3, 4});
    auto a = Entpacken(mitRest, 1u << 24);
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_TRUE(std::ranges::equal(a->Bytes(), muster));

    auto falscheSumme = gepackt;
    falscheSumme.back() ^= 0x01;
    EXPECT_FALSE(Entpacken(falscheSumme, 1u << 24));

    auto kurz = gepackt;
    kurz.resize(gepackt.size() / 2);
    // A cut stream counts as a success with less content. The caller has to compare sizes to
    // notice it; the two bounds below make sure the part is neither empty nor the whole.
    auto b = Entpacken(kurz, 1u << 24);
    ASSERT_TRUE(b) << b.error().message;
    ASSERT_GT(b->Groesse(), 0u);
    ASSERT_LT(b->Groesse(), muster.size());
    EXPECT_TRUE(std::ranges::equal(b->Bytes(), std::span(muster).first(b->Groesse())));
}

// A bomb: a little puzzle's start, then tens of MB of zeros. The content is
// held only up to what the start allows; the rest is inflated once, for its
// checksum, and dropped.
TEST(Entpacken, ContentPastTheBoundItsStartTellsIsNotKept) {
    std::vector<std::uint8_t> bombe(48u << 20, 0);
    const auto gepackt = tilbo::Packen(bombe);
    // Gives no bound until four bytes of the start are there, then 1000. The limit thus depends on
    // what has been inflated so far, as it does when a puzzle's size is known only from its first
    // fields.
    const Obergrenze grenze = [](std::span<const std::uint8_t> anfang) {
        return anfang.size() >= 4 ? std::optional<std::size_t>(1000) : std::nullopt;
    };
    auto a = Entpacken(gepackt, kMaxInhalt, grenze);
    ASSERT_TRUE(a) << a.error().message;
    EXPECT_TRUE(a->Ueberlang());
    EXPECT_EQ(a->Groesse(), 1000u);
    // Checks the memory held and not just the reported size: a buffer that had grown with the 48
    // MiB and was merely marked as shorter would fail here.
    EXPECT_LE(a->Kapazitaet(), 4096u);

    auto falscheSumme = gepackt;
    falscheSumme.back() ^= 0x01;
    // The dropped part still goes into the checksum, so its error is found even though nearly none
    // of the content is kept.
    EXPECT_FALSE(Entpacken(falscheSumme, kMaxInhalt, grenze));
    // Within the bound nothing is dropped.
    auto b = Entpacken(tilbo::Packen(std::vector<std::uint8_t>(1000, 7)), kMaxInhalt, grenze);
    // 1000 bytes against a bound of 1000: content that just reaches the bound is not marked as too
    // long.
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Ueberlang());
}

TEST(PuxLeser, ZlibBombsAreRefusedWithTheVerdictTheWholeContentGives) {
    // The plan comes in by value, so the 32 MiB of zeros behind the end marker are added to a
    // copy.
    const auto packen = [](Inhaltplan p, bool summeFalsch) {
        p.danach.assign(32u << 20, 0);
        auto gepackt = tilbo::Packen(p.Bauen());
        if (summeFalsch) gepackt.back() ^= 0x01;
        return LesePux(gepackt);
    };
    for (bool summeFalsch : {false, true}) {
        EXPECT_EQ(packen(GlattePlatte(2, 2), summeFalsch).status, LadeStatus::Ladefehler);
        Inhaltplan fremd = GlattePlatte(1, 1);
        fremd.version = "Version 9.9";
        // A wrong checksum outranks the unknown version, other than with a stream cut short, where
        // the version decides.
        EXPECT_EQ(packen(fremd, summeFalsch).status,
                  summeFalsch ? LadeStatus::Ladefehler : LadeStatus::Ungueltig);
    }
}

// A red-and-blue piece with a knob on the right, stored at every depth.
TEST(PuxLeser, PiecePicturesOfEveryDepthConvertToTheSamePixels) {
    // Codes run left, top, right, bottom. Only the knob widens the picture, to 100 x 76; the
    // socket at the bottom adds nothing.
    const Codes bu{kGerade, kGerade, kKnopf, kLoch};
    gfx::Bitmap bild(SollBreite(bu), SollHoehe(bu), gfx::PixelFormat::Bgr24, gfx::Color(255, 0, 0));
    // Two colours fit even the 1-bit palette, and channels of only 0 or 255 can be restored
    // exactly from 5 or 6 bits. Blocks 7 px wide do not line up with byte borders at the packed
    // depths, so a wrong bit order shows.
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x)
            if ((x / 7 + y / 5) % 2) bild.SetPixel(x, y, gfx::Color(0, 0, 255));

    struct Fall {
        const char* name;
        BmpArt art;
    };
    auto art = [](int bits) {
        BmpArt a;
        a.bits = bits;
        return a;
    };
    BmpArt kern8 = art(8), kern24 = art(24), feld16 = art(16), feld32 = art(32), oben = art(24),
           kurzeTabelle = art(8), groesse = art(24);
    kern8.kern = kern24.kern = true;
    feld16.bitfields = feld32.bitfields = true;
    oben.obenNachUnten = true;
    // The table shrinks from 256 entries to 2, so the pixels begin at byte 14 + 40 + 8 = 62
    // instead of 1078. A reader assuming a full table would start 1016 bytes too late.
    kurzeTabelle.farbenImKopf = 2;
    groesse.falscheDateigroesse = true;
    const Fall faelle[] = {
        {"1 bit", art(1)},
        {"2 bit", art(2)},
        {"4 bit", art(4)},
        {"8 bit", art(8)},
        {"16 bit 555", art(16)},
        {"24 bit", art(24)},
        {"32 bit", art(32)},
        {"16 bit fields", feld16},
        {"32 bit fields", feld32},
        {"core 8 bit", kern8},
        {"core 24 bit", kern24},
        {"top-down", oben},
        {"2-entry table", kurzeTabelle},
        {"file size field wrong", groesse},
    };
    for (const Fall& f : faelle) {
        Inhaltplan p = GlattePlatte(2, 1); // the knob reaches into the right neighbour
        p.teile[0] = {Bmp(bild, f.art), bu};
        // The left socket takes the knob of piece 0; without it the puzzle could not be finished
        // and would be refused. Sockets leave the size at 76 x 76, so the stored picture still
        // matches.
        p.teile[1].bu = {kLoch, kLoch, kGerade, kGerade};
        const PuxErgebnis e = Lesen(p);
        ASSERT_EQ(e.status, LadeStatus::Geladen) << f.name << ": " << e.grund;
        const Tl& t = e.datei.stuecke[0][0];
        EXPECT_EQ(t.b.Format(), gfx::PixelFormat::Bgr24) << f.name;
        EXPECT_EQ(t.b, bild) << f.name;
        EXPECT_EQ(t.bu, bu) << f.name;
        // The four widths are what the picture sticks out beyond its cell at left, top, right and
        // bottom; the knob on the right gives 24.
        EXPECT_EQ((std::array<int, 4>{t.w0, t.w1, t.w2, t.w3}), (std::array<int, 4>{0, 0, 24, 0}))
            << f.name;
        // The record after it was found where the info header said.
        EXPECT_EQ(e.datei.stuecke[1][0].bu, (Codes{kLoch, kLoch, kGerade, kGerade})) << f.name;
    }
}

// A puzzle that play could never finish is refused when it is loaded, by the
// rule a drop is judged by.
TEST(PuxLeser, APuzzleThatCanNeverBeFinishedIsALoadError) {
    struct Fall {
        const char* name;
        Codes links, rechts; // the two pieces of a 2 x 1 puzzle
        bool vollendbar;
    };
    const std::uint8_t g = kGerade;
    for (const Fall& f : {
             Fall{"knob into a socket", {g, g, kKnopf, g}, {kLoch, g, g, g}, true},
             Fall{"socket into a knob", {g, g, kLoch, g}, {kKnopf, g, g, g}, true},
             Fall{"sockets on the border", {kLoch, kLoch, g, kLoch}, {g, kLoch, kLoch, kLoch}, true},
             Fall{"knob over the left border", {kKnopf, g, g, g}, {g, g, g, g}, false},
             Fall{"knob over the top border", {g, kKnopf, g, g}, {g, g, g, g}, false},
             Fall{"knob over the right border", {g, g, g, g}, {g, g, kKnopf, g}, false},
             Fall{"knob over the bottom border", {g, g, g, g}, {g, g, g, kKnopf}, false},
             Fall{"two knobs facing", {g, g, kKnopf, g}, {kKnopf, g, g, g}, false},
             Fall{"knob against a straight side", {g, g, kKnopf, g}, {g, g, g, g}, false},
             Fall{"codes no neighbour fits", {g, g, 7, g}, {7, g, g, g}, false},
         }) {
        // Both pictures are made to the size their codes ask for, so the size check passes and the
        // codes alone decide the verdict.
        Inhaltplan p = GlattePlatte(2, 1);
        p.teile[0] = {Bmp(Vollbild(f.links, gfx::Color(1, 2, 3))), f.links};
        p.teile[1] = {Bmp(Vollbild(f.rechts, gfx::Color(1, 2, 3))), f.rechts};
        EXPECT_EQ(Lesen(p).status, f.vollendbar ? LadeStatus::Geladen : LadeStatus::Ladefehler)
            << f.name;
    }
    // The same across rows.
    Inhaltplan p = GlattePlatte(1, 2);
    p.teile[0].bu[kUnten] = kKnopf;
    // The knob at the bottom makes the piece 100 px high, so its picture has to be made anew. The
    // socket given to the lower piece afterwards changes no size, and its old picture stays valid.
    p.teile[0].bmp = Bmp(Vollbild(p.teile[0].bu, gfx::Color(1, 2, 3)));
    EXPECT_EQ(Lesen(p).status, LadeStatus::Ladefehler);
    p.teile[1].bu[kOben] = kLoch;
    EXPECT_EQ(Lesen(p).status, LadeStatus::Geladen);
}

TEST(PuxLeser, ReadsFromDiskAndReportsAMissingFile) {
    const auto pfad = (std::filesystem::temp_directory_path() / "tilbo-leser-test.pux").string();
    ASSERT_TRUE(base::WriteFileAtomically(pfad, tilbo::Packen(GlattePlatte(3, 1).Bauen())));
    EXPECT_EQ(LadePux(pfad).status, LadeStatus::Geladen);
    std::filesystem::remove(pfad);
    // A file that cannot be found comes back as a status like damaged content does.
    EXPECT_EQ(LadePux(pfad).status, LadeStatus::Ladefehler);
}

} // namespace
} // namespace tilbo
