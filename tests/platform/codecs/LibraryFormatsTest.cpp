/*
 * Checks the readers for PNG, WebP, HEIF, JPEG, GIF, TIFF, JPEG 2000, WMF and EMF on files that
 * are mostly encoded or built on the spot. Lossless codings must give back the source bitmap
 * exactly, while lossy ones are held to a largest or mean channel difference. Further tests cover
 * decoding at a reduced size, where the reader must still report the full one, and files that have
 * to be refused for their cost.
 */
#include "platform/base/FileIo.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Gif.h"
#include "platform/codecs/Heif.h"
#include "platform/codecs/HeifSizes.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/Jpeg2000.h"
#include "platform/codecs/Metafile.h"
#include "platform/codecs/Png.h"
#include "platform/codecs/Tiff.h"
#include "platform/codecs/Webp.h"
#include "platform/gfx/Resample.h"
#include "tests/platform/codecs/MetafileFixture.h"
#include "fixtures/TestEncoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace codecs {
namespace {

using namespace codecs::testing;

// The largest difference in a single channel, so one bad pixel decides the result. Alpha is not
// looked at, and b must be at least as large as a, whose size sets the loops.
int MaxChannelDiff(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const gfx::Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            worst = std::max(
                {worst, std::abs(p.R() - q.R()), std::abs(p.G() - q.G()), std::abs(p.B() - q.B())});
        }
    return worst;
}

// The average over the colour channels, for lossy codings where single pixels may stray but the
// picture as a whole must not. It has the same demands on the sizes as MaxChannelDiff, and a must
// not be empty because its area is the divisor.
double MeanChannelDiff(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const gfx::Color p = a.Pixel(x, y), q = b.Pixel(x, y);
            sum += std::abs(p.R() - q.R()) + std::abs(p.G() - q.G()) + std::abs(p.B() - q.B());
        }
    return sum / (3.0 * a.Width() * a.Height());
}

// Few colours, so it fits a GIF palette unchanged.
gfx::Bitmap Posterised(int w, int h, bool alpha) {
    gfx::Bitmap b = TestPicture(w, h, alpha);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const gfx::Color c = b.Pixel(x, y);
            // Keeping the top two bits leaves four levels a channel, at most 64 colours: 0xB7
            // becomes 0x80.
            b.SetPixel(x, y, gfx::Color(c.R() & 0xC0, c.G() & 0xC0, c.B() & 0xC0));
            // GIF pixels are either clear or opaque, so alpha is pushed to one of the two ends.
            if (alpha) b.SetAlpha(x, y, b.Alpha(x, y) < 128 ? 0 : 255);
        }
    return b;
}

TEST(PngRead, RoundTripsColourAndAlpha) {
    for (bool alpha : {false, true}) {
        const gfx::Bitmap pic = TestPicture(37, 21, alpha);
        auto png = EncodePng(pic);
        ASSERT_TRUE(png.ok());
        auto back = ReadPng(*png);
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(*back, pic);
    }
}

// Other writers' 16-bit files carry no colour chunk: they are sRGB, and
// every row of an interlaced one is its own.
TEST(PngRead, SixteenBitFilesAreSrgbInEveryLayout) {
    for (bool alpha : {false, true})
        for (bool interlace : {false, true}) {
            SCOPED_TRACE(std::string(alpha ? "RGBA" : "RGB") + (interlace ? " Adam7" : ""));
            // Neither side is a multiple of 8, so the interlaced passes end in partial blocks.
            const gfx::Bitmap pic = TestPicture(19, 13, alpha);
            auto back = ReadPng(EncodePng16(pic, interlace));
            ASSERT_TRUE(back.ok()) << back.error().message;
            EXPECT_EQ(*back, pic);
        }
}

TEST(WebpRead, LosslessRoundTripsAndLossyStaysClose) {
    for (bool alpha : {false, true}) {
        SCOPED_TRACE(alpha ? "alpha" : "opaque");
        // The encoder may change the colour of pixels nobody sees.
        const gfx::Bitmap pic = TestPicture(37, 21, alpha);
        auto exact = ReadWebp(EncodeWebp(pic, true));
        ASSERT_TRUE(exact.ok()) << exact.error().message;
        ASSERT_EQ(exact->Format(), pic.Format());
        EXPECT_EQ(FlattenOnto(*exact, gfx::Color::White()), FlattenOnto(pic, gfx::Color::White()));
        // The lossy half uses an opaque picture with photo-like grain and compares the mean, as
        // single pixels may differ widely.
        const gfx::Bitmap photo = PhotoLikePicture(64, 48);
        auto lossy = ReadWebp(EncodeWebp(photo, false, 95));
        ASSERT_TRUE(lossy.ok()) << lossy.error().message;
        EXPECT_LE(MeanChannelDiff(*lossy, photo), 6.0); // the grain suffers most
    }
}

TEST(WebpRead, ScalesWhileDecodingAndTellsTheFullSize) {
    // The result covers the fit but keeps the shorter side at 275 or more. 2400 x 1200 into 300
    // needs just 300 x 150, yet gives 550 x 275; into 1000 the shorter side is 500 and the fit
    // decides. Pictures are not enlarged, so 200 x 100 stays, and 0 asks for the full size.
    EXPECT_EQ(WebpDecodeSize(2400, 1200, 300), (gfx::Size{550, 275}));
    EXPECT_EQ(WebpDecodeSize(1200, 2400, 1000), (gfx::Size{500, 1000}));
    EXPECT_EQ(WebpDecodeSize(200, 100, 50), (gfx::Size{200, 100}));
    EXPECT_EQ(WebpDecodeSize(2400, 1200, 0), (gfx::Size{2400, 1200}));
    const gfx::Bitmap pic = PhotoLikePicture(1200, 600);
    auto scaled = ReadWebpScaled(EncodeWebp(pic, false, 90), 300);
    ASSERT_TRUE(scaled.ok()) << scaled.error().message;
    EXPECT_EQ(scaled->fullSize, (gfx::Size{1200, 600}));
    ASSERT_EQ(scaled->bitmap.Width(), 550);
    ASSERT_EQ(scaled->bitmap.Height(), 275);
    // The two bitmaps differ in size, 550 x 275 against 1200 x 600, so both are brought to 300 x
    // 150 before their pixels can be compared.
    EXPECT_LE(MeanChannelDiff(gfx::Halftone(scaled->bitmap, 300, 150), gfx::Halftone(pic, 300, 150)),
              3.0);
}

TEST(HeifRead, DecodesHeicCloseToTheOriginal) {
    const gfx::Bitmap pic = PhotoLikePicture(64, 48);
    gfx::Bitmap withAlpha(64, 48, gfx::PixelFormat::Bgra32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            withAlpha.SetPixel(x, y, pic.Pixel(x, y));
            // The left half is clear and the right half opaque, over the same colours as the
            // opaque picture, so both sources can be compared with pic.
            withAlpha.SetAlpha(x, y, x < 32 ? 0 : 255);
        }
    // The cast gives both list elements the same pointer type; without it the type of the braced
    // list cannot be deduced.
    for (const gfx::Bitmap* source : {&pic, static_cast<const gfx::Bitmap*>(&withAlpha)}) {
        SCOPED_TRACE(source == &pic ? "opaque" : "alpha");
        auto back = ReadHeif(EncodeHeic(*source, 95));
        ASSERT_TRUE(back.ok()) << back.error().message;
        ASSERT_EQ(back->Width(), 64);
        ASSERT_EQ(back->Height(), 48);
        ASSERT_EQ(back->Format(), source->Format());
        EXPECT_LE(MeanChannelDiff(*back, pic), 4.0);
        if (source == &withAlpha) {
            // The alpha picture is coded with loss as well, so limits near 0 and 255 are used, at
            // columns well away from the edge at 32.
            EXPECT_LT(back->Alpha(10, 10), 16);
            EXPECT_GT(back->Alpha(50, 10), 240);
        }
    }
}

// The sizes the decoder works at: the parameter sets of the picture and of
// its alpha picture, and the canvas of an overlay (the fuzz-found file
// whose alpha picture's canvas is 24681 x 27759, refused unread).
TEST(HeifRead, WorkSizesAreThoseTheDecoderAllocatesFor) {
    gfx::Bitmap withAlpha(64, 48, gfx::PixelFormat::Bgra32);
    const auto sizes = HeifWorkSizes(EncodeHeic(withAlpha, 90));
    ASSERT_FALSE(sizes.empty());
    for (const gfx::Size s : sizes) {
        // Coded in whole blocks of up to 64 pixels, cropped when shown.
        EXPECT_TRUE(s.width >= 64 && s.width < 128 && s.height >= 48 && s.height < 112)
            << s.width << " x " << s.height;
    }

    // This file is read from the source tree through SUITE_SOURCE_DIR, so the test does not depend
    // on the directory it is run from.
    auto bomb = base::ReadFile(std::string(SUITE_SOURCE_DIR) +
                               "/tests/platform/codecs/data/overlay-canvas.heic");
    ASSERT_TRUE(bomb.ok());
    const auto claimed = HeifWorkSizes(*bomb);
    // The huge canvas must be among the sizes reported, since a size missing from the list could
    // not be held against a limit before decoding.
    EXPECT_NE(std::ranges::find(claimed, gfx::Size{24681, 27759}), claimed.end());
    auto refused = ReadHeif(*bomb);
    ASSERT_FALSE(refused.ok());
    // Matching the message tells a refusal for size from an ordinary decoding error, which would
    // also make ok() false.
    EXPECT_NE(refused.error().message.find("too large"), std::string::npos);
    // Cut anywhere, the walk stays inside the file.
    for (std::size_t n = 0; n < bomb->size(); n += 7)
        (void)HeifWorkSizes(std::span(*bomb).first(n));
}

TEST(JpegRead, DecodesColourAndGreyCloseToTheOriginal) {
    const gfx::Bitmap pic = TestPicture(64, 48);
    // Full colour resolution keeps chroma from bleeding across the picture's hard edges, which
    // would swamp the per-pixel limit.
    auto back = ReadJpeg(EncodeJpeg(pic, 98, Chroma::Full444));
    ASSERT_TRUE(back.ok()) << back.error().message;
    ASSERT_EQ(back->Width(), 64);
    ASSERT_EQ(back->Height(), 48);
    EXPECT_LE(MaxChannelDiff(*back, pic), 40); // hard edges ring a little

    auto grey = ReadJpeg(EncodeJpeg(pic, 95, Chroma::Full444, true));
    ASSERT_TRUE(grey.ok());
    // A grey file must come back with three equal channels; its level is not compared.
    const gfx::Color c = grey->Pixel(30, 30);
    EXPECT_EQ(c.R(), c.G());
    EXPECT_EQ(c.G(), c.B());
}

TEST(JpegRead, ScaleDivisorIsTheSmallestScaleCoveringTheFit) {
    struct Case {
        int w, h, keep, divisor;
    };
    // Two conditions limit the divisor: the scaled picture must cover the fit, and its shorter
    // side must not drop below 275. For 1300 x 1300 into 648, half is 650 and will do, but half of
    // 1294 is 647 and will not. An eighth of 1600 x 1200 would cover 200 x 150, yet 150 is under
    // 275, so 4 is right. In the same way 600 x 6000 may be halved to 300 wide, but 300 x 6000 may
    // not.
    const Case cases[] = {
        {6000, 4000, 648, 8}, {4000, 6000, 648, 8}, {6000, 4000, 800, 4}, {1300, 1300, 648, 2},
        {1294, 1294, 648, 1}, {1000, 1000, 648, 1}, {600, 400, 648, 1},   {6000, 4000, 0, 1},
        {1600, 1200, 200, 4}, {5000, 10, 648, 1},   {6000, 1000, 648, 2}, {300, 6000, 400, 1},
        {600, 6000, 400, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegScaleDivisor(c.w, c.h, c.keep), c.divisor)
            << c.w << "x" << c.h << " into " << c.keep;
}

TEST(JpegRead, ScaledDecodeGivesTheScaledSizeAndTellsTheFullOne) {
    auto jpeg = EncodeJpeg(TestPicture(1600, 1200), 90, Chroma::Half420);
    auto quarter = ReadJpegScaled(jpeg, 200);
    ASSERT_TRUE(quarter.ok());
    EXPECT_EQ(quarter->bitmap.Width(), 400); // an eighth would be under 275 high
    EXPECT_EQ(quarter->bitmap.Height(), 300);
    EXPECT_EQ(quarter->fullSize, (gfx::Size{1600, 1200}));
    // A quarter would be 400 wide, short of 700, so the decoder has to stop at half.
    auto half = ReadJpegScaled(jpeg, 700);
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(half->bitmap.Width(), 800);
    // A size of 0 means no scaling, as in ScaleDivisorIsTheSmallestScaleCoveringTheFit.
    auto full = ReadJpegScaled(jpeg, 0);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full->bitmap.Width(), 1600);
}

TEST(JpegRead, ScaledFitLooksLikeTheFullFit) {
    // What the builders do with either route: fit 1600 x 1200 into 200 pixels.
    const auto jpeg = EncodeJpeg(PhotoLikePicture(1600, 1200), 90, Chroma::Half420);
    auto full = ReadJpegScaled(jpeg, 0);
    auto scaled = ReadJpegScaled(jpeg, 200);
    ASSERT_TRUE(full.ok() && scaled.ok());
    // Makes sure the second route really was scaled; otherwise the test would compare the full
    // decode with itself.
    ASSERT_LT(scaled->bitmap.Width(), 1600);
    const gfx::Bitmap a = gfx::Halftone(full->bitmap, 200, 150),
                      b = gfx::Halftone(scaled->bitmap, 200, 150);
    double sum = 0;
    // Walks the raw bytes of a row, 200 pixels of three channels, which makes 600. The mean may
    // not reach one level, while single channels may be up to 32 apart.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 600; ++x)
            sum += std::abs(a.Row(y)[x] - b.Row(y)[x]);
    EXPECT_LE(MaxChannelDiff(a, b), 32); // only along hard edges
    EXPECT_LT(sum / (200 * 150 * 3), 1.0);
}

TEST(GifRead, RoundTripsTheFirstFrameWithTransparency) {
    for (bool interlace : {false, true}) {
        SCOPED_TRACE(interlace ? "interlaced" : "progressive");
        const gfx::Bitmap pic = Posterised(23, 17, false);
        auto back = ReadGif(EncodeGif(pic, interlace));
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(*back, pic);
    }
    const gfx::Bitmap pic = Posterised(23, 17, true);
    auto back = ReadGif(EncodeGif(pic));
    ASSERT_TRUE(back.ok()) << back.error().message;
    ASSERT_EQ(back->Format(), gfx::PixelFormat::Bgra32);
    // Column 0 is clear and column 22 opaque. The colour is compared at an opaque pixel, because a
    // clear GIF pixel is just the transparent index and need not keep its colour.
    EXPECT_EQ(back->Alpha(0, 0), 0);
    EXPECT_EQ(back->Alpha(22, 0), 255);
    EXPECT_EQ(back->Pixel(22, 5), pic.Pixel(22, 5));
}

TEST(TiffRead, RoundTripsEveryCodingAndAlpha) {
    const gfx::Bitmap pic = TestPicture(40, 35);
    // None of these codings loses anything, so the pictures must match exactly. The same holds for
    // the alpha picture below.
    for (TiffCoding coding : {TiffCoding::None, TiffCoding::Lzw, TiffCoding::Deflate}) {
        auto back = ReadTiff(EncodeTiff(pic, coding));
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(*back, pic);
    }
    const gfx::Bitmap withAlpha = TestPicture(40, 35, true);
    auto back = ReadTiff(EncodeTiff(withAlpha));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, withAlpha);
}

TEST(TiffRead, PlanarPicturesTakeTheGeneralRoute) {
    const gfx::Bitmap pic = TestPicture(40, 35);
    auto back = ReadTiff(EncodeTiff(pic, TiffCoding::Lzw, true));
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, pic);

    const gfx::Bitmap withAlpha = TestPicture(40, 35, true);
    auto alpha = ReadTiff(EncodeTiff(withAlpha, TiffCoding::None, true));
    ASSERT_TRUE(alpha.ok()) << alpha.error().message;
    ASSERT_EQ(alpha->Format(), gfx::PixelFormat::Bgra32);
    for (int x : {0, 20, 39}) {
        EXPECT_EQ(alpha->Alpha(x, 3), withAlpha.Alpha(x, 3));
        // Premultiplying rounds colours away unless alpha is 255, so the exact comparison is
        // limited to opaque pixels.
        if (withAlpha.Alpha(x, 3) == 255) {
            EXPECT_EQ(alpha->Pixel(x, 3), withAlpha.Pixel(x, 3));
        }
    }
    // Half transparent colours survive libtiff's premultiplication closely.
    EXPECT_LE(MaxChannelDiff(alpha->Copy({14, 0, 26, 35}), withAlpha.Copy({14, 0, 26, 35})), 2);
}

TEST(TiffRead, PremultipliedColoursComeBackStraightOnBothRoutes) {
    const gfx::Bitmap pic = TestPicture(40, 35, true);
    for (bool planar : {false, true}) {
        SCOPED_TRACE(planar ? "planar" : "contiguous");
        auto back = ReadTiff(EncodeTiff(pic, TiffCoding::None, planar, TiffAlpha::Premultiplied));
        ASSERT_TRUE(back.ok()) << back.error().message;
        ASSERT_EQ(back->Format(), gfx::PixelFormat::Bgra32);
        for (int y = 0; y < pic.Height(); ++y)
            for (int x = 0; x < pic.Width(); ++x) {
                const int a = pic.Alpha(x, y);
                // Alpha is stored as it is, not multiplied, so it must match exactly even where
                // the colour is too faint to compare.
                ASSERT_EQ(back->Alpha(x, y), a) << x << "," << y;
                if (a < 128) continue; // little colour is left to divide back
                const gfx::Color p = back->Pixel(x, y), q = pic.Pixel(x, y);
                // Rounding at alpha 128 costs up to half a step, which dividing by 128 / 255
                // doubles. A channel of 101 is stored as 51 and comes back as 102. Opaque pixels
                // are not changed by the multiplication and get no tolerance.
                EXPECT_LE(std::max({std::abs(p.R() - q.R()), std::abs(p.G() - q.G()),
                                    std::abs(p.B() - q.B())}),
                          a == 255 ? 0 : 2)
                    << x << "," << y;
            }
    }
}

TEST(Jpeg2000Read, ComponentCountsGiveTheirFormats) {
    const gfx::Bitmap pic = TestPicture(20, 16, true);
    for (bool container : {true, false}) {
        SCOPED_TRACE(container ? "JP2 container" : "codestream");
        auto rgb = ReadJpeg2000(EncodeJpeg2000(pic, 3, container));
        ASSERT_TRUE(rgb.ok()) << rgb.error().message;
        // With three components the source's alpha is not written, so the result must equal the
        // picture without it.
        EXPECT_EQ(*rgb, pic.ToBgr24());

        auto rgba = ReadJpeg2000(EncodeJpeg2000(pic, 4, container));
        ASSERT_TRUE(rgba.ok()) << rgba.error().message;
        EXPECT_EQ(*rgba, pic);

        auto grey = ReadJpeg2000(EncodeJpeg2000(pic, 1, container));
        ASSERT_TRUE(grey.ok()) << grey.error().message;
        ASSERT_EQ(grey->Format(), gfx::PixelFormat::Bgr24);
        // One component carries the green channel, which the reader must spread over all three.
        const std::uint8_t g = pic.Pixel(7, 9).G();
        EXPECT_EQ(grey->Pixel(7, 9), gfx::Color(g, g, g));
    }
}

TEST(MetafileRead, DrawsWmfAndEmfAtTheirStatedSize) {
    for (bool emf : {false, true}) {
        SCOPED_TRACE(emf ? "EMF" : "WMF");
        // Metafile colours hold red in the lowest byte, so 0x0000FF is red and reads as 0xFF0000
        // from the bitmap.
        auto b = emf ? ReadEmf(MakeEmf(0x0000FF)) : ReadWmf(MakeWmf(0x0000FF));
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_EQ(b->Width(), 96);
        EXPECT_EQ(b->Height(), 48);
        EXPECT_EQ(b->Pixel(10, 24).Rgb(), 0xFF0000u); // the filled left half
        EXPECT_EQ(b->Pixel(80, 24).Rgb(), 0xFFFFFFu); // nothing drawn there
    }
}

TEST(MetafileRead, EmfRecordsWithCountsAndOffsetsInsideThemDraw) {
    // The checks on record fields must not turn away sound records: the added triangle and picture
    // have to show up beside the rectangle.
    auto b = ReadEmf(MakeEmf(0x0000FF, {EmfTriangle(), EmfPicture()}));
    ASSERT_TRUE(b.ok()) << b.error().message;
    EXPECT_EQ(b->Pixel(10, 24).Rgb(), 0xFF0000u);
    EXPECT_EQ(b->Pixel(70, 20).Rgb(), 0xFF0000u); // the triangle, with the same brush
    EXPECT_EQ(b->Pixel(65, 5).Rgb(), 0x000000u);  // the picture
}

TEST(MetafileRead, PensWiderThanThePictureAreCut) {
    // A pen of 30000 units would blacken the whole picture; cut to a
    // sixteenth of the frame it leaves the fill visible. The renderer reads
    // the width unsigned, so 0xFFFF (-1 as a signed word) is the widest pen.
    // A record of function 0 that is not the three-word end record does not
    // end the drawing, so it must not end the cutting either.
    const struct {
        std::uint16_t width;
        bool strayZeroRecord;
    } cases[] = {{30000, false}, {0xFFFF, false}, {0xFFFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << (c.strayZeroRecord ? " after a stray 0" : ""));
        auto b = ReadWmf(MakeWmf(0x0000FF, c.width, c.strayZeroRecord));
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_EQ(b->Width(), 96);
        // Column 24 lies in the middle of the filled half and column 47 at its right edge, so
        // together they show that the pen was narrowed but not dropped.
        EXPECT_EQ(b->Pixel(24, 24).Rgb(), 0xFF0000u);
        EXPECT_EQ(b->Pixel(47, 24).Rgb(), 0x000000u); // the outline
    }
}

TEST(MetafileRead, OutlinesFarOutsideThinThePensOrRefuseTheFile) {
    // The renderer draws outlines pixel by pixel however far outside the
    // picture they run, at a cost growing with the square of the pen.
    // Thinned, the pen still outlines the visible rectangle.
    const auto plain = ReadWmf(MakeWmf(0x0000FF, 60));
    ASSERT_TRUE(plain.ok()) << plain.error().message;
    const auto thinned = ReadWmf(MakeWmf(0x0000FF, 60, false, 300));
    ASSERT_TRUE(thinned.ok()) << thinned.error().message;
    EXPECT_EQ(thinned->Pixel(24, 24).Rgb(), 0xFF0000u);
    EXPECT_EQ(thinned->Pixel(47, 24).Rgb(), 0x000000u); // still outlined
    EXPECT_EQ(plain->Pixel(45, 24).Rgb(), 0x000000u);
    EXPECT_EQ(thinned->Pixel(45, 24).Rgb(), 0xFF0000u); // by a thinner pen

    // The pen width is 0 here, so there is nothing left to gain by thinning, and the amount of
    // outline alone must lead to the refusal.
    const auto endless = ReadWmf(MakeWmf(0x0000FF, 0, false, 2000));
    ASSERT_FALSE(endless.ok());
    EXPECT_EQ(endless.error().message, "wmf: too costly to draw");
}

TEST(MetafileRead, DrawsWmfWithoutPlaceableHeader) {
    const auto placeable = MakeWmf(0x0000FF);
    // The placeable header takes the first 22 bytes and is where the picture's size is stated.
    // Without it the test asks just for some positive width.
    const std::vector<std::uint8_t> bare(placeable.begin() + 22, placeable.end());
    auto b = ReadWmf(bare);
    ASSERT_TRUE(b.ok()) << b.error().message;
    EXPECT_GT(b->Width(), 0);
    // The height is not known beforehand, so the sample is taken at half of it, near the left edge
    // where the fill must be.
    EXPECT_EQ(b->Pixel(1, b->Height() / 2).Rgb(), 0xFF0000u);
}

} // namespace
} // namespace codecs
