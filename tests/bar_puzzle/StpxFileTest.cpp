/*
 * Checks the puzzle file format from both ends: EncodeStpx and SaveStpx write a document, ReadStpx
 * and LoadStpx turn bytes or a file back into one and report an outcome. A file holds a 10 byte
 * magic, the unit, the bar count, 16 bytes for each bar, two flags, six fillers and a BMP. Most
 * tests encode a good document, change bytes at known offsets and look at the outcome, so a change
 * of the layout has to be followed in those offsets. The outcomes separate a foreign magic, a
 * broken file and a picture size the caller turned down.
 */
#include "bar_puzzle/StpxFile.h"

#include "Fixtures.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace bar_puzzle {
namespace {

using test::MakeDocument;
using test::Rows;

// Reads little-endian. The top byte is widened to unsigned first, because shifting a value of 128
// or more by 24 would not fit a signed int.
std::int32_t I32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                                     (std::uint32_t(b[at + 3]) << 24));
}

// Overwrites four bytes in place, so the vector must already reach at + 4. The unsigned cast makes
// negative values come out as two's complement: -1 is four bytes of 0xFF.
void PutI32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(std::uint32_t(v) >> (8 * i));
}

// Ten bars of one cell over a 10 x 1 grid at Mass 40.
Document TenBars() {
    return MakeDocument(40, Rows({{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}), 10, 1);
}

// 11 x 6 cells at Mass 40: the 440 x 240 picture.
Document ElevenBySix() {
    // Each row adds up to 11, for example 1 + 4 + 2 + 3 + 1. The damage cases below count on the
    // bars of row 0 standing in this order.
    return MakeDocument(
        40,
        Rows({{1, 4, 2, 3, 1}, {11}, {2, 2, 2, 2, 2, 1}, {4, 4, 3}, {1, 1, 1, 4, 4}, {3, 3, 3, 2}}),
        11, 6);
}

TEST(StpxFile, LaysOutTheBytesInOrder) {
    // The two flags are set opposite to each other, so writing them in the wrong order would show.
    for (bool daneben : {false, true}) {
        Document doc = TenBars();
        doc.Daneben = daneben;
        doc.Gitter = !daneben;
        const auto bytes = EncodeStpx(doc);
        const std::size_t bmpAt = 26 + 16 * 10;
        ASSERT_EQ(bmpAt, 186u);
        // Stops here if the file is too short, since the checks below index into it directly.
        ASSERT_GT(bytes.size(), bmpAt + 54);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 10), "ZOMSTPX1.0");
        EXPECT_EQ(I32At(bytes, 10), 40);
        EXPECT_EQ(I32At(bytes, 14), 10);
        for (int i = 0; i < 10; ++i) {
            const std::size_t at = 18 + 16 * static_cast<std::size_t>(i);
            EXPECT_EQ(I32At(bytes, at), i + 1);
            EXPECT_EQ(I32At(bytes, at + 4), i);
            EXPECT_EQ(I32At(bytes, at + 8), 0);
            EXPECT_EQ(I32At(bytes, at + 12), 1);
        }
        EXPECT_EQ(bytes[178], daneben ? 0 : 1); // Gitter
        EXPECT_EQ(bytes[179], daneben ? 1 : 0); // Daneben
        // The writer fills the six bytes after the flags with copies of the Daneben byte; the
        // reader ignores them, as a later test shows.
        for (std::size_t i = 180; i < 186; ++i)
            EXPECT_EQ(bytes[i], bytes[179]) << i;
        EXPECT_EQ(bytes[186], 'B');
        EXPECT_EQ(bytes[187], 'M');
        // 24-bit, bottom-up, rows of 400 * 3 bytes (already a multiple of 4).
        EXPECT_EQ(bytes.size(), bmpAt + 54 + 400u * 3 * 40);
        // Offset 28 of a BMP is its bit count.
        EXPECT_EQ(bytes[bmpAt + 28], 24);
    }
}

TEST(StpxFile, ReadsBackWhatItWrites) {
    // The four combinations show that the flags are stored independently of each other.
    for (auto [gitter, daneben] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Document doc = ElevenBySix();
        doc.Gitter = gitter;
        doc.Daneben = daneben;
        const StpxLoad load = ReadStpx(EncodeStpx(doc));
        ASSERT_EQ(load.outcome, StpxOutcome::Ok) << load.reason;
        EXPECT_EQ(load.document.Mass, 40);
        EXPECT_EQ(load.document.Steine, doc.Steine);
        EXPECT_EQ(load.document.Gitter, gitter);
        EXPECT_EQ(load.document.Daneben, daneben);
        EXPECT_EQ(load.document.picture, doc.picture);
        // The file has no field for columns and rows; the results match the picture, 440 / 40 and
        // 240 / 40.
        EXPECT_EQ(load.document.Spalten(), 11);
        EXPECT_EQ(load.document.Zeilen(), 6);
    }
}

TEST(StpxFile, IgnoresFillerBytesAndWhatFollowsThePicture) {
    const Document doc = ElevenBySix();
    auto bytes = EncodeStpx(doc);
    // Two bytes past the records, that is, just behind Gitter and Daneben.
    const std::size_t fillers = 18 + 16 * doc.Steine.size() + 2;
    for (std::size_t i = 0; i < 6; ++i)
        bytes[fillers + i] = static_cast<std::uint8_t>(0xA0 + i);
    bytes.insert(bytes.end(), {'Z', 'O', 'M', 0xFF, 0x00, 0x42});
    const StpxLoad load = ReadStpx(bytes);
    ASSERT_EQ(load.outcome, StpxOutcome::Ok) << load.reason;
    EXPECT_EQ(load.document.Steine, doc.Steine);
    EXPECT_EQ(load.document.picture, doc.picture);
}

TEST(StpxFile, AnyOtherMagicIsTheWrongVersion) {
    // Letter case, either version digit, the first letter and the dot each count: the magic must
    // match byte for byte.
    for (const char* magic :
         {"zomstpx1.0", "ZOMSTPX1.1", "ZOMSTPX2.0", "XOMSTPX1.0", "ZOMSTPX1 0"}) {
        auto bytes = EncodeStpx(TenBars());
        std::memcpy(bytes.data(), magic, 10);
        EXPECT_EQ(ReadStpx(bytes).outcome, StpxOutcome::WrongMagic) << magic;
    }
}

TEST(StpxFile, EveryTruncationIsAGeneralFailure) {
    // From an empty file to one byte short of the end: inside the magic,
    // the header, the records, right after the flags, inside the picture.
    const auto bytes = EncodeStpx(TenBars());
    // A prefix shorter than the magic also has to give Failed; WrongMagic is kept for a start that
    // really differs.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const StpxLoad load = ReadStpx(std::span(bytes.data(), n));
        ASSERT_EQ(load.outcome, StpxOutcome::Failed) << "length " << n;
    }
}

// One way to damage a good file. The text doubles as the test's name, so two entries must not
// become equal once their punctuation is replaced.
struct BadFile {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> change;
};

class StpxRefuses : public testing::TestWithParam<BadFile> {};

// Record i starts at 18 + 16 i; the fields are W, X, Y, L.
std::size_t Field(int record, int field) {
    // Bar 4's length, for example, is Field(4, 3) = 18 + 64 + 12 = 94.
    return 18 + 16 * std::size_t(record) + 4 * std::size_t(field);
}

TEST_P(StpxRefuses, FilesThatCannotBePlayed) {
    auto bytes = EncodeStpx(ElevenBySix()); // row 0 is bars 1..5: 1, 4, 2, 3, 1
    GetParam().change(bytes);
    const StpxLoad load = ReadStpx(bytes);
    EXPECT_EQ(load.outcome, StpxOutcome::Failed) << GetParam().what;
    // The outcome alone is not enough: a refused file must also say why.
    EXPECT_FALSE(load.reason.empty());
}

// Each entry changes one thing in the 11 x 6 document. Bar 1 covers columns 1 to 4 of row 0: with
// length 5 it runs into bar 2 at column 5, with length 3 it leaves column 4 empty. Bar 4 starts at
// column 10, so length 2 ends at 12, past the edge. A unit of 41 does not divide 440.
INSTANTIATE_TEST_SUITE_P(
    StpxFile, StpxRefuses,
    testing::Values(BadFile{"Mass 0", [](auto& b) { PutI32(b, 10, 0); }},
                    BadFile{"Mass negative", [](auto& b) { PutI32(b, 10, -40); }},
                    BadFile{"Mass larger than the picture",
                            [](auto& b) { PutI32(b, 10, 1 << 30); }},
                    BadFile{"picture not whole cells", [](auto& b) { PutI32(b, 10, 41); }},
                    BadFile{"n 0", [](auto& b) { PutI32(b, 14, 0); }},
                    BadFile{"n negative", [](auto& b) { PutI32(b, 14, -1); }},
                    BadFile{"n beyond the file", [](auto& b) { PutI32(b, 14, 0x7FFFFFFF); }},
                    BadFile{"W 0", [](auto& b) { PutI32(b, Field(2, 0), 0); }},
                    BadFile{"W negative", [](auto& b) { PutI32(b, Field(2, 0), -5); }},
                    BadFile{"L 0", [](auto& b) { PutI32(b, Field(0, 3), 0); }},
                    BadFile{"X negative", [](auto& b) { PutI32(b, Field(0, 1), -1); }},
                    BadFile{"bar past the right edge", [](auto& b) { PutI32(b, Field(4, 3), 2); }},
                    BadFile{"X + L overflows",
                            [](auto& b) {
                                // In 32 bits this sum wraps to -2, which a plain comparison with
                                // the 11 columns would let through.
                                PutI32(b, Field(4, 1), 0x7FFFFFFF);
                                PutI32(b, Field(4, 3), 0x7FFFFFFF);
                            }},
                    BadFile{"row below the grid", [](auto& b) { PutI32(b, Field(5, 2), 6); }},
                    BadFile{"row negative", [](auto& b) { PutI32(b, Field(5, 2), -1); }},
                    BadFile{"bars overlap", [](auto& b) { PutI32(b, Field(1, 3), 5); }},
                    BadFile{"a cell left uncovered", [](auto& b) { PutI32(b, Field(1, 3), 3); }},
                    BadFile{"picture not a BMP", [](auto& b) { b[18 + 16 * 26 + 8] = 'X'; }}),
    [](const testing::TestParamInfo<BadFile>& info) {
        // GoogleTest wants names of letters, digits and underscores, so "L 0" becomes "L_0". The
        // cast is needed because isalnum is undefined for negative char values.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Gives each test a folder of its own, emptied before and removed afterwards, so a test may count
// the files in it.
class StpxSave : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("stpx-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(StpxSave, WritesAFileThatLoads) {
    const Document doc = ElevenBySix();
    ASSERT_TRUE(SaveStpx(Path("a.stpx"), doc));
    const StpxLoad load = LoadStpx(Path("a.stpx"));
    ASSERT_EQ(load.outcome, StpxOutcome::Ok) << load.reason;
    EXPECT_EQ(load.document.Steine, doc.Steine);
    EXPECT_EQ(load.document.picture, doc.picture);
    // Only the target is left in the folder, no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(StpxSave, RefusesADocumentWithoutBarsAndKeepsTheOldFile) {
    ASSERT_TRUE(SaveStpx(Path("a.stpx"), ElevenBySix()));
    const auto before = base::ReadFile(Path("a.stpx"));
    // Without bars the save must fail before the target is touched, so the bytes on disk are
    // compared, not just the result.
    Document empty = ElevenBySix();
    empty.Steine.clear();
    EXPECT_FALSE(SaveStpx(Path("a.stpx"), empty));
    EXPECT_EQ(*base::ReadFile(Path("a.stpx")), *before);
}

TEST_F(StpxSave, ReportsAFolderThatDoesNotExist) {
    // Saving does not create the missing folder.
    EXPECT_FALSE(SaveStpx(Path("missing/a.stpx"), ElevenBySix()));
}

// A large file of another kind is told by its first bytes, without being
// read; one of this kind but larger than any puzzle is refused unread.
TEST_F(StpxSave, TheMagicIsReadBeforeTheFileAndItsSizeIsBounded) {
    // Writes the start and then grows the file to the given size; the added bytes read as zeros.
    const auto sparse = [&](const char* name, std::string_view start, std::uint64_t size) {
        const std::string path = Path(name);
        {
            // The stream is a temporary that closes at the end of this statement, so the text is
            // on file before the resize.
            std::ofstream(path, std::ios::binary) << start;
        }
        std::filesystem::resize_file(path, size);
        return path;
    };
    // Sparse: gigabytes that cost no disk, and would cost their size in memory.
    EXPECT_EQ(LoadStpx(sparse("zeros.stpx", "", 3ull << 30)).outcome, StpxOutcome::WrongMagic);
    // Five correct bytes are too few to judge the magic: a broken file, not a foreign one.
    EXPECT_EQ(LoadStpx(sparse("short.stpx", "ZOMST", 5)).outcome, StpxOutcome::Failed);
    const StpxLoad big = LoadStpx(sparse("big.stpx", "ZOMSTPX1.0", kStpxMaxFileSize + 1));
    EXPECT_EQ(big.outcome, StpxOutcome::Failed);
    // The zeros behind the magic would fail as well, with a unit of 0. The reason text proves that
    // the size limit refused the file.
    EXPECT_EQ(big.reason, "larger than any puzzle");
}

// Mass 1 and bars that tile a 16384 x 16384 grid, with an RLE picture of that
// size in a few bytes: the size check sees the stated size and refuses it
// before a pixel is decoded; a check that accepts gets the picture.
TEST(StpxFile, TheSizeCheckSeesTheStatedPictureBeforeItIsDecoded) {
    Document doc = TenBars();
    auto bytes = EncodeStpx(doc);
    gfx::Size seen;
    // Records the size it is shown and refuses. The empty picture proves that it is called before
    // decoding.
    const auto refuse = [&](const Document& bars, gfx::Size picture) {
        EXPECT_TRUE(bars.picture.IsEmpty());
        seen = picture;
        return false;
    };
    StpxLoad load = ReadStpx(bytes, refuse);
    EXPECT_EQ(load.outcome, StpxOutcome::Refused);
    EXPECT_EQ(seen, (gfx::Size{400, 40}));
    // A refused load still carries the bars and the stated size, so the caller can tell what was
    // turned down.
    EXPECT_EQ(load.pictureSize, (gfx::Size{400, 40}));
    EXPECT_EQ(load.document.Steine, doc.Steine);
    EXPECT_EQ(ReadStpx(bytes, [](const Document&, gfx::Size) { return true; }).outcome,
              StpxOutcome::Ok);

    // Each of the 16384 bars fills one row. The records take 262,144 bytes, while the picture
    // claims 268,435,456 pixels.
    base::ByteWriter bomb;
    bomb.Text(kStpxMagic);
    bomb.I32(1);
    bomb.I32(16384);
    for (int y = 0; y < 16384; ++y)
        for (int v : {y + 1, 0, y, 16384})
            bomb.I32(v);
    // Two flags and six fillers, all zero.
    for (int i = 0; i < 8; ++i)
        bomb.U8(0);
    auto bmp = codecs::WriteBmp24(gfx::Bitmap(1, 1, gfx::PixelFormat::Bgr24));
    // In a BMP header the width is at offset 18, the height at 22 and the compression at 30.
    PutI32(bmp, 18, 16384);
    PutI32(bmp, 22, 16384);
    PutI32(bmp, 30, 1); // RLE8, with nothing but its header
    bomb.Bytes(bmp);
    load = ReadStpx(bomb.Data(), refuse);
    EXPECT_EQ(load.outcome, StpxOutcome::Refused) << load.reason;
    EXPECT_EQ(seen, (gfx::Size{16384, 16384}));
    // Bars that do not tile the stated picture fail before any check.
    PutI32(bmp, 18, 16000);
    base::ByteWriter odd;
    // Takes over everything before the old picture. The cut is right because bmp was changed in
    // place and kept its length.
    odd.Bytes(std::span(bomb.Data()).first(bomb.Size() - bmp.size()));
    odd.Bytes(bmp);
    // Cleared because it still holds the size from the call before; staying empty proves that the
    // check was not called.
    seen = {};
    EXPECT_EQ(ReadStpx(odd.Data(), refuse).outcome, StpxOutcome::Failed);
    EXPECT_EQ(seen, (gfx::Size{}));
}

TEST_F(StpxSave, AMissingFileIsAGeneralFailure) {
    // A file that cannot be opened has no magic to judge, so this is not WrongMagic.
    EXPECT_EQ(LoadStpx(Path("none.stpx")).outcome, StpxOutcome::Failed);
}

} // namespace
} // namespace bar_puzzle

namespace bar_puzzle {
namespace {

// Loads the sample files from the source tree, which therefore must be present when the test runs.
// Loading with Ok already means that the bars tile the grid; the loop adds that they are numbered
// from 1 in file order.
TEST(StpxFile, BundledSamplesLoadAndTileTheirGrid) {
    struct Sample {
        const char* file;
        int Mass, spalten, zeilen;
        bool daneben;
    };
    for (const Sample& s :
         {Sample{"sample.stpx", 55, 10, 7, false}, Sample{"sample-small.stpx", 40, 10, 7, true}}) {
        const StpxLoad load = LoadStpx(std::string(SUITE_SOURCE_DIR) + "/samples/" + s.file);
        ASSERT_EQ(load.outcome, StpxOutcome::Ok) << s.file << ": " << load.reason;
        EXPECT_EQ(load.document.Mass, s.Mass);
        EXPECT_EQ(load.document.Spalten(), s.spalten);
        EXPECT_EQ(load.document.Zeilen(), s.zeilen);
        EXPECT_TRUE(load.document.Gitter);
        EXPECT_EQ(load.document.Daneben, s.daneben);
        for (std::size_t i = 0; i < load.document.Steine.size(); ++i)
            EXPECT_EQ(load.document.Steine[i].W, static_cast<int>(i) + 1);
    }
}

} // namespace
} // namespace bar_puzzle
