/*
 * Checks ReadBmp and WriteBmp24 on files made in memory. A BmpSpec describes a file, MakeBmp turns
 * it into bytes, and ReadBmp either gives a bitmap with its end positions or an error, so the
 * tests ask ok() before they touch the result. Tables of cases cover the depths and layouts that
 * must decode and the damaged files that must be refused. The writer is checked byte by byte and
 * by reading its output back.
 */
#include "platform/codecs/Bmp.h"

#include "tests/platform/codecs/BmpFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>

namespace codecs {
namespace {

using testing::BmpSpec;
using testing::MakeBmp;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Reads the pixels in the order of DepthCase::expected, top row first, whatever order the file
// stored them in. The bitmap must be at least 2x2.
std::array<std::uint32_t, 4> Corners(const gfx::Bitmap& b) {
    return {b.Pixel(0, 0).Rgb(), b.Pixel(1, 0).Rgb(), b.Pixel(0, 1).Rgb(), b.Pixel(1, 1).Rgb()};
}

struct DepthCase {
    const char* name;
    BmpSpec spec;
    std::array<std::uint32_t, 4> expected; // top-left, top-right, bottom-left, bottom-right
};

// The position in this table is the index used in the pixel data: 0 red, 1 green, 2 blue, 3 white.
const std::vector<std::uint32_t> kPal4 = {kRed, kGreen, kBlue, kWhite};

// Every case stores the same 2x2 picture (red green / blue white) unless it says otherwise.
std::vector<DepthCase> DepthCases() {
    const std::array<std::uint32_t, 4> rgbw = {kRed, kGreen, kBlue, kWhite};
    std::vector<DepthCase> v;
    // Pixels are stored blue, green, red, and the bottom row comes first: FF 00 00 is blue, FF FF
    // FF white. Two pixels take 6 bytes, so two zero bytes pad each row to a multiple of 4.
    v.push_back({"24 bottom-up",
                 {.pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
                 rgbw});
    // A negative height means the top row is stored first, so red and green lead here; the bitmap
    // must still report a height of 2.
    v.push_back({"24 top-down",
                 {.height = -2,
                  .pixels = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}},
                 rgbw});
    // colorsUsed stays 0, which in this format stands for 256 colours, yet only four are stored.
    // The pixels begin right behind them at 14 + 40 + 16 = 70, and the file must still be read.
    v.push_back(
        {"8 palette", {.bpp = 8, .palette = kPal4, .pixels = {2, 3, 0, 0, 0, 1, 0, 0}}, rgbw});
    v.push_back({"8 palette stated count",
                 {.bpp = 8, .colorsUsed = 4, .palette = kPal4, .pixels = {2, 3, 0, 0, 0, 1, 0, 0}},
                 rgbw});
    v.push_back(
        {"4 palette",
         {.bpp = 4, .colorsUsed = 4, .palette = kPal4, .pixels = {0x23, 0, 0, 0, 0x01, 0, 0, 0}},
         rgbw});
    // The leftmost pixel sits in the highest bits: 0xB0 is 10 11, indices 2 and 3, and 0x10 is 00
    // 01, indices 0 and 1.
    v.push_back({"2 palette",
                 {.bpp = 2, .palette = kPal4, .pixels = {0xB0, 0, 0, 0, 0x10, 0, 0, 0}},
                 rgbw});
    // Two colours cannot hold the usual picture. The bottom byte 0x40 starts with bits 01, red
    // then white, and the top byte 0x80 with 10, white then red.
    v.push_back({"1 palette",
                 {.bpp = 1, .palette = {kRed, kWhite}, .pixels = {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
                 {kWhite, kRed, kRed, kWhite}});
    // Without masks, 16 bits mean five per colour with the top bit unused. The little-endian words
    // are 0x001F blue, 0x7FFF white, 0x7C00 red and 0x03E0 green.
    v.push_back({"16 default 555",
                 {.bpp = 16, .pixels = {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03}},
                 rgbw});
    // The three masks add 12 bytes behind the header, so the pixels start at 66. Green has six
    // bits here, which makes white 0xFFFF and red 0xF800.
    v.push_back({"16 bit fields 565",
                 {.bpp = 16,
                  .compression = 3,
                  .masks = {0xF800, 0x07E0, 0x001F},
                  .pixels = {0x1F, 0, 0xFF, 0xFF, 0, 0xF8, 0xE0, 0x07}},
                 rgbw});
    // The count would put a table of 1024 bytes before the pixels, but the offset field still says
    // 54. Pixels of 24 bits need no table, so the count must not cause a refusal.
    v.push_back({"24 with a stated colour table that is not there",
                 {.colorsUsed = 256,
                  .pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
                 rgbw});
    v.push_back(
        {"32 unused fourth byte",
         {.bpp = 32, .pixels = {0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0}},
         rgbw});
    v.push_back({"core header 24",
                 {.headerSize = 12,
                  .pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
                 rgbw});
    // This old header has no colour count, so the table has the full 256 entries. At 3 bytes each
    // they end at 14 + 12 + 768 = 794, where the pixels start.
    v.push_back({"core header 8 with 3-byte palette",
                 {.headerSize = 12,
                  .bpp = 8,
                  .palette = std::vector<std::uint32_t>(256, kRed),
                  .pixels = {0, 0, 0, 0, 0, 0, 0, 0}},
                 {kRed, kRed, kRed, kRed}});
    // Each pair is a count and an index: one pixel of 2, one of 3, then 0 0 ends the row. The top
    // row follows the same way, and 0 1 ends the picture.
    v.push_back({"RLE8 runs",
                 {.bpp = 8,
                  .compression = 1,
                  .palette = kPal4,
                  .pixels = {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1}},
                 rgbw});
    // An RLE4 run alternates between the two halves of its byte, so 2, 0x23 gives index 2 and then
    // index 3.
    v.push_back({"RLE4 runs",
                 {.bpp = 4,
                  .compression = 2,
                  .colorsUsed = 4,
                  .palette = kPal4,
                  .pixels = {2, 0x23, 0, 0, 2, 0x01, 0, 1}},
                 rgbw});
    // What ImageMagick writes for a 24-bit picture: a V5 (or V4) header
    // without bit fields whose alpha mask is filled in all the same.
    for (std::uint32_t size : {124u, 108u})
        v.push_back({size == 124 ? "V5 header, 24 bits with an alpha mask"
                                 : "V4 header, 24 bits with an alpha mask",
                     {.headerSize = size,
                      .headerMasks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                      .pixels = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0}},
                     rgbw});
    // The colour table follows the whole V4/V5 header, past its unused fields.
    for (std::uint32_t size : {124u, 108u})
        v.push_back({size == 124 ? "V5 header, 8 palette" : "V4 header, 8 palette",
                     {.headerSize = size,
                      .bpp = 8,
                      .palette = kPal4,
                      .headerMasks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
                      .pixels = {2, 3, 0, 0, 0, 1, 0, 0}},
                     rgbw});
    // The masks put red in the lowest byte, the reverse of the usual order, so 0, 0, 0xFF, 0 is
    // blue. A reader that ignored the masks would swap red and blue.
    v.push_back({"V5 header, 32-bit fields without alpha",
                 {.headerSize = 124,
                  .bpp = 32,
                  .compression = 3,
                  .headerMasks = {0xFF, 0xFF00, 0xFF0000, 0},
                  .pixels = {0, 0, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0}},
                 rgbw});
    return v;
}

TEST(BmpRead, DecodesEveryDepthAndLayout) {
    for (const DepthCase& c : DepthCases()) {
        // Names the case in a failure message, since the checks below are the same lines for each
        // case.
        SCOPED_TRACE(c.name);
        auto img = ReadBmp(MakeBmp(c.spec));
        ASSERT_TRUE(img.ok()) << img.error().message;
        EXPECT_EQ(img->bitmap.Width(), 2);
        EXPECT_EQ(img->bitmap.Height(), 2);
        EXPECT_EQ(img->bitmap.Format(), gfx::PixelFormat::Bgr24);
        EXPECT_EQ(Corners(img->bitmap), c.expected);
    }
}

TEST(BmpRead, Rle8AbsoluteRunsDeltaAndEndMarker) {
    // 4x2: bottom row absolute [0 1 2] + run of one 3; top row skips two
    // pixels by a delta and then ends the picture with a run of two 0.
    BmpSpec s{.width = 4,
              .bpp = 8,
              .compression = 1,
              .palette = kPal4,
              .pixels = {0, 3, 0, 1, 2, 0, 1, 3, 0, 0, 0, 2, 2, 0, 2, 0, 0, 1}};
    // The absolute run of three indices is followed by a zero byte that brings it to an even
    // length. Without skipping it, the reader would take the next pair from the wrong place.
    auto img = ReadBmp(MakeBmp(s));
    ASSERT_TRUE(img.ok()) << img.error().message;
    const gfx::Bitmap& b = img->bitmap;
    EXPECT_EQ(b.Pixel(0, 1).Rgb(), kRed);
    EXPECT_EQ(b.Pixel(1, 1).Rgb(), kGreen);
    EXPECT_EQ(b.Pixel(2, 1).Rgb(), kBlue);
    EXPECT_EQ(b.Pixel(3, 1).Rgb(), kWhite);
    // Skipped pixels are black, not palette entry 0, which would be red here.
    EXPECT_EQ(b.Pixel(0, 0).Rgb(), 0u); // skipped
    EXPECT_EQ(b.Pixel(1, 0).Rgb(), 0u);
    EXPECT_EQ(b.Pixel(2, 0).Rgb(), kRed);
    EXPECT_EQ(b.Pixel(3, 0).Rgb(), kRed);
}

TEST(BmpRead, KeepsRealAlphaOnly) {
    BmpSpec s{.headerSize = 124,
              .width = 2,
              .height = 1,
              .bpp = 32,
              .compression = 3,
              .headerMasks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
              .pixels = {0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xFF}};
    auto img = ReadBmp(MakeBmp(s));
    ASSERT_TRUE(img.ok()) << img.error().message;
    ASSERT_EQ(img->bitmap.Format(), gfx::PixelFormat::Bgra32);
    // The bytes 10 20 30 80 form the little-endian value 0x80302010. The masks take red 0x30,
    // green 0x20 and blue 0x10 from it, and leave 0x80 for alpha.
    EXPECT_EQ(img->bitmap.Pixel(0, 0).Rgb(), 0x302010u);
    EXPECT_EQ(img->bitmap.Alpha(0, 0), 0x80);
    EXPECT_EQ(img->bitmap.Alpha(1, 0), 0xFF);

    // All-zero alpha is taken as "not used", not as a transparent picture.
    s.pixels = {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0};
    img = ReadBmp(MakeBmp(s));
    ASSERT_TRUE(img.ok());
    EXPECT_EQ(img->bitmap.Format(), gfx::PixelFormat::Bgr24);
    EXPECT_EQ(img->bitmap.Pixel(1, 0).Rgb(), 0x605040u);
}

TEST(BmpWrite, StoresTheBottomUpPaddedFormOfThePuzzleFiles) {
    gfx::Bitmap b(3, 2);
    b.SetPixel(0, 0, gfx::Color::FromRgb(0x112233));
    b.SetPixel(2, 1, gfx::Color::FromRgb(0xAABBCC));
    const std::vector<std::uint8_t> f = WriteBmp24(b);
    // Three pixels take 9 bytes, padded to 12 per row; with 54 bytes of headers the file has 78.
    ASSERT_EQ(f.size(), 54u + 2 * 12);
    // The top byte is made unsigned before the shift, because shifting it as an int could reach
    // the sign bit.
    auto u32 = [&](std::size_t p) {
        return f[p] | (f[p + 1] << 8) | (f[p + 2] << 16) | (std::uint32_t(f[p + 3]) << 24);
    };
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(u32(2), 78u);  // file size
    EXPECT_EQ(u32(10), 54u); // pixel offset
    EXPECT_EQ(u32(14), 40u); // info header
    EXPECT_EQ(u32(18), 3u);
    EXPECT_EQ(u32(22), 2u); // positive: bottom-up
    EXPECT_EQ(f[28], 24);
    EXPECT_EQ(u32(30), 0u); // uncompressed
    EXPECT_EQ(u32(34), 24u);
    // First stored row is the bottom one; its last pixel is 0xAABBCC, then 3 pad bytes.
    EXPECT_EQ(f[54 + 6], 0xCC);
    EXPECT_EQ(f[54 + 7], 0xBB);
    EXPECT_EQ(f[54 + 8], 0xAA);
    EXPECT_EQ(f[54 + 9] | f[54 + 10] | f[54 + 11], 0);
    // The top row is stored second, at 54 + 12 = 66. Its first pixel 0x112233 has blue 0x33 in
    // front and red 0x11 two bytes later.
    EXPECT_EQ(f[66], 0x33);
    EXPECT_EQ(f[68], 0x11);
}

TEST(BmpWrite, RoundTripsAndDropsAlpha) {
    gfx::Bitmap b(5, 3, gfx::PixelFormat::Bgra32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            // The values stay within a byte, at most 200 and 160, and differ for every pixel, so
            // swapped rows or columns would show up in the comparison.
            b.SetPixel(x, y, gfx::Color(x * 50, y * 80, 7));
            b.SetAlpha(x, y, 9);
        }
    auto img = ReadBmp(WriteBmp24(b));
    ASSERT_TRUE(img.ok()) << img.error().message;
    EXPECT_EQ(img->bitmap, b.ToBgr24());
}

TEST(BmpRead, ConsumedFollowsAConsistentFileSizeElseThePixelEnd) {
    const BmpSpec base{.pixels = std::vector<std::uint8_t>(16, 7)};
    // Two rows of 8 bytes follow the 54 header bytes, so the pixels end at 70.
    const std::size_t real = 54 + 16;
    struct Case {
        const char* name;
        std::optional<std::uint32_t> fileSize;
        std::size_t expected;
    };
    // The input is 74 bytes long once the tail is added. A stated size of 72 lies between the
    // pixel end and the input's end and is believed; 0, 60 and 10000 fall outside that range, so
    // the pixel end counts instead.
    const Case cases[] = {
        {"exact", std::nullopt, real},
        {"zero", 0u, real},
        {"smaller than the pixels", 60u, real},
        {"two bytes of padding", static_cast<std::uint32_t>(real + 2), real + 2},
        {"past the input", 10000u, real},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpSpec s = base;
        s.fileSize = c.fileSize;
        std::vector<std::uint8_t> f = MakeBmp(s);
        f.insert(f.end(), {'A', 'U', 'S', '!'}); // whatever the puzzle file stores next
        auto img = ReadBmp(f);
        ASSERT_TRUE(img.ok()) << img.error().message;
        EXPECT_EQ(img->consumed, c.expected);
        EXPECT_EQ(img->pixelEnd, real);
    }
}

TEST(BmpRead, BitFieldsPixelEndFollowsTheImageSizeField) {
    // One 16-bit pixel needs only a padded row of 4 bytes, which would end at 70. sizeImage says
    // 8, so the expected end is 74.
    BmpSpec s{.width = 1,
              .height = 1,
              .bpp = 16,
              .compression = 3,
              .sizeImage = 8,
              .masks = {0xF800, 0x07E0, 0x001F},
              .pixels = std::vector<std::uint8_t>(8, 0)};
    auto img = ReadBmp(MakeBmp(s));
    ASSERT_TRUE(img.ok()) << img.error().message;
    EXPECT_EQ(img->pixelEnd, 14u + 40 + 12 + 8);
}

struct BrokenCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
};

// The file is 14 + 40 + 16 + 8 = 78 bytes: headers, four palette entries and two padded rows. The
// cases below damage it at fixed positions, so a change of layout here affects them.
std::vector<std::uint8_t> Valid8() {
    return MakeBmp({.bpp = 8, .palette = kPal4, .pixels = {2, 3, 0, 0, 0, 1, 0, 0}});
}

TEST(BmpRead, RefusesBrokenTruncatedAndLyingFiles) {
    const std::vector<BrokenCase> cases = {
        {"empty", [] { return std::vector<std::uint8_t>{}; }},
        {"signature only",
         [] {
             return std::vector<std::uint8_t>{'B', 'M'};
         }},
        {"wrong signature",
         [] {
             auto f = Valid8();
             f[0] = 'X';
             return f;
         }},
        {"info header cut",
         [] {
             auto f = Valid8();
             // Leaves the 14-byte file header and only 16 of the 40 bytes of the info header.
             f.resize(30);
             return f;
         }},
        {"last row cut",
         [] {
             auto f = Valid8();
             f.erase(f.end() - 4, f.end());
             return f;
         }},
        {"width zero",
         [] {
             return MakeBmp({.width = 0, .pixels = {0, 0, 0, 0}});
         }},
        {"height zero",
         [] {
             return MakeBmp({.height = 0, .pixels = {0, 0, 0, 0}});
         }},
        {"negative width",
         [] { return MakeBmp({.width = -2, .pixels = std::vector<std::uint8_t>(16)}); }},
        {"height INT_MIN",
         [] { return MakeBmp({.height = INT_MIN, .pixels = std::vector<std::uint8_t>(16)}); }},
        {"side above the limit",
         [] {
             return MakeBmp({.width = 40000, .height = 1, .pixels = std::vector<std::uint8_t>(16)});
         }},
        {"pixels above the limit",
         [] {
             return MakeBmp({.width = 30000,
                             .height = 30000,
                             .bpp = 1,
                             .pixels = std::vector<std::uint8_t>(16)});
         }},
        {"size far beyond the data",
         [] {
             // A row would take 30000 bytes and the whole picture 300 million, against the 16 that
             // are stored.
             return MakeBmp(
                 {.width = 10000, .height = 10000, .pixels = std::vector<std::uint8_t>(16)});
         }},
        {"depth 3", [] { return MakeBmp({.bpp = 3, .pixels = std::vector<std::uint8_t>(16)}); }},
        {"depth 0", [] { return MakeBmp({.bpp = 0, .pixels = std::vector<std::uint8_t>(16)}); }},
        {"offset past the file",
         [] { return MakeBmp({.pixels = std::vector<std::uint8_t>(16), .offset = 5000}); }},
        {"offset inside the header",
         [] { return MakeBmp({.pixels = std::vector<std::uint8_t>(16), .offset = 20}); }},
        {"stated palette overlaps pixels",
         [] {
             // Two hundred entries would reach to 14 + 40 + 800 = 854, but the pixels start at 70,
             // behind the four real ones.
             return MakeBmp({.bpp = 8,
                             .colorsUsed = 200,
                             .palette = kPal4,
                             .pixels = {2, 3, 0, 0, 0, 1, 0, 0}});
         }},
        {"palette runs past the file",
         [] {
             return MakeBmp({.bpp = 8, .colorsUsed = 0xFFFFFFF, .palette = kPal4, .offset = 0});
         }},
        {"unknown header size",
         [] {
             auto f = Valid8();
             f[14] = 20;
             return f;
         }},
        {"huge header size",
         [] {
             auto f = Valid8();
             // Adding the 14 bytes of the file header to 0xFFFFFFFF in 32 bits would wrap to 13, a
             // position that looks valid.
             f[14] = f[15] = f[16] = f[17] = 0xFF;
             return f;
         }},
        {"JPEG compression",
         [] { return MakeBmp({.compression = 4, .pixels = std::vector<std::uint8_t>(16)}); }},
        {"RLE8 on 24 bits",
         [] {
             return MakeBmp({.compression = 1, .pixels = {0, 1}});
         }},
        {"bit fields on 24 bits",
         [] {
             return MakeBmp(
                 {.compression = 3, .masks = {1, 2, 4}, .pixels = std::vector<std::uint8_t>(16)});
         }},
        {"16-bit mask wider than the pixel",
         [] {
             // The red mask uses bits 19 to 23, which a 16-bit pixel does not have.
             return MakeBmp({.bpp = 16,
                             .compression = 3,
                             .masks = {0xF80000, 0x07E0, 0x1F},
                             .pixels = std::vector<std::uint8_t>(8)});
         }},
        {"bit field masks cut",
         [] {
             auto f = MakeBmp({.bpp = 16, .compression = 3});
             // No masks were given, so MakeBmp returns 54 bytes and this resize adds six zero
             // bytes: half of the 12 that three masks need.
             f.resize(14 + 40 + 6);
             return f;
         }},
        {"RLE ends before the last row",
         [] {
             // The runs fill the bottom row and end it, but nothing follows for the top row, not
             // even an end marker.
             return MakeBmp(
                 {.bpp = 8, .compression = 1, .palette = kPal4, .pixels = {1, 2, 1, 3, 0, 0}});
         }},
        {"RLE absolute run cut",
         [] {
             return MakeBmp({.bpp = 8, .compression = 1, .palette = kPal4, .pixels = {0, 5, 1, 2}});
         }},
        {"RLE delta cut",
         [] {
             // A delta needs two bytes, the steps right and up, and only the first is there.
             return MakeBmp({.bpp = 8, .compression = 1, .palette = kPal4, .pixels = {0, 2, 1}});
         }},
        {"RLE picture far larger than its data",
         [] {
             // The two bytes are a valid end marker, but the header claims 240 million pixels. The
             // refusal must come from comparing the claim with the data.
             return MakeBmp({.width = 30000,
                             .height = 8000,
                             .bpp = 8,
                             .compression = 1,
                             .palette = kPal4,
                             .pixels = {0, 1}});
         }},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto img = ReadBmp(c.make());
        EXPECT_FALSE(img.ok());
    }
}

TEST(BmpRead, EveryPrefixOfAValidFileFailsCleanly) {
    const std::vector<std::vector<std::uint8_t>> files = {
        Valid8(),
        MakeBmp({.bpp = 8,
                 .compression = 1,
                 .palette = kPal4,
                 .pixels = {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1}}),
        WriteBmp24(gfx::Bitmap(3, 3)),
    };
    for (const auto& f : files) {
        ASSERT_TRUE(ReadBmp(f).ok());
        // Stops two bytes short of the full length; the whole file was already read above.
        for (std::size_t n = 0; n + 1 < f.size(); ++n) {
            std::vector<std::uint8_t> prefix(f.begin(), f.begin() + static_cast<long>(n));
            // Only a missing end-of-bitmap marker or row padding may be absent.
            auto img = ReadBmp(prefix);
            if (img.ok()) {
                // The 3x3 file ends in a 9-byte row with three pad bytes, so its pixels are
                // complete at f.size() - 3. A shorter prefix of it loses pixel data and must be
                // refused.
                EXPECT_GE(n, f.size() - 3) << "prefix " << n;
            }
        }
    }
}

} // namespace
} // namespace codecs
