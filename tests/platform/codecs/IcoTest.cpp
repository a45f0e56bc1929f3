/*
 * Builds small ICO files in memory and checks which entry ReadIco picks, how it derives alpha and
 * which damaged files it refuses. AlphaEntry and MaskedEntry supply the two kinds of bitmap entry:
 * one with an alpha byte per pixel, one with palette indices and a separate mask. The refusal
 * tests start from a valid file and change or cut it, so their byte offsets depend on the ICO
 * layout.
 */
#include "platform/codecs/Ico.h"

#include "platform/codecs/Png.h"
#include "tests/platform/codecs/TgaIcoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace codecs {
namespace {

using testing::IcoEntry;
using testing::MakeIco;
using testing::MakeIconDib;

// 2x2, 32 bits with its own alpha: top row (0x112233, a 0) (0x445566, a 255), bottom row alpha 128.
IcoEntry AlphaEntry() {
    // Pixels are stored bottom row first as blue, green, red, alpha, so the list starts with the
    // bottom left pixel and its 0x80. The mask is 8 zero bytes, two rows of 4, and hides nothing.
    return {2, 2, 32,
            MakeIconDib(2, 2, 32, {},
                        {0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0x80, 0x33, 0x22, 0x11, 0x00,
                         0x66, 0x55, 0x44, 0xFF},
                        std::vector<std::uint8_t>(8, 0))};
}

// 4x4, 4 bits: colour index = column; the AND mask clears the top-left pixel.
IcoEntry MaskedEntry() {
    std::vector<std::uint32_t> palette(16, 0);
    palette[0] = 0xFF0000;
    palette[1] = 0x00FF00;
    palette[2] = 0x0000FF;
    palette[3] = 0xFFFFFF;
    // A row of four 4-bit pixels takes 2 bytes and is padded to 4, hence 16 for four rows.
    std::vector<std::uint8_t> rows(16, 0);
    for (int y = 0; y < 4; ++y) {
        // The high half of a byte is the left pixel: 0x01, 0x23 spell the indices 0, 1, 2, 3.
        rows[4 * y] = 0x01;
        rows[4 * y + 1] = 0x23;
    }
    std::vector<std::uint8_t> mask(16, 0);
    mask[12] = 0x80; // the last stored row is the top one
    return {4, 4, 4, MakeIconDib(4, 4, 4, palette, rows, mask)};
}

TEST(IcoRead, TakesTheLargestEntryAndAppliesItsMask) {
    // The smaller entry comes first, so a reader that simply took the first one would fail on the
    // width.
    auto b = ReadIco(MakeIco({AlphaEntry(), MaskedEntry()}));
    ASSERT_TRUE(b.ok()) << b.error().message;
    ASSERT_EQ(b->Width(), 4);
    ASSERT_EQ(b->Format(), gfx::PixelFormat::Bgra32);
    EXPECT_EQ(b->Alpha(0, 0), 0);
    // Four-bit pixels have no alpha of their own; where the mask bit is clear they must come out
    // opaque.
    EXPECT_EQ(b->Alpha(1, 0), 255);
    EXPECT_EQ(b->Pixel(1, 0).Rgb(), 0x00FF00u);
    EXPECT_EQ(b->Pixel(3, 3).Rgb(), 0xFFFFFFu);
}

TEST(IcoRead, KeepsTheAlphaOf32BitEntries) {
    auto b = ReadIco(MakeIco({AlphaEntry()}));
    ASSERT_TRUE(b.ok()) << b.error().message;
    ASSERT_EQ(b->Format(), gfx::PixelFormat::Bgra32);
    // The colour beneath a fully clear pixel has to survive too.
    EXPECT_EQ(b->Pixel(0, 0).Rgb(), 0x112233u);
    EXPECT_EQ(b->Alpha(0, 0), 0);
    EXPECT_EQ(b->Alpha(1, 0), 255);
    EXPECT_EQ(b->Alpha(0, 1), 0x80);
}

TEST(IcoRead, ReadsPngEntries) {
    gfx::Bitmap big(8, 8, gfx::PixelFormat::Bgra32, gfx::Color::FromRgb(0x336699));
    // One odd alpha value at an off-centre place shows up both lost alpha and swapped coordinates
    // in the comparison.
    big.SetAlpha(2, 3, 7);
    auto png = EncodePng(big);
    ASSERT_TRUE(png.ok());
    auto b = ReadIco(MakeIco({AlphaEntry(), {8, 8, 32, *png}}));
    ASSERT_TRUE(b.ok()) << b.error().message;
    EXPECT_EQ(*b, big);
}

TEST(IcoRead, RefusesBrokenTruncatedAndLyingFiles) {
    const std::vector<std::uint8_t> valid = MakeIco({MaskedEntry()});
    // Changes one byte of a copy. The file starts with a 6-byte header and one 16-byte directory
    // entry, so the image begins at 22. Bytes 6 + 11 and 6 + 15 are the top bytes of the entry's
    // size and offset; 0x7F there points about two thousand million bytes on. Writing 20 at 22
    // replaces the bitmap header's size of 40.
    auto patched = [&](std::size_t at, std::uint8_t v) {
        auto f = valid;
        f[at] = v;
        return f;
    };
    std::vector<std::uint8_t> cut = valid;
    // Leaves the file header and half of the 16-byte directory entry.
    cut.resize(6 + 8);
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"wrong type", patched(2, 3)},
        {"no entries", MakeIco({})},
        {"directory cut", cut},
        {"entry offset past the file", patched(6 + 15, 0x7F)},
        {"entry size past the file", patched(6 + 11, 0x7F)},
        {"entry header size unknown", patched(22, 20)},
        {"entry image cut", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 22 + 40 + 10)},
        {"entry not an image", MakeIco({{4, 4, 4, std::vector<std::uint8_t>(64, 0xAB)}})},
        {"entry PNG broken",
         MakeIco({{4, 4, 32, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3}}})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadIco(bytes).ok());
    }
}

// The colour table is read from the entry itself, which ends the file here:
// reading a table the entry does not hold would run past the allocation.
TEST(IcoRead, RefusesAColourTableCutShort) {
    const std::vector<std::uint32_t> tenColours(10, 0x808080);
    std::vector<std::uint8_t> implied = MakeIconDib(4, 4, 8, tenColours, {}, {});
    std::vector<std::uint8_t> stated = implied;
    // Byte 32 of the bitmap header is the low byte of its count of colours used.
    stated[32] = 200; // 200 colours stated, 10 present
    for (const auto& [name, dib] : {std::pair{"implied 256 colours", implied},
                                    std::pair{"stated 200 colours", stated}}) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> file = MakeIco({{4, 4, 8, dib}});
        // An allocation of just the file's size: a vector may hold spare capacity, in which a read
        // past the end would go unnoticed by a memory checker.
        const auto exact = std::make_unique<std::uint8_t[]>(file.size());
        std::copy(file.begin(), file.end(), exact.get());
        auto b = ReadIco(std::span<const std::uint8_t>(exact.get(), file.size()));
        ASSERT_FALSE(b.ok());
        // The reason is checked as well, so a refusal for the missing pixels does not pass for one
        // of the colour table.
        EXPECT_NE(b.error().message.find("palette"), std::string::npos) << b.error().message;
    }
}

} // namespace
} // namespace codecs
