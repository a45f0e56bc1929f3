/*
 * Checks that an orientation value of 1 to 8 is found in TIFF, BigTIFF, JPEG and PNG data, and
 * that a picture is turned by it when it is loaded. The helpers write a tiny TIFF block by hand
 * and splice it into freshly encoded files, whose four-coloured picture shows by its quadrants how
 * it was turned. The tests go from the turning itself, through reading the value from memory, to
 * files loaded from a temporary directory. The loading tests take their expected colours from
 * Orient, so they lean on the first test having pinned that down.
 */
#include "platform/codecs/Orientation.h"

#include "fixtures/TestEncoders.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/codecs/Png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace codecs {
namespace {

using namespace codecs::testing;

// A TIFF-structured block with one entry: the orientation tag.
std::vector<std::uint8_t> ExifBlock(int orientation, bool bigEndian) {
    // Layout in both byte orders: header at 0 to 7 with the directory offset 8, entry count at 8,
    // the entry at 10 to 21 (tag, type 3, count 1, value), then zeros up to 28 bytes.
    std::vector<std::uint8_t> t =
        bigEndian ? std::vector<std::uint8_t>{'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3,
                                              0,   0,   0, 1,  0, 0, 0, 0, 0, 0, 0,    0,    0, 0}
                  : std::vector<std::uint8_t>{'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                                              1,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,    0,    0, 0};
    // The value is a 16-bit number at 18, so its low byte is at 19 in big-endian order and at 18
    // in little-endian order.
    t[bigEndian ? 19 : 18] = static_cast<std::uint8_t>(orientation);
    return t;
}

// The same as a BigTIFF header and directory (8-byte offsets, 20-byte entries).
std::vector<std::uint8_t> BigTiffBlock(int orientation, bool bigEndian) {
    // Header, entry count, one entry and the offset of the next directory, which stays 0: 52 bytes
    // in all.
    std::vector<std::uint8_t> t(16 + 8 + 20 + 8, 0);
    // Writes the low `bytes` bytes of v in the chosen byte order: 274 is 0x0112, so put(24, 274,
    // 2) gives 01 12 for big-endian and 12 01 for little-endian.
    auto put = [&](std::size_t at, std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            t[at + (bigEndian ? bytes - 1 - i : i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    t[0] = t[1] = bigEndian ? 'M' : 'I';
    put(2, 43, 2);
    // The size of an offset, 8; the two bytes after it stay 0.
    put(4, 8, 2);
    put(8, 16, 8);  // the first directory
    put(16, 1, 8);  // one entry
    put(24, 274, 2);
    put(26, 3, 2);
    put(28, 1, 8);
    // The value field is 8 bytes wide and a short sits at its start in either byte order, so only
    // two bytes are written.
    put(36, static_cast<std::uint64_t>(orientation), 2);
    return t;
}

// Takes the JPEG by value, so the caller's copy stays untagged and can be used again for the next
// value.
std::vector<std::uint8_t> WithJpegExif(std::vector<std::uint8_t> jpeg, int orientation,
                                       bool bigEndian) {
    std::vector<std::uint8_t> seg = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    const auto block = ExifBlock(orientation, bigEndian);
    seg.insert(seg.end(), block.begin(), block.end());
    // The segment length counts its own two bytes but not the marker: 38 bytes give 36. The high
    // byte at seg[2] stays 0, which holds only while the segment is short.
    seg[3] = static_cast<std::uint8_t>(seg.size() - 2);
    // Straight after the two-byte start marker, ahead of the encoder's own segments.
    jpeg.insert(jpeg.begin() + 2, seg.begin(), seg.end());
    return jpeg;
}

std::vector<std::uint8_t> WithPngExif(std::vector<std::uint8_t> png, int orientation) {
    const auto block = ExifBlock(orientation, false);
    std::vector<std::uint8_t> chunk = {0, 0, 0, static_cast<std::uint8_t>(block.size()),
                                       'e', 'X', 'I', 'f'};
    chunk.insert(chunk.end(), block.begin(), block.end());
    // A PNG chunk's CRC covers type and data but not the four length bytes, hence the offset of 4.
    const auto crc = static_cast<std::uint32_t>(crc32(0, chunk.data() + 4, chunk.size() - 4));
    for (int i = 3; i >= 0; --i)
        chunk.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    // 8 bytes of signature and 25 of IHDR: 4 length, 4 type, 13 data, 4 CRC.
    png.insert(png.begin() + 8 + 25, chunk.begin(), chunk.end()); // after IHDR
    return png;
}

// Quadrants far apart in colour, so a lossy coding keeps them apart.
gfx::Bitmap Quadrants(int w, int h) {
    // Red and green above, blue and white below. All four differ, so each of the eight
    // orientations gives another arrangement.
    gfx::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, gfx::Color::FromRgb(y < h / 2 ? (x < w / 2 ? 0xFF0000 : 0x00FF00)
                                                           : (x < w / 2 ? 0x0000FF : 0xFFFFFF)));
    return b;
}

// The colour nearest to each quadrant's centre, as 0xRRGGBB of the four pure ones.
std::vector<std::uint32_t> QuadrantColours(const gfx::Bitmap& b) {
    std::vector<std::uint32_t> v;
    for (int qy : {1, 3})
        for (int qx : {1, 3}) {
            // A 64x32 picture is sampled at x 16 and 48 and y 8 and 24, far from the quadrant
            // borders where lossy coding mixes colours. The order is top left, top right, bottom
            // left, bottom right.
            const gfx::Color c = b.Pixel(b.Width() * qx / 4, b.Height() * qy / 4);
            v.push_back((c.R() > 127 ? 0xFF0000u : 0) | (c.G() > 127 ? 0x00FF00u : 0) |
                        (c.B() > 127 ? 0x0000FFu : 0));
        }
    return v;
}

TEST(Orient, TurnsAndMirrorsAsTheEightValuesSay) {
    // Stored 3x2: a b c / d e f.
    gfx::Bitmap s(3, 2);
    // The red channel carries the pixel's number, 1 to 6, so a wrong position shows up as a wrong
    // number.
    for (int i = 0; i < 6; ++i)
        s.SetPixel(i % 3, i / 3, gfx::Color(i + 1, 0, 0));
    // Each entry lists the turned picture row by row. Value 6 is a quarter turn clockwise: the
    // result is 2 wide and 3 high, with rows 4 1, 5 2 and 6 3.
    const std::vector<std::vector<int>> shown = {
        {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}, {6, 5, 4, 3, 2, 1}, {4, 5, 6, 1, 2, 3},
        {1, 4, 2, 5, 3, 6}, {4, 1, 5, 2, 6, 3}, {6, 3, 5, 2, 4, 1}, {3, 6, 2, 5, 1, 4},
    };
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        const gfx::Bitmap d = Orient(s, o);
        // Values from 5 up swap width and height. A wrong width ends the test here, before the
        // pixels are read.
        ASSERT_EQ(d.Width(), o >= 5 ? 2 : 3);
        std::vector<int> got;
        for (int y = 0; y < d.Height(); ++y)
            for (int x = 0; x < d.Width(); ++x)
                got.push_back(d.Pixel(x, y).R());
        EXPECT_EQ(got, shown[o - 1]);
    }
    // Values outside 1 to 8 leave the picture as it is.
    EXPECT_EQ(Orient(s, 0), s);
    EXPECT_EQ(Orient(s, 9), s);
}

TEST(Orientation, ReadFromEveryPlaceAFileKeepsIt) {
    const auto jpeg = EncodeJpeg(Quadrants(16, 16), 90, Chroma::Full444);
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        EXPECT_EQ(TiffOrientation(ExifBlock(o, true)), o);
        EXPECT_EQ(TiffOrientation(ExifBlock(o, false)), o);
        // The byte order alternates with the value, so both orders are covered without doubling
        // the cases.
        EXPECT_EQ(TiffOrientation(BigTiffBlock(o, o % 2 == 0)), o);
        EXPECT_EQ(JpegOrientation(WithJpegExif(jpeg, o, o % 2 == 0)), o);
        EXPECT_EQ(PngOrientation(WithPngExif(*EncodePng(Quadrants(4, 4)), o)), o);
    }
    auto block = ExifBlock(6, false);
    // Each block is unusable in one way and must read as 1, the upright value. With type 4 the
    // value bytes would still read as 6, so there it is the type that has to be checked.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> unreadable = {
        {"value 0", ExifBlock(0, false)},
        {"value 9", ExifBlock(9, true)},
        {"BigTIFF cut inside the entry", [] {
             auto b = BigTiffBlock(6, false);
             b.resize(30);
             return b;
         }()},
        {"cut inside the entry", {block.begin(), block.begin() + 16}},
        {"directory past the end", [&] {
             auto b = block;
             b[4] = 0xF0;
             return b;
         }()},
        {"tag of another type", [&] {
             auto b = block;
             b[12] = 4;
             return b;
         }()},
    };
    for (const auto& [name, bytes] : unreadable) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TiffOrientation(bytes), 1);
    }
    EXPECT_EQ(JpegOrientation(jpeg), 1);
    EXPECT_EQ(PngOrientation(*EncodePng(Quadrants(4, 4))), 1);
    // After the pixels, as ImageMagick writes it, the block is not heeded.
    auto late = *EncodePng(Quadrants(4, 4));
    const auto early = WithPngExif(late, 6);
    // The eXIf chunk starts at 33 and has 12 bytes of framing around the 28-byte block.
    const std::vector<std::uint8_t> chunk(early.begin() + 33, early.begin() + 33 + 12 + 28);
    late.insert(late.end() - 12, chunk.begin(), chunk.end()); // before IEND
    EXPECT_EQ(PngOrientation(late), 1);
}

class OrientedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this class don't share files.
        dir_ = std::filesystem::temp_directory_path() /
               ("codecs-orientation-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(base::WriteFileAtomically(path, bytes).ok());
        return path;
    }
    std::filesystem::path dir_;
};

// A phone's portrait photo is stored on its side with a tag that says how
// to turn it; the builders' loading call turns it upright before the fit.
TEST_F(OrientedFiles, PhotosStandUprightWhereverTheTagIs) {
    const gfx::Bitmap stored = Quadrants(64, 32);
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE(o);
        const auto want = QuadrantColours(Orient(stored, o));
        // Rebuilt for each value, since the tag is part of the bytes. The JPEG's block changes
        // byte order above value 4.
        const std::pair<std::string, std::vector<std::uint8_t>> files[] = {
            {"p.jpg", WithJpegExif(EncodeJpeg(stored, 95, Chroma::Full444), o, o > 4)},
            {"p.png", WithPngExif(*EncodePng(stored), o)},
            {"p.tif", EncodeTiff(stored, TiffCoding::None, false, TiffAlpha::Straight, o)},
            {"p.tiff", EncodeTiff(stored, TiffCoding::Lzw, true, TiffAlpha::Straight, o)},
        };
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(name);
            auto pic = LoadPictureOnWhite(Write(name, bytes), 0);
            ASSERT_TRUE(pic.ok()) << pic.error().message;
            EXPECT_EQ(pic->fullSize, o >= 5 ? (gfx::Size{32, 64}) : (gfx::Size{64, 32}));
            EXPECT_EQ(pic->bitmap.Width(), pic->fullSize.width);
            EXPECT_EQ(QuadrantColours(pic->bitmap), want);
        }
    }
}

// The file's head is read in steps as far as its blocks go, up to 256 KB,
// as far as it was read whole before: a tag behind large blocks is found,
// one that ends past that head is not.
TEST_F(OrientedFiles, TagBehindLargeBlocksIsFoundWithinTheHead) {
    const auto jpeg = WithJpegExif(EncodeJpeg(Quadrants(16, 16), 90, Chroma::Full444), 6, false);
    // Blocks of `bytes` in all (APP2, up to 64 KB each) before the tag.
    auto padded = [&](std::size_t bytes) {
        std::vector<std::uint8_t> pad;
        while (bytes > 0) {
            // A segment is at most 65535 bytes by its length field plus the 2-byte marker. The
            // last piece must be at least 4 bytes, or n - 4 wraps around; the sizes below keep to
            // that, as 100000 splits into 65537 and 34463.
            const std::size_t n = std::min<std::size_t>(bytes, 65535 + 2);
            pad.insert(pad.end(), {0xFF, 0xE2, static_cast<std::uint8_t>((n - 2) >> 8),
                                   static_cast<std::uint8_t>(n - 2)});
            pad.resize(pad.size() + n - 4, 'x');
            bytes -= n;
        }
        auto j = jpeg;
        j.insert(j.begin() + 2, pad.begin(), pad.end());
        return j;
    };
    // Where the tag's block ends without padding: 2 + 10 + 28 = 40. Padding of 256 KB less 40 puts
    // its end exactly on the limit, and one byte more puts it past.
    const std::size_t exifEnd = 2 + 10 + ExifBlock(6, false).size();
    for (const auto& [pad, want] :
         std::vector<std::pair<std::size_t, int>>{{0, 6},
                                                  {4090 - exifEnd, 6},
                                                  {4100, 6},
                                                  {100000, 6},
                                                  {256 * 1024 - exifEnd, 6},
                                                  {256 * 1024 - exifEnd + 1, 1}}) {
        SCOPED_TRACE(pad);
        const std::string path = Write("p.jpg", padded(pad));
        EXPECT_EQ(JpegFileOrientation(path), want);
        // The decoder skips the same blocks across its reads of the file.
        auto pic = LoadPictureOnWhite(path, 0);
        ASSERT_TRUE(pic.ok()) << pic.error().message;
        // The square picture has the same size turned or not, so this holds for the last case too.
        EXPECT_EQ(pic->fullSize, (gfx::Size{16, 16}));
    }
}

TEST_F(OrientedFiles, ScaledJpegDecodeTurnsItsStatedSizeToo) {
    const gfx::Bitmap stored = Quadrants(2400, 1200);
    auto pic = LoadPictureOnWhite(
        Write("big.jpg", WithJpegExif(EncodeJpeg(stored, 90, Chroma::Half420), 6, true)), 300);
    ASSERT_TRUE(pic.ok()) << pic.error().message;
    // Value 6 turns the stored 2400x1200 into 1200x2400. The 300 applies to the shorter side, so
    // the bitmap is a quarter of that size, 300x600.
    EXPECT_EQ(pic->fullSize, (gfx::Size{1200, 2400}));
    EXPECT_EQ(pic->bitmap.Width(), 300);
    EXPECT_EQ(pic->bitmap.Height(), 600);
    EXPECT_EQ(QuadrantColours(pic->bitmap), QuadrantColours(Orient(stored, 6)));
}

} // namespace
} // namespace codecs
