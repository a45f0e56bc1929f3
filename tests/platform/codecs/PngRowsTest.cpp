// 8-bit RGB and RGBA PNGs with a full-window zlib stream, the kind large
// photographs come as: their rows are unfiltered by the reader itself, so
// every filter, every way of cutting the data into chunks and every kind of
// damage is held here against the pixels that were stored.
#include "platform/base/FileIo.h"
#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/Png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace codecs {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends at the end, most significant byte first.
void PutBe32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> s));
}

// Appends a whole chunk: length, type, data, CRC. `type` must have four characters, and `data` may
// be null when n is 0.
void Chunk(Bytes& png, const char* type, const std::uint8_t* data, std::size_t n) {
    PutBe32(png, static_cast<std::uint32_t>(n));
    // Taken after the length is written, because the CRC covers type and data only.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data, data + n);
    PutBe32(png, static_cast<std::uint32_t>(crc32(0, png.data() + start, png.size() - start)));
}

// Noise, so that every predictor of every filter is taken.
gfx::Bitmap Noise(int w, int h, bool alpha) {
    gfx::Bitmap b(w, h, alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    // A fixed seed, so every run gets the same bytes and a failure can be repeated.
    std::mt19937 rng(7);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < b.Stride(); ++i)
            b.Row(y)[i] = static_cast<std::uint8_t>(rng() % 256);
    return b;
}

// The predictor of PNG filter 4: whichever of left, above and upper left is nearest to a + b - c,
// with ties going to a, then b. For a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so it is
// c.
int Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The rows as stored: RGB(A), row y filtered with filterOf(y); `extraRows`
// more rows of zeros after the picture.
Bytes FilteredRows(const gfx::Bitmap& pic, const std::function<int(int)>& filterOf,
                   int extraRows = 0) {
    const int bpp = pic.BytesPerPixel();
    const std::size_t n = std::size_t(pic.Width()) * bpp;
    // The row above the first counts as zeros, which `prior` starts out as.
    Bytes rows, prior(n, 0), cur(n);
    for (int y = 0; y < pic.Height(); ++y) {
        for (std::size_t i = 0; i < n; i += bpp) {
            const std::uint8_t* p = pic.Row(y) + i;
            // The bitmap holds blue first, PNG red first.
            cur[i] = p[2];
            cur[i + 1] = p[1];
            cur[i + 2] = p[0];
            if (bpp == 4) cur[i + 3] = p[3];
        }
        const int f = filterOf(y);
        rows.push_back(static_cast<std::uint8_t>(f));
        for (std::size_t i = 0; i < n; ++i) {
            // Neighbours come from the unfiltered bytes in `cur` and `prior`, not from what was
            // pushed to `rows`. Left of the first pixel they count as 0.
            const int a = i >= std::size_t(bpp) ? cur[i - bpp] : 0, b = prior[i],
                      c = i >= std::size_t(bpp) ? prior[i - bpp] : 0;
            // The sum for filter 3 is formed in int, so 200 and 101 give 150 without overflow. An
            // f outside 1 to 4 predicts 0, which is filter 0.
            const int pred = f == 1   ? a
                             : f == 2 ? b
                             : f == 3 ? (a + b) / 2
                             : f == 4 ? Paeth(a, b, c)
                                      : 0;
            // The difference wraps modulo 256: 5 less a prediction of 10 is stored as 251.
            rows.push_back(static_cast<std::uint8_t>(cur[i] - pred));
        }
        prior = cur;
    }
    // A row is its filter byte and n data bytes, so zeros make valid rows with filter 0.
    rows.resize(rows.size() + std::size_t(extraRows) * (n + 1), 0);
    return rows;
}

Bytes Zlib(const Bytes& raw) {
    // compress2 takes the room in n and leaves the real size there, to which the buffer is then
    // cut.
    uLongf n = compressBound(raw.size());
    Bytes z(n);
    EXPECT_EQ(compress2(z.data(), &n, raw.data(), raw.size(), 6), Z_OK);
    z.resize(n);
    EXPECT_EQ(z[0], 0x78); // the full window
    return z;
}

struct Layout {
    // Must be above 0, or the loop in Png never moves on.
    std::size_t piece = 1000; // IDAT chunk size
    bool gamma = false;       // an sRGB gAMA, as ImageMagick writes
    bool emptyChunk = false;  // a zero-length IDAT among the others
    // Compared with the chunk's index before that chunk is written, so 2 puts the text between the
    // second and third IDAT; -1 matches none.
    int textAfterChunk = -1;  // a tEXt chunk after this many IDATs
};

Bytes Png(const gfx::Bitmap& pic, const Bytes& zdata, const Layout& l = {}) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    PutBe32(ihdr, static_cast<std::uint32_t>(pic.Width()));
    PutBe32(ihdr, static_cast<std::uint32_t>(pic.Height()));
    // Bit depth 8, colour type 6 for RGBA or 2 for RGB, then compression, filter and interlace
    // method, all 0.
    ihdr.insert(ihdr.end(),
                {8, static_cast<std::uint8_t>(pic.BytesPerPixel() == 4 ? 6 : 2), 0, 0, 0});
    Chunk(png, "IHDR", ihdr.data(), ihdr.size());
    if (l.gamma) {
        Bytes g;
        // gAMA stores the exponent times 100000, here 1/2.2.
        PutBe32(g, 45455);
        Chunk(png, "gAMA", g.data(), g.size());
    }
    static constexpr std::uint8_t kText[] = {'a', 0, 'b'};
    for (std::size_t at = 0, i = 0; at < zdata.size(); at += l.piece, ++i) {
        if (static_cast<int>(i) == l.textAfterChunk) Chunk(png, "tEXt", kText, sizeof kText);
        Chunk(png, "IDAT", zdata.data() + at, std::min(l.piece, zdata.size() - at));
        if (l.emptyChunk && i == 0) Chunk(png, "IDAT", nullptr, 0);
    }
    Chunk(png, "IEND", nullptr, 0);
    return png;
}

// Offset of the n-th IDAT chunk's length field (n < 0: from the end).
std::size_t IdatAt(const Bytes& png, int n) {
    // Walks chunk by chunk by the length fields instead of searching for the letters, which might
    // also occur inside compressed data.
    std::vector<std::size_t> at;
    for (std::size_t p = 8; p + 8 <= png.size();) {
        const std::uint32_t len =
            std::uint32_t(png[p]) << 24 | png[p + 1] << 16 | png[p + 2] << 8 | png[p + 3];
        if (std::equal(png.begin() + p + 4, png.begin() + p + 8, "IDAT")) at.push_back(p);
        // Length, type and CRC take 12 bytes besides the data.
        p += 12 + len;
    }
    // n = -1 gives the last IDAT. An index that doesn't exist throws instead of yielding a wrong
    // offset.
    return at.at(n < 0 ? at.size() + n : std::size_t(n));
}

class PngRows : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("png-rows-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The picture read from memory and from a file, which must agree.
    base::Result<gfx::Bitmap> Read(const Bytes& png) {
        // Both readers run on every input, including the damaged ones, so a file that only one of
        // them accepts fails the test. Each call overwrites the same p.png.
        auto fromMemory = ReadPng(png);
        const std::string path = (dir_ / "p.png").string();
        EXPECT_TRUE(base::WriteFileAtomically(path, png).ok());
        BitmapSink sink;
        auto fromFile = DecodePngFile(path, sink);
        EXPECT_EQ(fromMemory.ok(), fromFile.ok());
        if (fromMemory.ok() && fromFile.ok()) {
            EXPECT_EQ(*fromMemory, sink.Picture());
        }
        return fromMemory;
    }
    std::filesystem::path dir_;
};

TEST_F(PngRows, EveryFilterAndChunkingGivesTheStoredPixels) {
    for (bool alpha : {false, true}) {
        // Wide enough that a row spans several inflate buffers' worth of chunks.
        const gfx::Bitmap pic = Noise(301, 40, alpha);
        for (const Layout& l :
             {Layout{}, Layout{.piece = 1}, Layout{.piece = 1 << 20, .gamma = true},
              Layout{.piece = 333, .emptyChunk = true}}) {
            SCOPED_TRACE(testing::Message()
                         << (alpha ? "RGBA" : "RGB") << " chunks of " << l.piece);
            // y % 5 goes through filters 0 to 4 in turn, so over 40 rows each filter is used eight
            // times. With a piece of 1, even the two-byte zlib header is split over two chunks.
            const Bytes z = Zlib(FilteredRows(pic, [](int y) { return y % 5; }));
            auto back = Read(Png(pic, z, l));
            ASSERT_TRUE(back.ok()) << back.error().message;
            EXPECT_EQ(*back, pic);
        }
    }
}

TEST_F(PngRows, DataAfterTheRowsIsPassedOver) {
    const gfx::Bitmap pic = Noise(64, 30, false);
    // Three more rows of 64 * 3 + 1 zeros in the same zlib stream, so it runs 579 bytes past what
    // the picture needs.
    auto back = Read(Png(pic, Zlib(FilteredRows(
                                  pic, [](int y) { return y % 5; }, 3))));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, pic);
}

TEST_F(PngRows, DamagedOrShortDataFails) {
    const gfx::Bitmap pic = Noise(64, 30, true);
    const auto rows = FilteredRows(pic, [](int y) { return y % 5; });
    const Bytes z = Zlib(rows);
    const Bytes good = Png(pic, z);
    auto flip = [&](std::size_t at) {
        Bytes b = good;
        b[at] ^= 0x10;
        return b;
    };
    // Png computes the chunk CRCs over the altered stream, so only the Adler-32 at its end is
    // wrong.
    Bytes badAdler = z;
    badAdler.back() ^= 1;
    Bytes badFilter = rows;
    // Row 7's filter byte, at 257 * 7 = 1799; PNG knows the filters 0 to 4. The altered rows are
    // compressed anew, so all the checksums agree.
    badFilter[std::size_t(64 * 4 + 1) * 7] = 5;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"CRC of the first IDAT", flip(IdatAt(good, 0) + 12)},
        {"CRC of the last IDAT", flip(good.size() - 12 - 1)},
        {"data of a middle IDAT", flip(IdatAt(good, 1) + 50)},
        {"Adler-32", Png(pic, badAdler)},
        {"a row short",
         Png(pic, Zlib(Bytes(rows.begin(), rows.end() - static_cast<long>(64 * 4 + 1))))},
        {"unknown filter", Png(pic, Zlib(badFilter))},
        {"other chunk among the IDATs", Png(pic, z, {.textAfterChunk = 2})},
        {"cut in the last IDAT",
         Bytes(good.begin(), good.begin() + static_cast<long>(IdatAt(good, -1) + 20))},
        {"cut before the last CRC", Bytes(good.begin(), good.end() - 12 - 2)},
    };
    // The undamaged file must read, or the failures below would prove nothing.
    ASSERT_TRUE(Read(good).ok());
    for (const auto& [name, png] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Read(png).ok());
    }
}

} // namespace
} // namespace codecs
