// Fitting while reading must give the pixels of fitting the whole decoded
// picture, for every reader and every order its rows come in.
#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/codecs/Png.h"
#include "platform/codecs/Tiff.h"
#include "platform/gfx/Resample.h"
#include "tests/platform/codecs/BmpFixture.h"
#include "fixtures/TestEncoders.h"
#include "tests/platform/codecs/TgaIcoFixture.h"

#include <gtest/gtest.h>
#include <tiffio.h>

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

// The fitting rule handed to the loader, and also used to work out the expected size. The longer
// side becomes 648 and the other is rounded: 701 x 481 gives 648 x 445, as 648 * 481 / 701 is
// 444.6. Smaller pictures keep their size, and max keeps a very thin picture at least one pixel
// wide or high.
gfx::Size FitInto648(int w, int h) {
    const int side = std::max(w, h);
    if (side <= 648) return {w, h};
    return {std::max(1, static_cast<int>(std::lround(648.0 * w / side))),
            std::max(1, static_cast<int>(std::lround(648.0 * h / side)))};
}

// The folder is shared by the tests here and stays between runs; create_directories accepts one
// that already exists.
std::filesystem::path Folder() {
    const auto dir = std::filesystem::temp_directory_path() / "fit-while-reading";
    std::filesystem::create_directories(dir);
    return dir;
}

// The name's extension matters, because the loader is given a path and refuses PNG bytes named
// .xyz. A failed write is reported, but the path is still returned and the test goes on.
std::string Write(const std::string& name, const Bytes& bytes) {
    const std::string path = (Folder() / name).string();
    EXPECT_TRUE(base::WriteFileAtomically(path, bytes).ok());
    return path;
}

// Grey (MinIsBlack or MinIsWhite) or palette TIFF of `bits` bits from the
// green channel's top bits, deflated, in strips of 7 rows.
Bytes EncodeIndexedTiff(const gfx::Bitmap& bmp, int bits, std::uint16_t photometric) {
    // TIFFOpen works on a path, so the picture takes a detour over the disk and its bytes are read
    // back at the end. Each call overwrites the same file.
    const std::string path = (Folder() / "indexed-src.tif").string();
    TIFF* t = TIFFOpen(path.c_str(), "w");
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, bmp.Width());
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, bmp.Height());
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 7);
    std::vector<std::uint16_t> map[3];
    // libtiff takes the length of the three colour maps from the bits per sample, so that tag has
    // to be set before this one. The channels follow shifted curves, which makes swapped channels
    // visible: entry 1 of the second map is (37 + 91) * 257 + 1 = 32897.
    if (photometric == PHOTOMETRIC_PALETTE) {
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < (1 << bits); ++i)
                map[c].push_back(static_cast<std::uint16_t>((i * 37 + c * 91) % 256 * 257 + c));
        TIFFSetField(t, TIFFTAG_COLORMAP, map[0].data(), map[1].data(), map[2].data());
    }
    // Rounds a row up to whole bytes: 97 pixels of 1 bit need (97 + 7) / 8 = 13.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(bmp.Width() * bits + 7) / 8);
    for (int y = 0; y < bmp.Height(); ++y) {
        // The pixels are OR-ed in below, so bits left from the row before would mix with the new
        // ones.
        std::fill(line.begin(), line.end(), 0);
        for (int x = 0; x < bmp.Width(); ++x) {
            // Byte 1 of a three-byte pixel is green, so the picture must be 24-bit. With 4 bits a
            // green of 0xB7 becomes 0xB.
            const unsigned v = bmp.Row(y)[3 * x + 1] >> (8 - bits);
            const std::size_t bit = std::size_t(x) * bits;
            // The first pixel goes to the highest bits of its byte. With 4 bits, x = 0 is shifted
            // by 4 and x = 1 by 0. A width of 1, 2, 4 or 8 bits never lets a pixel straddle two
            // bytes, which this line relies on.
            line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bits - bit % 8));
        }
        TIFFWriteScanline(t, line.data(), y, 0);
    }
    // Closing writes out the last strip and the directory, so the file must not be read back
    // before this.
    TIFFClose(t);
    return *base::ReadFile(path, 1 << 28);
}

// What libtiff's RGBA interface makes of a TIFF, as 24 bits.
gfx::Bitmap ThroughRgbaInterface(const std::string& path) {
    TIFF* t = TIFFOpen(path.c_str(), "r");
    std::uint32_t w = 0, h = 0;
    TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
    std::vector<std::uint32_t> raster(std::size_t(w) * h);
    // Asks for the top row first; the plain RGBA call would start at the bottom, and the copy
    // below would then come out upside down.
    TIFFReadRGBAImageOriented(t, w, h, raster.data(), ORIENTATION_TOPLEFT, 1);
    TIFFClose(t);
    gfx::Bitmap out(static_cast<int>(w), static_cast<int>(h));
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t p = raster[std::size_t(y) * w + x];
            out.SetPixel(static_cast<int>(x), static_cast<int>(y),
                         gfx::Color(TIFFGetR(p), TIFFGetG(p), TIFFGetB(p)));
        }
    return out;
}

// RLE8 of a picture's green channel as 256 greys: runs where pixels
// repeat, literal stretches elsewhere, a delta over a band of rows.
Bytes EncodeRle8(const gfx::Bitmap& bmp) {
    BmpSpec s;
    s.width = bmp.Width();
    s.height = bmp.Height();
    s.bpp = 8;
    s.compression = 1;
    // Each index maps to its own grey, 0x80 to 0x808080, so the green bytes can be written as
    // indices directly.
    for (std::uint32_t i = 0; i < 256; ++i)
        s.palette.push_back(i * 0x010101u);
    for (int row = 0; row < bmp.Height(); ++row) {
        const std::uint8_t* p = bmp.Row(bmp.Height() - 1 - row);
        if (row == 10) { // rows 10..14 skipped: they stay black
            // A delta of 0 to the right and 5 up in the picture. Adding 4 here and 1 in the loop
            // header steps over the same five rows, and no end-of-line mark is written, since that
            // would move the reader one row further.
            s.pixels.insert(s.pixels.end(), {0, 2, 0, 5});
            row += 4;
            continue;
        }
        // Stretches of up to 200 fit the one-byte count and alternate between runs and literals:
        // 701 pixels become run 200, literal 200, run 200, literal 101. A literal of 1 or 2 pixels
        // would read as an end or delta mark, so the width must not leave such a remainder there.
        for (int x = 0; x < bmp.Width();) {
            const int n = std::min(bmp.Width() - x, 200);
            if (x % 400 == 0) { // a run of the first pixel's grey
                s.pixels.insert(s.pixels.end(), {static_cast<std::uint8_t>(n), p[3 * x + 1]});
            } else {
                s.pixels.insert(s.pixels.end(), {0, static_cast<std::uint8_t>(n)});
                for (int i = 0; i < n; ++i)
                    s.pixels.push_back(p[3 * (x + i) + 1]);
                // Literal stretches are padded to an even number of bytes, so the last 101 pixels
                // are followed by one zero.
                if (n % 2) s.pixels.push_back(0);
            }
            x += n;
        }
        // 0, 0 ends a row, and 0, 1 after the loop ends the picture.
        s.pixels.insert(s.pixels.end(), {0, 0});
    }
    s.pixels.insert(s.pixels.end(), {0, 1});
    return MakeBmp(s);
}

// RLE true colour TGA (`bits` 24 or 32), top-left origin, repeated pixels
// in runs.
Bytes EncodeRleTga(const gfx::Bitmap& bmp, int bits, std::uint8_t descriptor) {
    // Packets of 16 pixels alternate between runs and raw stretches, starting afresh on each row.
    // The bitmap's blue, green, red order is also that of TGA, so pixel bytes are copied as they
    // are; 32 bits need a picture with alpha.
    TgaSpec s;
    s.imageType = 10;
    s.bits = static_cast<std::uint8_t>(bits);
    s.width = static_cast<std::uint16_t>(bmp.Width());
    s.height = static_cast<std::uint16_t>(bmp.Height());
    s.descriptor = descriptor;
    const int bpp = bits / 8;
    for (int y = 0; y < bmp.Height(); ++y) {
        // Bit 0x20 of the descriptor says the top row comes first. Without it the rows are written
        // from the bottom, so 0x08 gives a bottom-up file and 0x28 a top-down one, both with 8
        // alpha bits.
        const int row = descriptor & 0x20 ? y : bmp.Height() - 1 - y;
        for (int x = 0; x < bmp.Width(); x += 16) {
            const int n = std::min(16, bmp.Width() - x);
            const std::uint8_t* p = bmp.Row(row) + x * bmp.BytesPerPixel();
            if (x % 32 == 0) {
                // The top bit marks a run and the low seven bits hold the length less one: 16
                // repeated pixels give 0x8F, 16 raw ones 0x0F. At a width of 701 the last packet
                // starts at 688 and holds 13 raw pixels, header 0x0C.
                s.pixels.push_back(static_cast<std::uint8_t>(0x80 | (n - 1)));
                s.pixels.insert(s.pixels.end(), p, p + bpp);
            } else {
                s.pixels.push_back(static_cast<std::uint8_t>(n - 1));
                for (int i = 0; i < n; ++i)
                    s.pixels.insert(s.pixels.end(), p + i * bmp.BytesPerPixel(),
                                    p + i * bmp.BytesPerPixel() + bpp);
            }
        }
    }
    return MakeTga(s);
}

// Colours are kept even where alpha is 0, so a reader that lets hidden colour through gives other
// pixels. The alpha function must return 0 to 255, as the result is cast to a byte.
gfx::Bitmap WithAlpha(const gfx::Bitmap& pic, const std::function<int(int, int)>& alpha) {
    gfx::Bitmap out(pic.Width(), pic.Height(), gfx::PixelFormat::Bgra32);
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) {
            out.SetPixel(x, y, pic.Pixel(x, y));
            out.SetAlpha(x, y, static_cast<std::uint8_t>(alpha(x, y)));
        }
    return out;
}

// At most 216 colours, for GIF.
gfx::Bitmap Posterized(const gfx::Bitmap& pic) {
    // Rounds each channel down to a multiple of 51, which leaves six levels and 6 * 6 * 6 colours:
    // 200 becomes 153. The loop runs over bytes, so in four-byte pixels every fourth one, the
    // alpha, is left alone.
    gfx::Bitmap out = pic;
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Stride(); ++x)
            if (pic.Format() == gfx::PixelFormat::Bgr24 || x % 4 != 3)
                out.Row(y)[x] = static_cast<std::uint8_t>(out.Row(y)[x] / 51 * 51);
    return out;
}

TEST(FitWhileReading, GivesThePixelsOfFittingTheWholePicture) {
    // Larger than 648, so the fit really has to shrink it, and by a ratio that is no whole number.
    const gfx::Bitmap photo = PhotoLikePicture(701, 481);
    // Blocks of 50 x 40 pixels, a third of them fully clear, the others running through the alpha
    // values.
    const gfx::Bitmap holes = WithAlpha(photo, [](int x, int y) { return (x / 50 + y / 40) % 3 == 0 ? 0 : (x * 3 + y) % 256; });
    const gfx::Bitmap clear = WithAlpha(photo, [](int, int) { return 0; });
    // Clear at the top, opaque below: the rows before the first opaque one
    // count as they are until then, and white after.
    const gfx::Bitmap clearTop = WithAlpha(photo, [](int, int y) { return y < 100 ? 0 : 255; });
    // The file name labels the case and, through its extension, tells the loader what to read.
    struct Case {
        const char* file;
        Bytes bytes;
    };
    const Case cases[] = {
        {"photo.png", *EncodePng(photo)},
        {"holes.png", *EncodePng(holes)},
        {"cleartop.png", *EncodePng(clearTop)},
        {"cleartop.tga", EncodeRleTga(clearTop, 32, 0x08)}, // bottom-up: clear rows last
        {"interlaced.png", EncodePng16(holes, true)},
        {"photo.jpg", EncodeJpeg(PhotoLikePicture(1300, 900), 90, Chroma::Half420)},
        {"photo.gif", EncodeGif(Posterized(photo), false)},
        {"holes.gif", EncodeGif(Posterized(holes), true)},
        {"photo.tif", EncodeTiff(photo, TiffCoding::Lzw)},
        {"holes.tif", EncodeTiff(holes, TiffCoding::Deflate)},
        {"planar.tif", EncodeTiff(holes, TiffCoding::None, true, TiffAlpha::Premultiplied)},
        {"grey.tif", EncodeIndexedTiff(photo, 4, PHOTOMETRIC_MINISWHITE)},
        // Turned pictures are fitted upright.
        {"turned6.tif", EncodeTiff(photo, TiffCoding::Lzw, false, TiffAlpha::Straight, 6)},
        {"mirrored2.tif", EncodeTiff(photo, TiffCoding::None, false, TiffAlpha::Straight, 2)},
        {"turned7.tif", EncodeTiff(holes, TiffCoding::None, true, TiffAlpha::Straight, 7)},
        {"palette.tif", EncodeIndexedTiff(photo, 8, PHOTOMETRIC_PALETTE)},
        {"photo.bmp", WriteBmp24(photo)},
        {"rle8.bmp", EncodeRle8(photo)},
        {"bottom.tga", EncodeRleTga(photo, 24, 0)},
        {"holes.tga", EncodeRleTga(holes, 32, 0x28)},
        {"clear.tga", EncodeRleTga(clear, 32, 0x28)}, // alpha all 0: no alpha at all
        {"photo.webp", EncodeWebp(PhotoLikePicture(1300, 700), false)},
        {"holes.webp", EncodeWebp(holes, true)},
        {"small.heic", EncodeHeic(TestPicture(700, 300))},
        {"small.jp2", EncodeJpeg2000(PhotoLikePicture(700, 420), 4, true)},
        {"small.png", *EncodePng(TestPicture(300, 200, true))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = Write(c.file, c.bytes);
        // The reference route: load with the size hint alone, then shrink the result in a separate
        // step.
        auto whole = LoadPictureOnWhite(path, 648);
        ASSERT_TRUE(whole.ok()) << whole.error().message;
        // Computed from the full size, because the loaded bitmap may already have been scaled down
        // by its decoder. A 1300 x 900 JPEG must end at 648 x 449 on both routes.
        const gfx::Size fit = FitInto648(whole->fullSize.width, whole->fullSize.height);
        const gfx::Bitmap want = gfx::Halftone(whole->bitmap, fit.width, fit.height);
        // The route under test gets the rule itself and must return the bitmap already fitted,
        // while still reporting the full size of the file.
        auto fitted = LoadPictureOnWhite(path, {648, FitInto648});
        ASSERT_TRUE(fitted.ok()) << fitted.error().message;
        EXPECT_EQ(fitted->fullSize.width, whole->fullSize.width);
        EXPECT_EQ(fitted->fullSize.height, whole->fullSize.height);
        // Exact equality, without tolerance even for lossy formats: both routes decode the same
        // bytes, so coding loss cancels out.
        EXPECT_TRUE(fitted->bitmap == want);
    }
}

TEST(FitWhileReading, FailsWhereTheWholeDecodeFails) {
    const Bytes png = *EncodePng(TestPicture(900, 700));
    // Half the file leaves the header in place, so the reader starts normally and runs out of data
    // on the way. Rows already fitted must not be passed off as a picture.
    const Bytes cut(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    EXPECT_FALSE(LoadPictureOnWhite(Write("cut.png", cut), {648, FitInto648}).ok());
    EXPECT_FALSE(LoadPictureOnWhite(Write("none.png", {}), {648, FitInto648}).ok());
    EXPECT_FALSE(LoadPictureOnWhite(Write("p.xyz", png), {648, FitInto648}).ok());
    // A rule with no room refuses instead of making an empty picture.
    EXPECT_FALSE(
        LoadPictureOnWhite(Write("p.png", png), {648, [](int, int) { return gfx::Size{0, 5}; }})
            .ok());
}

TEST(TiffScanlines, GreyAndPaletteReadAsLibtiffsRgbaInterfaceShowsThem) {
    // 97 pixels do not fill whole bytes at 1, 2 or 4 bits, and 61 rows leave a last strip of 5
    // after eight strips of 7, so partial bytes and a short strip are both read.
    const gfx::Bitmap pic = PhotoLikePicture(97, 61);
    for (int bits : {1, 2, 4, 8})
        for (std::uint16_t photometric :
             {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_MINISWHITE, PHOTOMETRIC_PALETTE}) {
            SCOPED_TRACE(::testing::Message() << bits << " bits, photometric " << photometric);
            const std::string path =
                Write("indexed.tif", EncodeIndexedTiff(pic, bits, photometric));
            // Both sides decode the same file, so whatever the encoder did to the picture does not
            // matter here; the two decoders just have to agree to the last bit.
            auto read = ReadTiff(*base::ReadFile(path, 1 << 28));
            ASSERT_TRUE(read.ok()) << read.error().message;
            EXPECT_TRUE(*read == ThroughRgbaInterface(path));
        }
}

} // namespace
} // namespace codecs
