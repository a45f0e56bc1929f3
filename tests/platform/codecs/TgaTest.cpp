/*
 * Checks the TGA reader on small files made by MakeTga. A table of 2x2 pictures runs through pixel
 * kinds, depths, origins and run-length packets and compares the four decoded corners with the
 * expected colours. The other tests cover 32-bit alpha and input that must be refused: bad header
 * values, sizes the data cannot fill, and files cut short. A case names just the TgaSpec fields it
 * changes, so the defaults there are part of what is tested.
 */
#include "platform/codecs/Tga.h"

#include "tests/platform/codecs/TgaIcoFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace codecs {
namespace {

using testing::MakeTga;
using testing::TgaSpec;

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// In the order Corners returns: the top row left to right, then the bottom row.
const std::array<std::uint32_t, 4> kRgbw = {kRed, kGreen, kBlue, kWhite};

std::array<std::uint32_t, 4> Corners(const gfx::Bitmap& b) {
    return {b.Pixel(0, 0).Rgb(), b.Pixel(1, 0).Rgb(), b.Pixel(0, 1).Rgb(), b.Pixel(1, 1).Rgb()};
}

struct Case {
    const char* name;
    TgaSpec spec;
    // A case whose picture is not red green / blue white has to give its own colours.
    std::array<std::uint32_t, 4> expected = kRgbw; // top-left, top-right, bottom-left, bottom-right
};

// 24-bit BGR rows of the 2x2 picture red green / blue white.
const std::vector<std::uint8_t> kBottomUp24 = {0xFF, 0, 0,    0xFF, 0xFF, 0xFF,
                                               0,    0, 0xFF, 0,    0xFF, 0};
const std::vector<std::uint8_t> kTopDown24 = {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF};
// Entry 0 is red, 1 green, 2 blue, 3 white, so the bottom-up indices 2, 3, 0, 1 give the usual
// picture.
const std::vector<std::uint8_t> kMap24 = {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF};

// Descriptor bit 0x20 puts the first stored row at the top, bit 0x10 runs the rows right to left;
// without them the bottom row comes first. In the RLE cases the high bit of a packet's first byte
// marks a run, and the low seven bits hold the pixel count less one: 0x83 repeats one pixel four
// times, 0x01 is followed by two raw pixels.
std::vector<Case> Cases() {
    // 16-bit values are little-endian with red in the high bits: 0x1F, 0 is 0x001F, blue, and 0,
    // 0x7C is 0x7C00, red. With a first entry of 5, index 7 means stored entry 7 - 5 = 2, which is
    // blue.
    return {
        {"true colour 24, bottom-left origin", {.pixels = kBottomUp24}},
        {"true colour 24, top-left origin", {.descriptor = 0x20, .pixels = kTopDown24}},
        {"true colour 24, right-to-left",
         {.descriptor = 0x30, .pixels = {0, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}}},
        {"true colour 16 (5-5-5)",
         {.bits = 16, .pixels = {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03}}},
        {"true colour 15", {.bits = 15, .pixels = {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03}}},
        {"id field skipped", {.id = {'h', 'i', '!'}, .pixels = kBottomUp24}},
        {"colour-mapped, 24-bit map",
         {.imageType = 1, .bits = 8, .mapBits = 24, .map = kMap24, .pixels = {2, 3, 0, 1}}},
        {"colour-mapped, first entry 5, 16-bit map",
         {.imageType = 1,
          .bits = 8,
          .mapBits = 16,
          .mapFirst = 5,
          .map = {0, 0x7C, 0xE0, 0x03, 0x1F, 0, 0xFF, 0x7F},
          .pixels = {7, 8, 5, 6}}},
        {"grey 8",
         {.imageType = 3, .bits = 8, .pixels = {0, 0x80, 0xFF, 0x10}},
         {0xFFFFFF, 0x101010, 0x000000, 0x808080}},
        {"RLE true colour, raw packets",
         {.imageType = 10,
          .pixels = {0x01, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0xFF, 0, 0xFF, 0}}},
        {"RLE run across rows",
         {.imageType = 10, .pixels = {0x83, 0, 0, 0xFF}},
         {kRed, kRed, kRed, kRed}},
        {"RLE mixed run and raw",
         {.imageType = 10,
          .descriptor = 0x20,
          .pixels = {0x81, 0, 0, 0xFF, 0x01, 0xFF, 0, 0, 0, 0xFF, 0}},
         {kRed, kRed, kBlue, kGreen}},
        {"RLE colour-mapped",
         {.imageType = 9, .bits = 8, .mapBits = 24, .map = kMap24, .pixels = {0x03, 2, 3, 0, 1}}},
        {"RLE grey",
         {.imageType = 11, .bits = 8, .pixels = {0x83, 0x40}},
         {0x404040, 0x404040, 0x404040, 0x404040}},
    };
}

TEST(TgaRead, DecodesEveryKindDepthAndOrigin) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto b = ReadTga(MakeTga(c.spec));
        // Has to end the test on failure, because the checks below read the picture through b.
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_EQ(b->Width(), 2);
        EXPECT_EQ(b->Height(), 2);
        // Grey and colour-mapped files are expected to come out as 24-bit colour too.
        EXPECT_EQ(b->Format(), gfx::PixelFormat::Bgr24);
        EXPECT_EQ(Corners(*b), c.expected);
    }
}

TEST(TgaRead, KeepsAlphaOf32BitPictures) {
    // The low four bits of descriptor 0x28 declare 8 alpha bits; 0x20 is the top-left origin.
    TgaSpec s{.bits = 32,
              .width = 2,
              .height = 1,
              .descriptor = 0x28,
              .pixels = {0x10, 0x20, 0x30, 0x00, 0x40, 0x50, 0x60, 0xC0}};
    auto b = ReadTga(MakeTga(s));
    ASSERT_TRUE(b.ok()) << b.error().message;
    ASSERT_EQ(b->Format(), gfx::PixelFormat::Bgra32);
    // Stored as blue 0x40, green 0x50, red 0x60, so the value reads in reverse order.
    EXPECT_EQ(b->Pixel(1, 0).Rgb(), 0x605040u);
    EXPECT_EQ(b->Alpha(0, 0), 0);
    EXPECT_EQ(b->Alpha(1, 0), 0xC0);
    // Without alpha bits in the descriptor the fourth byte means nothing.
    s.descriptor = 0x20;
    // The pixel bytes are unchanged, so the different format can come from the descriptor alone.
    b = ReadTga(MakeTga(s));
    ASSERT_TRUE(b.ok());
    EXPECT_EQ(b->Format(), gfx::PixelFormat::Bgr24);
}

TEST(TgaRead, RefusesBrokenTruncatedAndLyingFiles) {
    // 18 header bytes and 12 pixel bytes: a cut at 10 falls inside the header, and size - 1 loses
    // the last colour byte.
    const std::vector<std::uint8_t> valid = MakeTga({.pixels = kBottomUp24});
    // Takes the file by value, so the caller's copy stays whole. Use it with n below the size; a
    // larger n would append zeros.
    auto cut = [](std::vector<std::uint8_t> f, std::size_t n) {
        f.resize(n);
        return f;
    };
    // Each entry breaks one thing in an otherwise plausible file. The map cut keeps 5 of 12 map
    // bytes, and the id cut keeps 22 of 200. 30000 x 8000 pixels at 3 bytes would need 720 MB,
    // while the RLE variant holds a single packet of 128 pixels. The last one supplies 2 of its 4
    // pixels.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"header cut", cut(valid, 10)},
        {"pixels cut", cut(valid, valid.size() - 1)},
        {"no image data type", MakeTga({.imageType = 0, .pixels = kBottomUp24})},
        {"unknown type", MakeTga({.imageType = 4, .pixels = kBottomUp24})},
        {"Huffman type", MakeTga({.imageType = 32, .pixels = kBottomUp24})},
        {"12-bit true colour", MakeTga({.bits = 12, .pixels = kBottomUp24})},
        {"mapped without a map", MakeTga({.imageType = 1, .bits = 8, .pixels = {0, 0, 0, 0}})},
        {"8-bit map entries",
         MakeTga({.imageType = 1, .bits = 8, .mapBits = 8, .map = {1, 2}, .pixels = {0, 0, 0, 0}})},
        {"32-bit indices", MakeTga({.imageType = 1,
                                    .bits = 32,
                                    .mapBits = 24,
                                    .map = kMap24,
                                    .pixels = std::vector<std::uint8_t>(16)})},
        {"map cut",
         cut(MakeTga({.imageType = 1, .bits = 8, .mapBits = 24, .map = kMap24}), 18 + 5)},
        {"id past the end", cut(MakeTga({.id = std::vector<std::uint8_t>(200, 'x')}), 40)},
        {"zero width", MakeTga({.width = 0, .pixels = kBottomUp24})},
        {"side above the limit", MakeTga({.width = 40000, .height = 1, .pixels = kBottomUp24})},
        {"uncompressed size beyond the data",
         MakeTga({.width = 30000, .height = 8000, .pixels = kBottomUp24})},
        {"RLE size beyond the data",
         MakeTga({.imageType = 10, .width = 30000, .height = 8000, .pixels = {0xFF, 1, 2, 3}})},
        {"RLE run cut", MakeTga({.imageType = 10, .pixels = {0x83, 0, 0}})},
        {"RLE raw packet cut", MakeTga({.imageType = 10, .pixels = {0x03, 0, 0, 0xFF, 0, 0xFF}})},
        {"RLE ends early", MakeTga({.imageType = 10, .pixels = {0x81, 0, 0, 0xFF}})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Just the refusal counts; the error text is free to change.
        EXPECT_FALSE(ReadTga(bytes).ok());
    }
}

TEST(TgaRead, EveryPrefixOfAValidFileFailsCleanly) {
    for (const auto& f :
         {MakeTga({.imageType = 9,
         .bits = 8,
         .mapBits = 24,
         .map = kMap24,
         .pixels = {0x03, 2, 3, 0, 1}}),
          MakeTga({.bits = 16, .pixels = {0x1F, 0, 0xFF, 0x7F, 0, 0x7C, 0xE0, 0x03}})}) {
        // The whole file must decode first, or the failing prefixes would prove nothing.
        ASSERT_TRUE(ReadTga(f).ok());
        // Runs from the empty file to one byte short of the full one, so cuts fall in the header,
        // in the map where there is one, and in the pixels.
        for (std::size_t n = 0; n < f.size(); ++n)
            EXPECT_FALSE(ReadTga(std::span(f).first(n)).ok()) << "prefix " << n;
    }
}

} // namespace
} // namespace codecs
