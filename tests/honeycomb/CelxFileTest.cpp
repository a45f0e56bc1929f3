/*
 * Checks the puzzle file from both sides: what the writer puts down byte by byte, and how the
 * reader answers damaged, odd or oversized input. A file is a 10-byte magic, cell size, cell
 * count, 12-byte cell records, three flags, six filler bytes, a BMP and a checksum over all before
 * it. Most tests encode a small good document, change bytes at known offsets and renew the
 * checksum, so that the reader gets past it to the field in question. The disk tests add saving,
 * replacing and read-only files, and the last test opens the bundled samples.
 */
#include "honeycomb/CellGrid.h"
#include "honeycomb/CelxFormat.h"
#include "honeycomb/CelxReader.h"
#include "honeycomb/CelxWriter.h"
#include "honeycomb/Checksum.h"
#include "platform/base/FileIo.h"

#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace honeycomb {
namespace {

// The defaults give a picture of 156 by 172: three cells of 52 across, and 52 + 3 * 40 down, as
// rows lie 40 apart. The grid has 10 cells. dauerbildAn keeps its default, off.
CelxDocument MakeDocument(int s = 52, int spalten = 3, int zeilen = 4) {
    const CellGrid g(CellSize::makemass(s), spalten, zeilen);
    CelxDocument d;
    d.Wabengroesse = s;
    d.Teile = g.Teile();
    d.korrekturAn = true;
    d.umrandungAn = true;
    d.Bild = gfx::Bitmap(static_cast<int>(g.PictureWidth()), static_cast<int>(g.PictureHeight()));
    for (int y = 0; y < d.Bild.Height(); ++y)
        for (int x = 0; x < d.Bild.Width(); ++x)
            d.Bild.SetPixel(x, y,
                            gfx::Color(static_cast<std::uint8_t>(x * 3),
                                       static_cast<std::uint8_t>(y * 5),
                                       static_cast<std::uint8_t>(x ^ y)));
    return d;
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failure the
// caller goes on with an empty vector.
std::vector<std::uint8_t> Encode(const CelxDocument& d) {
    auto bytes = EncodeCelx(d);
    EXPECT_TRUE(bytes.ok()) << (bytes ? "" : bytes.error().message);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Lowest byte first. The top byte is made unsigned before the shift, since 0x80 or more shifted by
// 24 would not fit a signed int. The caller must make sure that four bytes are there.
std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

// Lowest byte first, so 52 becomes 34 00 00 00 in hex. Overwrites in place and does not make the
// vector longer.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Writes a fresh checksum, as a file edited by hand and closed properly would have.
void Reseal(std::vector<std::uint8_t>& b) {
    // The last four bytes are overwritten, whatever they held. A test that shortens the file must
    // therefore add four bytes first, and b needs at least four or the subtraction wraps.
    PutU32(b, b.size() - 4, checksum(std::span(b).first(b.size() - 4)));
}

// The flags follow the records: for 10 cells 18 + 12 * 10 = 138. The picture starts 9 bytes later,
// after three flags and six filler bytes, at 147.
std::size_t FlagsAt(std::size_t n) {
    return kCelxHeaderSize + kTeilSize * n;
}

TEST(CelxFileTest, WritesTheDocumentedLayout) {
    const CelxDocument d = MakeDocument();
    const auto b = Encode(d);
    const std::size_t n = 10, bmpAt = FlagsAt(n) + 9;
    // Stops here if the file is too short for the reads below, which are not range-checked; 54 is
    // the length of the two BMP headers.
    ASSERT_GT(b.size(), bmpAt + 54);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 10), "ZOM_CX_1.0");
    EXPECT_EQ(U32At(b, 10), 52u);
    EXPECT_EQ(U32At(b, 14), n);
    // The tenth cell is the second one in the fourth row, which is shifted by half a cell: X = 26
    // + 52 = 78, Y = 3 * 40 = 120.
    EXPECT_EQ(U32At(b, 18 + 9 * 12 + 0), 78u); // last cell X, Y, W
    EXPECT_EQ(U32At(b, 18 + 9 * 12 + 4), 120u);
    EXPECT_EQ(U32At(b, 18 + 9 * 12 + 8), 10u);
    EXPECT_EQ(b[FlagsAt(n)], 0);     // dauerbildAn
    EXPECT_EQ(b[FlagsAt(n) + 1], 1); // korrekturAn
    EXPECT_EQ(b[FlagsAt(n) + 2], 1); // umrandungAn
    // The BMP: file header, 40-byte info header, 24 bits, uncompressed, rows padded.
    EXPECT_EQ(b[bmpAt], 'B');
    EXPECT_EQ(b[bmpAt + 1], 'M');
    const std::uint32_t stated = U32At(b, bmpAt + 2);
    // A row takes 156 * 3 = 468 bytes, already a multiple of 4, so no padding is added.
    EXPECT_EQ(stated, 54u + 172u * 468u);
    EXPECT_EQ(U32At(b, bmpAt + 14), 40u);
    EXPECT_EQ(b[bmpAt + 28], 24);
    EXPECT_EQ(U32At(b, bmpAt + 30), 0u);
    // The checksum follows the picture directly, with nothing in between.
    ASSERT_EQ(b.size(), bmpAt + stated + 4);
    EXPECT_EQ(U32At(b, b.size() - 4), checksum(std::span(b).first(b.size() - 4)));
}

TEST(CelxFileTest, FillerRepeatsTheBorderFlag) {
    for (bool umrandung : {false, true}) {
        CelxDocument d = MakeDocument();
        d.umrandungAn = umrandung;
        const auto b = Encode(d);
        // Filler bytes are not simply zero: all six carry the value of umrandungAn, the flag just
        // before them.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(b[FlagsAt(10) + 3 + i], umrandung ? 1 : 0);
    }
}

TEST(CelxFileTest, RoundTripKeepsEverything) {
    // The three low bits of the counter run through all eight combinations of the flags.
    for (int flags = 0; flags < 8; ++flags) {
        CelxDocument d = MakeDocument(68, 4, 5);
        d.dauerbildAn = flags & 1;
        d.korrekturAn = flags & 2;
        d.umrandungAn = flags & 4;
        const CelxLoad back = ReadCelx(Encode(d));
        ASSERT_TRUE(back.ok()) << back.why;
        EXPECT_EQ(back.document.Wabengroesse, 68);
        EXPECT_EQ(back.document.Teile, d.Teile);
        EXPECT_EQ(back.document.dauerbildAn, d.dauerbildAn);
        EXPECT_EQ(back.document.korrekturAn, d.korrekturAn);
        EXPECT_EQ(back.document.umrandungAn, d.umrandungAn);
        EXPECT_EQ(back.document.Bild, d.Bild);
    }
}

TEST(CelxFileTest, ShortFilesAreDamagedBeforeAnyChecksum) {
    // 14 bytes whose tail is the right checksum of the ten before it: still refused.
    std::vector<std::uint8_t> b(kCelxMagic.begin(), kCelxMagic.end());
    // Ten bytes of magic and room for a checksum, with no header fields at all. The size test must
    // come before the checksum, which would pass here.
    b.resize(14);
    Reseal(b);
    EXPECT_EQ(ReadCelx(b).fault, CelxFault::Damaged);
    EXPECT_EQ(ReadCelx({}).fault, CelxFault::Damaged);

    // 15 bytes get past the size test: sealed, they pass checksum and magic and
    // then end in the header; unsealed they fail the checksum.
    b.resize(15);
    // Byte 10 is the one byte between magic and checksum, while the header needs 18. The fault
    // changes from Damaged to Unreadable because the file itself is intact.
    Reseal(b);
    EXPECT_EQ(ReadCelx(b).fault, CelxFault::Unreadable);
    // Changes a byte that the checksum covers and does not renew it.
    b[10] ^= 1;
    EXPECT_EQ(ReadCelx(b).fault, CelxFault::Damaged);
}

TEST(CelxFileTest, DamageAndWrongMagicGiveTheSameFault) {
    const auto good = Encode(MakeDocument());
    // The first four edits leave the checksum stale or broken. The two magic edits renew it, so
    // that the magic itself is what gets refused.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> edit;
    } cases[] = {
        {"korrekturAn 1 -> 0, old checksum", [](auto& b) { b[FlagsAt(10) + 1] = 0; }},
        {"one picture bit", [](auto& b) { b[b.size() - 100] ^= 0x10; }},
        {"checksum itself", [](auto& b) { b.back() ^= 0x80; }},
        {"last byte cut off", [](auto& b) { b.pop_back(); }},
        {"last magic character",
         [](auto& b) {
             b[9] = '1';
             Reseal(b);
         }},
        {"magic in lower case",
         [](auto& b) {
             // Letters change, while digits, underscores and the dot stay as they are.
             for (int i = 0; i < 10; ++i)
                 b[i] = static_cast<std::uint8_t>(std::tolower(b[i]));
             Reseal(b);
         }},
    };
    for (const auto& c : cases) {
        auto b = good;
        c.edit(b);
        const CelxLoad r = ReadCelx(b);
        EXPECT_EQ(r.fault, CelxFault::Damaged) << c.name << ": " << r.why;
    }
}

TEST(CelxFileTest, AbsurdOrInconsistentFieldsAreUnreadable) {
    const auto good = Encode(MakeDocument());
    const std::size_t n = 10;
    const std::size_t bmpAt = FlagsAt(n) + 9;
    // The edits aim at single fields: s at 10, n at 14, records from 18 on with X, Y and W at 0, 4
    // and 8. The second cell belongs at X = 52, so 53 is off the grid; the fourth opens the second
    // row at Y = 40, so 39 is too. Width and height of the picture lie 18 and 22 bytes into the
    // BMP.
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> edit;
    } cases[] = {
        {"s = 0", [](auto& b) { PutU32(b, 10, 0); }},
        {"s negative", [](auto& b) { PutU32(b, 10, static_cast<std::uint32_t>(-52)); }},
        {"s not a multiple of 4", [](auto& b) { PutU32(b, 10, 50); }},
        {"s huge", [](auto& b) { PutU32(b, 10, 0x7FFFFFFF); }},
        {"s of another size", [](auto& b) { PutU32(b, 10, 68); }},
        {"n negative", [](auto& b) { PutU32(b, 14, 0xFFFFFFFF); }},
        {"n beyond the file", [](auto& b) { PutU32(b, 14, 0x7FFFFFFF); }},
        {"n one short", [](auto& b) { PutU32(b, 14, 9); }},
        {"W out of order",
         [](auto& b) {
             // The first two cells trade numbers. Both values are valid, but W has to count up
             // from 1 in file order.
             PutU32(b, 18 + 8, 2);
             PutU32(b, 18 + 12 + 8, 1);
         }},
        {"W zero", [](auto& b) { PutU32(b, 18 + 8, 0); }},
        {"X off the grid", [](auto& b) { PutU32(b, 18 + 12, 53); }},
        {"Y off the grid", [](auto& b) { PutU32(b, 18 + 12 * 3 + 4, 39); }},
        {"no BMP signature", [bmpAt](auto& b) { b[bmpAt] = 'X'; }},
        {"picture width not the grid's", [bmpAt](auto& b) { PutU32(b, bmpAt + 18, 155); }},
        {"picture height not the grid's", [bmpAt](auto& b) { PutU32(b, bmpAt + 22, 171); }},
        {"picture claims 100000 x 100000",
         [bmpAt](auto& b) {
             // At three bytes a pixel this claims 30,000,000,000 bytes, while the file has about
             // 80,000.
             PutU32(b, bmpAt + 18, 100000);
             PutU32(b, bmpAt + 22, 100000);
         }},
        {"picture cut short",
         [bmpAt](auto& b) {
             b.resize(bmpAt + 2000);
             // Four more bytes make room for the checksum, which would otherwise overwrite the end
             // of the shortened picture.
             b.resize(b.size() + 4);
         }},
        {"file ends in the records", [](auto& b) { b.resize(18 + 12 * 4 + 4); }},
        {"file ends in the filler", [](auto& b) { b.resize(FlagsAt(10) + 5 + 4); }},
    };
    for (const auto& c : cases) {
        auto b = good;
        c.edit(b);
        // With a correct checksum the file counts as undamaged, so the fault must come from the
        // edited field.
        Reseal(b);
        const CelxLoad r = ReadCelx(b);
        EXPECT_EQ(r.fault, CelxFault::Unreadable) << c.name << ": " << r.why;
        EXPECT_TRUE(r.document.Bild.IsEmpty() || !r.ok()) << c.name;
    }
}

TEST(CelxFileTest, FlagBytesAreReadByTheirOwnRules) {
    // dauerbildAn is on for exactly 1, so 2 and 255 read as off. The other two flags are on for
    // any value but 0.
    struct Case {
        std::uint8_t dauerbild, korrektur, umrandung;
        bool wantDauerbild, wantKorrektur, wantUmrandung;
    } cases[] = {
        {2, 2, 2, false, true, true},
        {1, 0, 0, true, false, false},
        {0, 1, 255, false, true, true},
        {255, 0, 1, false, false, true},
    };
    const auto good = Encode(MakeDocument());
    for (const auto& c : cases) {
        auto b = good;
        b[FlagsAt(10)] = c.dauerbild;
        b[FlagsAt(10) + 1] = c.korrektur;
        b[FlagsAt(10) + 2] = c.umrandung;
        Reseal(b);
        const CelxLoad r = ReadCelx(b);
        ASSERT_TRUE(r.ok()) << r.why;
        EXPECT_EQ(r.document.dauerbildAn, c.wantDauerbild) << int(c.dauerbild);
        EXPECT_EQ(r.document.korrekturAn, c.wantKorrektur) << int(c.korrektur);
        EXPECT_EQ(r.document.umrandungAn, c.wantUmrandung) << int(c.umrandung);
    }
}

TEST(CelxFileTest, FillerAndBytesAfterThePictureAreIgnored) {
    auto b = Encode(MakeDocument());
    for (std::size_t i = 0; i < 6; ++i)
        b[FlagsAt(10) + 3 + i] = static_cast<std::uint8_t>(0xA0 + i);
    // Put in before the checksum, so they sit between picture and checksum and are covered by it.
    // The reader has to find the picture's end without them.
    b.insert(b.end() - 4, {1, 2, 3});
    Reseal(b);
    const CelxLoad r = ReadCelx(b);
    ASSERT_TRUE(r.ok()) << r.why;
    EXPECT_EQ(r.document.Bild, MakeDocument().Bild);
}

TEST(CelxFileTest, TopDownPictureIsAccepted) {
    const CelxDocument d = MakeDocument();
    auto b = Encode(d);
    const std::size_t bmpAt = FlagsAt(10) + 9;
    // A negative height means that a BMP's rows run from top to bottom. The pixel bytes are left
    // alone, so the picture comes out upside down: row 0 is the former row 171.
    PutU32(b, bmpAt + 22, static_cast<std::uint32_t>(-172));
    Reseal(b);
    const CelxLoad r = ReadCelx(b);
    ASSERT_TRUE(r.ok()) << r.why;
    EXPECT_EQ(r.document.Bild.Pixel(5, 0), d.Bild.Pixel(5, 171));
    EXPECT_EQ(r.document.Bild.Pixel(5, 171), d.Bild.Pixel(5, 0));
}

TEST(CelxFileTest, WriterRefusesDocumentsThePlayerCouldNotOpen) {
    // Each edit breaks one rule between size, cells and picture. 132 = 52 + 2 * 40 is the height
    // of three rows and 104 = 2 * 52 the width of two columns: both are sound sizes, but not for
    // these 10 cells.
    struct Case {
        const char* name;
        std::function<void(CelxDocument&)> edit;
    } cases[] = {
        {"cell size 50", [](auto& d) { d.Wabengroesse = 50; }},
        {"cell size of another picture", [](auto& d) { d.Wabengroesse = 68; }},
        {"a cell missing", [](auto& d) { d.Teile.pop_back(); }},
        {"a cell too many",
         [](auto& d) {
             // Its number continues the count, so it is the extra cell that must be refused, not a
             // gap in the numbering.
             d.Teile.push_back({0, 0, 11});
         }},
        {"two cells swapped", [](auto& d) { std::swap(d.Teile[0], d.Teile[1]); }},
        {"picture one pixel wider", [](auto& d) { d.Bild = gfx::Bitmap(157, 172); }},
        {"picture of only 3 rows", [](auto& d) { d.Bild = gfx::Bitmap(156, 132); }},
        {"picture of 2 columns", [](auto& d) { d.Bild = gfx::Bitmap(104, 172); }},
        {"32-bit picture",
         [](auto& d) { d.Bild = gfx::Bitmap(156, 172, gfx::PixelFormat::Bgra32); }},
    };
    for (const auto& c : cases) {
        CelxDocument d = MakeDocument();
        c.edit(d);
        EXPECT_FALSE(EncodeCelx(d).ok()) << c.name;
    }
}

TEST(CelxFileTest, FaultTextsOfThePlayer) {
    // The same text stands for a failed checksum and a wrong magic, since both give this fault.
    EXPECT_EQ(FaultText(CelxFault::Damaged), "Ungültige oder beschädigte Datei");
    EXPECT_EQ(FaultText(CelxFault::Unreadable), "Fehler beim Öffnen der Datei");
    EXPECT_EQ(FaultText(CelxFault::None), "");
}

// Gives each test a folder of its own, named after process and test, so that runs side by side do
// not meet, and deletes it with all its contents afterwards.
class CelxDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("celx-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(CelxDiskTest, SavedFileLoadsBackAndReadOnlyFilesOpenUnchanged) {
    const std::string path = Path("a.celx");
    const CelxDocument d = MakeDocument(84, 3, 4);
    ASSERT_TRUE(SaveCelx(path, d).ok());
    // Without write permission, a loader that opened the file for writing would fail for an
    // ordinary user.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = base::ReadFile(path);
    // Taken after the permissions are set and before loading, so the comparison below covers the
    // loading alone.
    const auto time = fs::last_write_time(path);
    const CelxLoad r = LoadCelx(path);
    ASSERT_TRUE(r.ok()) << r.why;
    EXPECT_EQ(r.document.Teile, d.Teile);
    EXPECT_EQ(r.document.Bild, d.Bild);
    EXPECT_EQ(*base::ReadFile(path), *before);
    EXPECT_EQ(fs::last_write_time(path), time);
}

TEST_F(CelxDiskTest, MissingFileIsUnreadable) {
    EXPECT_EQ(LoadCelx(Path("none.celx")).fault, CelxFault::Unreadable);
    // A folder exists but cannot be read as a file; it gets the same fault as a missing one.
    EXPECT_EQ(LoadCelx(dir_.string()).fault, CelxFault::Unreadable);
}

TEST_F(CelxDiskTest, FileLargerThanAnyPuzzleIsDamaged) {
    const std::string path = Path("huge.celx");
    { std::ofstream(path, std::ios::binary).put('x'); }
    // One byte over the limit. The size alone decides here, as the fault is Damaged and not
    // Unreadable.
    fs::resize_file(path, kCelxMaxFileSize + 1); // sparse: costs no disk
    EXPECT_EQ(LoadCelx(path).fault, CelxFault::Damaged);
}

TEST_F(CelxDiskTest, FailedSaveLeavesTheOldPuzzleIntact) {
    const std::string path = Path("keep.celx");
    ASSERT_TRUE(SaveCelx(path, MakeDocument()).ok());
    const auto before = base::ReadFile(path);
    CelxDocument broken = MakeDocument();
    // A document without cells is refused by the encoder, so this save fails before there is
    // anything to write.
    broken.Teile.clear();
    EXPECT_FALSE(SaveCelx(path, broken).ok());
    // Here the document is good and the folder is missing; saving does not create it.
    EXPECT_FALSE(SaveCelx(Path("no/such/dir/x.celx"), MakeDocument()).ok());
    EXPECT_EQ(*base::ReadFile(path), *before);
    // Nothing but the puzzle is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(CelxDiskTest, SaveReplacesAnExistingPuzzle) {
    const std::string path = Path("b.celx");
    ASSERT_TRUE(SaveCelx(path, MakeDocument(52)).ok());
    // The second puzzle has larger cells and a larger picture, so the size read back shows which
    // of the two is on disk.
    ASSERT_TRUE(SaveCelx(path, MakeDocument(68, 3, 4)).ok());
    const CelxLoad r = LoadCelx(path);
    ASSERT_TRUE(r.ok()) << r.why;
    EXPECT_EQ(r.document.Wabengroesse, 68);
}

} // namespace
} // namespace honeycomb

namespace honeycomb {
namespace {

TEST(CelxSampleTest, BundledSamplesOpen) {
    // s and n are the cell size and the cell count stored in the sample. A sample that is replaced
    // needs its row changed too.
    struct Case {
        const char* file;
        int s;
        std::size_t n;
        bool dauerbild;
    } cases[] = {{"sample.celx", 84, 38, false}, {"sample-klein.celx", 52, 77, true}};
    for (const auto& c : cases) {
        // SUITE_SOURCE_DIR has to be defined by the build as a string, so the samples are found
        // whatever the working directory is.
        const CelxLoad r = LoadCelx(std::string(SUITE_SOURCE_DIR) + "/samples/" + c.file);
        ASSERT_TRUE(r.ok()) << c.file << ": " << r.why;
        EXPECT_EQ(r.document.Wabengroesse, c.s) << c.file;
        EXPECT_EQ(r.document.Teile.size(), c.n) << c.file;
        EXPECT_EQ(r.document.dauerbildAn, c.dauerbild) << c.file;
        EXPECT_TRUE(r.document.korrekturAn) << c.file;
        EXPECT_TRUE(r.document.umrandungAn) << c.file;
    }
}

} // namespace
} // namespace honeycomb
