// Files whose headers claim far more picture than they hold, each small
// enough to make here: opening them for a fit must cost memory in the order
// of the fitted picture, not of the claim.
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/PictureRegistry.h"
#include "tests/platform/codecs/BmpFixture.h"
#include "tests/platform/codecs/TgaIcoFixture.h"
#include "tests/support/PeakMemory.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace codecs {
namespace {

using namespace codecs::testing;
using Bytes = std::vector<std::uint8_t>;

// The bombs stay in the test's own temporary folder, which the test runner
// removes (or keeps, for looking at them).

// What a fit may cost above the process it runs in: the fitted picture's
// sums and a few rows, far below any of the claims here (each over 100 MB
// when decoded whole).
constexpr std::int64_t kFitBudget = 64 << 20;

gfx::Size FitInto648(int w, int h) {
    const int side = std::max(w, h);
    if (side <= 648) return {w, h};
    return {std::max(1, static_cast<int>(std::lround(648.0 * w / side))),
            std::max(1, static_cast<int>(std::lround(648.0 * h / side)))};
}

// zlib data of `rows` rows produced by `row(y, buffer)`, packed as tightly
// as zlib goes.
Bytes Deflate(std::size_t rowBytes, std::size_t rows,
              const std::function<void(std::size_t, Bytes&)>& row) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 15, 9, Z_RLE);
    Bytes out, line(rowBytes), chunk(1 << 16);
    for (std::size_t y = 0; y <= rows; ++y) {
        const bool last = y == rows;
        if (!last) row(y, line);
        z.next_in = line.data();
        z.avail_in = last ? 0 : static_cast<uInt>(line.size());
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

void PngChunk(Bytes& png, const char* type, const Bytes& data) {
    base::ByteWriter w;
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int s = 24; s >= 0; s -= 8)
        png.push_back(static_cast<std::uint8_t>(n >> s));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32(0, png.data() + start, static_cast<uInt>(png.size() - start));
    for (int s = 24; s >= 0; s -= 8)
        png.push_back(static_cast<std::uint8_t>(crc >> s));
}

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> s));
}

// A PNG of `depth`-bit pixels of `colourType`, rows from `row` (filter
// byte included), with `padding` bytes of text before the pixels.
Bytes MakePng(std::uint32_t w, std::uint32_t h, int depth, int colourType, std::size_t rowBytes,
              const std::function<void(std::size_t, Bytes&)>& row, std::size_t padding) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    Be32(ihdr, w);
    Be32(ihdr, h);
    ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(depth),
                             static_cast<std::uint8_t>(colourType), 0, 0, 0});
    PngChunk(png, "IHDR", ihdr);
    if (padding) {
        Bytes text = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
        text.resize(padding, 'x');
        PngChunk(png, "tEXt", text);
    }
    PngChunk(png, "IDAT", Deflate(rowBytes, h, row));
    PngChunk(png, "IEND", {});
    return png;
}

// Little-endian TIFF with one strip of deflate data that ends long before
// the rows it claims; `padding` zero bytes follow the data inside the strip.
Bytes MakeTiffBomb(std::uint32_t w, std::uint32_t h, std::uint16_t bits,
                   std::uint16_t photometric, std::size_t padding) {
    const Bytes strip0 = Deflate(4096, 1, [](std::size_t, Bytes& b) { std::fill(b.begin(), b.end(), 0); });
    Bytes strip = strip0;
    strip.resize(strip0.size() + padding, 0);
    const bool palette = photometric == 3;
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count, value;
    };
    std::vector<Entry> entries = {
        {256, 4, 1, w}, {257, 4, 1, h}, {258, 3, 1, bits}, {259, 3, 1, 8},
        {262, 3, 1, photometric}, {273, 4, 1, 0 /* strip offset */}, {277, 3, 1, 1},
        {278, 4, 1, h}, {279, 4, 1, static_cast<std::uint32_t>(strip.size())},
    };
    if (palette) entries.push_back({320, 3, 3u << bits, 0 /* colour map offset */});
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.tag < b.tag; });
    const std::uint32_t ifd = 8;
    const std::uint32_t ifdBytes = 2 + 12 * static_cast<std::uint32_t>(entries.size()) + 4;
    const std::uint32_t mapAt = ifd + ifdBytes;
    const std::uint32_t mapBytes = palette ? 2 * (3u << bits) : 0;
    const std::uint32_t stripAt = mapAt + mapBytes;
    base::ByteWriter t;
    t.U8('I');
    t.U8('I');
    t.U16(42);
    t.U32(ifd);
    t.U16(static_cast<std::uint16_t>(entries.size()));
    for (Entry e : entries) {
        if (e.tag == 273) e.value = stripAt;
        if (e.tag == 320) e.value = mapAt;
        t.U16(e.tag);
        t.U16(e.type);
        t.U32(e.count);
        if (e.type == 3 && e.count == 1) {
            t.U16(static_cast<std::uint16_t>(e.value));
            t.U16(0);
        } else {
            t.U32(e.value);
        }
    }
    t.U32(0);
    for (std::uint32_t i = 0; i < mapBytes / 2; ++i)
        t.U16(static_cast<std::uint16_t>(i * 257));
    Bytes out = t.Take();
    out.insert(out.end(), strip.begin(), strip.end());
    return out;
}

// A GIF whose logical screen is `side` square around a 1 x 1 frame, with
// a comment long enough to pass the size-for-bytes check.
Bytes MakeGifScreenBomb(std::uint16_t side, std::size_t comment) {
    base::ByteWriter g;
    for (char c : std::string("GIF89a"))
        g.U8(static_cast<std::uint8_t>(c));
    g.U16(side);
    g.U16(side);
    g.U8(0x80); // global colour table of 2 entries
    g.U8(0);
    g.U8(0);
    for (std::uint8_t c : {0, 0, 0, 255, 255, 255})
        g.U8(c);
    g.U8(0x21);
    g.U8(0xFE);
    for (std::size_t left = comment; left > 0;) {
        const std::size_t n = std::min<std::size_t>(left, 255);
        g.U8(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i)
            g.U8('x');
        left -= n;
    }
    g.U8(0);
    g.U8(0x2C);
    g.U16(0);
    g.U16(0);
    g.U16(1);
    g.U16(1);
    g.U8(0);
    // LZW, minimum code size 2: clear, index 1, end.
    g.U8(2);
    g.U8(2);
    g.U8(0x4C);
    g.U8(0x01);
    g.U8(0);
    g.U8(0x3B);
    return g.Take();
}

struct Bomb {
    const char* name;
    const char* file;
    std::function<Bytes()> make;
};

class BoundedCost : public ::testing::TestWithParam<Bomb> {};

TEST_P(BoundedCost, FittingCostsTheFitNotTheClaim) {
    const Bomb& bomb = GetParam();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bounded-cost-" + std::string(bomb.name));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / bomb.file).string();
    ASSERT_TRUE(base::WriteFileAtomically(path, bomb.make()).ok());
    const auto cost = test_support::MeasurePeakMemory(
        [&] {
            // Read or refused: either is right, as long as it is cheap.
            auto pic = LoadPictureOnWhite(path, {648, FitInto648});
            return pic.ok() && pic->bitmap.Width() <= 648 && pic->bitmap.Height() <= 648;
        },
        std::int64_t{1} << 30);
    ASSERT_TRUE(cost.ok) << "the fit died (out of memory?)";
    EXPECT_LT(cost.growthBytes, kFitBudget) << cost.growthBytes / (1 << 20) << " MB";
}

Bytes PngBits1() {
    // 8000 x 8000 black-and-white: 192 MB as a whole 24-bit picture.
    const std::uint32_t side = 8000;
    const std::size_t rowBytes = 1 + (side + 7) / 8;
    return MakePng(side, side, 1, 0, rowBytes,
                   [](std::size_t, Bytes& b) { std::fill(b.begin(), b.end(), 0); }, 1 << 16);
}

Bytes PngRgba() {
    // 5000 x 5000 with alpha, the first row opaque: 100 MB whole, 75 MB
    // more on white.
    const std::uint32_t side = 5000;
    return MakePng(side, side, 8, 6, 1 + 4 * std::size_t{side},
                   [](std::size_t y, Bytes& b) {
                       std::fill(b.begin(), b.end(), y == 0 ? 255 : 0);
                       b[0] = 0;
                   },
                   0);
}

Bytes BmpRle8() {
    // 16384 x 16384 (805 MB whole) from a few runs and an end marker,
    // padded to the 1 MB the run check asks for.
    BmpSpec s;
    s.width = 16384;
    s.height = 16384;
    s.bpp = 8;
    s.compression = 1;
    s.palette = {0x000000, 0xFFFFFF};
    s.colorsUsed = 2;
    s.pixels = {255, 1, 255, 1, 0, 0, 0, 1};
    s.pixels.resize(1 << 20, 0);
    return MakeBmp(s);
}

Bytes TgaRle() {
    // 6000 x 6000 grey from runs of 125 pixels: 108 MB whole.
    TgaSpec s;
    s.imageType = 11;
    s.bits = 8;
    s.width = 6000;
    s.height = 6000;
    const std::size_t packets = std::size_t{6000} * 6000 / 125;
    s.pixels.reserve(packets * 2);
    for (std::size_t i = 0; i < packets; ++i)
        s.pixels.insert(s.pixels.end(), {0x80 | 124, static_cast<std::uint8_t>(i)});
    return MakeTga(s);
}

Bytes J2kPadded() {
    // A code-stream of an 8192 x 8192 grey picture in one tile whose packets
    // are all empty (a flat picture; 268 MB of samples while decoding, 201 MB
    // as a picture), with zeros after it so that the file is as long as
    // such a picture may be.
    Bytes j;
    auto u8 = [&](std::uint32_t v) { j.push_back(static_cast<std::uint8_t>(v)); };
    auto u16 = [&](std::uint32_t v) { u8(v >> 8), u8(v); };
    auto u32 = [&](std::uint32_t v) { u16(v >> 16), u16(v); };
    u16(0xFF4F);                            // SOC
    u16(0xFF51), u16(41), u16(0);           // SIZ
    u32(8192), u32(8192), u32(0), u32(0);   // picture
    u32(8192), u32(8192), u32(0), u32(0);   // one tile
    u16(1), u8(7), u8(1), u8(1);            // one 8-bit component
    u16(0xFF52), u16(12), u8(0), u8(0);     // COD: layer-resolution order
    u16(1), u8(0), u8(5), u8(4), u8(4), u8(0), u8(1); // 5 levels, 64 x 64 blocks, 5-3
    u16(0xFF5C), u16(19), u8(0x40);         // QCD: no quantisation
    for (int band = 0; band < 16; ++band)
        u8(0x48);
    u16(0xFF90), u16(10), u16(0), u32(20), u8(0), u8(1); // SOT
    u16(0xFF93);                                          // SOD
    for (int packet = 0; packet < 6; ++packet)
        u8(0);
    u16(0xFFD9); // EOC
    j.resize(140 << 10, 0);
    return j;
}

Bytes HeifOverlayCanvas() {
    // Found by fuzzing: a 16 x 12 HEIC whose alpha picture is an overlay on
    // a canvas of 24681 x 27759, which the decoder allocated (2 GB).
    auto b = base::ReadFile(std::string(SUITE_SOURCE_DIR) +
                            "/tests/platform/codecs/data/overlay-canvas.heic");
    return b ? *b : Bytes{};
}

INSTANTIATE_TEST_SUITE_P(
    Claims, BoundedCost,
    ::testing::Values(
        Bomb{"GifScreen16384", "screen.gif", [] { return MakeGifScreenBomb(16384, 100 << 10); }},
        Bomb{"Png1Bit8000", "bits.png", PngBits1}, Bomb{"PngRgba5000", "rgba.png", PngRgba},
        Bomb{"TiffGrey16384", "grey.tif", [] { return MakeTiffBomb(16384, 16384, 8, 1, 4096); }},
        Bomb{"TiffBilevel32768", "fax.tif", [] { return MakeTiffBomb(32768, 8192, 1, 0, 4096); }},
        Bomb{"TiffPalette16384", "palette.tif",
             [] { return MakeTiffBomb(16384, 16384, 8, 3, 4096); }},
        Bomb{"BmpRle8_16384", "rle.bmp", BmpRle8}, Bomb{"TgaRle6000", "rle.tga", TgaRle},
        Bomb{"J2kPadded8192", "padded.j2k", J2kPadded},
        Bomb{"HeifOverlayCanvas", "overlay.heic", HeifOverlayCanvas}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace codecs
