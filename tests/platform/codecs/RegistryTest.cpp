/*
 * Checks how a picture's file extension leads to a reader, and what the readers accept and refuse.
 * Fixtures builds valid files in memory together with broken variants, and two tests run over that
 * one list: one expects each valid file to decode, the other expects each variant and each
 * truncation to fail. Before them come the extension table and the filter string of the open
 * dialog. The tests at the end write files to a temporary directory and load them by path, for
 * scaling, white backgrounds, previews and damaged JPEGs.
 */
#include "platform/codecs/PictureRegistry.h"

#include "platform/base/FileIo.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "platform/codecs/Png.h"
#include "tests/platform/codecs/BmpFixture.h"
#include "tests/platform/codecs/MetafileFixture.h"
#include "fixtures/TestEncoders.h"
#include "tests/platform/codecs/TgaIcoFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace codecs {
namespace {

using namespace codecs::testing;

// Looks up every expected extension and also compares the number of entries, so an extra extension
// in the table is noticed as well as a missing one.
TEST(PictureRegistry, HasOneEntryPerExtensionWithItsDescription) {
    struct Want {
        const char* ext;
        PictureReader reader;
        const char* description; // nullptr: the platform's own
    };
    const Want wants[] = {
        {"bmp", PictureReader::Bmp, nullptr},
        {"ico", PictureReader::Ico, nullptr},
        {"wmf", PictureReader::Wmf, nullptr},
        {"emf", PictureReader::Emf, nullptr},
        {"tif", PictureReader::Tiff, nullptr},
        {"tiff", PictureReader::Tiff, nullptr},
        {"jpeg", PictureReader::Jpeg, "JPEG-Grafikdatei"},
        {"jpg", PictureReader::Jpeg, "JPEG-Grafikdatei"},
        {"png", PictureReader::Png, "Portable Network Graphics"},
        {"gif", PictureReader::Gif, "GIF-Bild"},
        {"tga", PictureReader::Tga, "TGA-Format"},
        {"jp2", PictureReader::Jpeg2000, "JPEG 2000 Image"},
        {"j2k", PictureReader::Jpeg2000, "JPEG 2000 Image"},
        {"jpc", PictureReader::Jpeg2000, "JPEG 2000 Image"},
        {"webp", PictureReader::Webp, "WebP-Bild"},
        {"heic", PictureReader::Heif, "HEIC-Bild"},
        {"heif", PictureReader::Heif, "HEIF-Bild"},
        {"avif", PictureReader::Heif, "AVIF-Bild"},
    };
    EXPECT_EQ(PictureFormats().size(), std::size(wants));
    for (const Want& w : wants) {
        SCOPED_TRACE(w.ext);
        const std::string ext(w.ext);
        // Bare, with a dot, and as a path whose directory also has a dot: only what follows the
        // last dot of the file name may count.
        const std::string names[] = {ext, std::string(".").append(ext),
                                     std::string("/a.b/Bild.").append(ext)};
        // A copy, because the name is put into capitals in place; the lookup has to ignore case.
        for (std::string name : names) {
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const PictureFormat* f = FindPictureFormat(name);
            ASSERT_NE(f, nullptr) << name;
            EXPECT_EQ(f->reader, w.reader);
            // No text is compared where the description is the platform's own.
            if (w.description) {
                EXPECT_EQ(f->description, w.description);
            }
        }
    }
    // "png." has nothing after its dot, in "/dir.png/file" the dot belongs to the directory, and
    // "jpe" is only the beginning of a known extension.
    for (const char* none : {"", "txt", "bild.stpx", "png.", "/dir.png/file", "jpe"})
        EXPECT_EQ(FindPictureFormat(none), nullptr) << none;
}

TEST(OpenPictureFilter, IsTheDialogsFilterAndMatchesNames) {
    EXPECT_EQ(
        kOpenPictureFilter,
        "Alle unterstützten "
        "Dateien|*.gif;*.png;*.bmp;*.tga;*.tif;*.tiff;*.emf;*.wmf;*.jpg;*.jpeg;*.jp2;*.j2k;*.jpc"
        ";*.webp;*.heic;*.heif;*.avif"
        "|GIF|*.gif|PNG|*.png|BMP|*.bmp|TGA|*.tga|WMF / EMF|*.emf;*.wmf|TIF / TIFF|*.tif;*tiff"
        "|JPG /JPEG|*.jpg;*.jpeg|JPeg2000|*.jp2;*.j2k;*.jpc"
        "|WebP|*.webp|HEIC / HEIF|*.heic;*.heif|AVIF|*.avif");
    // Descriptions and patterns alternate between the bars, and semicolons part the patterns of
    // one entry.
    const auto entries = ParseFilter(kOpenPictureFilter);
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0].description, "Alle unterstützten Dateien");
    // One fewer than the 18 extensions of the registry: ico can be read but isn't in the filter.
    EXPECT_EQ(entries[0].patterns.size(), 17u);
    EXPECT_EQ(entries[6].description, "TIF / TIFF");
    // The second pattern has no dot, so "bildtiff" matches this entry too, as the cases below
    // expect.
    EXPECT_EQ(entries[6].patterns, (std::vector<std::string>{"*.tif", "*tiff"}));
    EXPECT_EQ(entries[7].description, "JPG /JPEG");

    struct Case {
        // Index into `entries`: 0 is the one for all supported files, 6 is TIF / TIFF, 11 is AVIF.
        std::size_t entry;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {6, "bild.tiff", true}, {6, "bildtiff", true},       {6, "/x/y.TIFF", true},
        {6, "bild.tif", true},  {6, "bild.tiff.bak", false}, {1, "a.GIF", true},
        {1, "a.gifx", false},   {1, "gif", false},           {0, "Foto.JPeG", true},
        {0, "foto.jpc", true},  {0, "foto.stpx", false},     {8, "a.j2k", true},
        {5, "x.emf", true},     {5, "x.wmf", true},          {5, "x.bmp", false},
        {0, "Handy.HEIC", true}, {0, "a.webp", true},        {0, "a.avif", true},
        {9, "a.WebP", true},    {10, "a.heif", true},        {10, "a.avif", false},
        {11, "a.avif", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesFilter(entries[c.entry], c.name), c.matches)
            << entries[c.entry].description << " / " << c.name;
    // The question mark stands for exactly one character, here b, and the star for the rest; "ac"
    // leaves nothing for the question mark.
    EXPECT_TRUE(MatchesPattern("a?c*", "abcdef"));
    EXPECT_FALSE(MatchesPattern("a?c", "ac"));
}

// A valid file of each format, made by the test, the picture it holds,
// and the ways it can be broken beyond the generic truncations.
struct Fixture {
    // Handed to DecodePicture as it stands. Some are in capitals, so the lookup's handling of case
    // is used here too.
    const char* ext;
    std::vector<std::uint8_t> bytes;
    // Name and bytes of each broken variant, none of which may decode. May be empty, and then only
    // the generic damage applies.
    std::vector<std::pair<const char*, std::vector<std::uint8_t>>> lies;
};

// Overwrites four bytes in place and keeps the size. Nothing checks the range, so at + 4 must lie
// within f.
void PutBe32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        f[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void PutBe16(std::vector<std::uint8_t>& f, std::size_t at, std::uint16_t v) {
    f[at] = static_cast<std::uint8_t>(v >> 8);
    f[at + 1] = static_cast<std::uint8_t>(v);
}
void PutLe16(std::vector<std::uint8_t>& f, std::size_t at, std::uint16_t v) {
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// Offset of the first match at or after `from`. Throws when there is none, so a patch can't land
// at a wrong place unnoticed.
std::size_t Find(const std::vector<std::uint8_t>& f, std::initializer_list<std::uint8_t> what,
                 std::size_t from = 0) {
    auto it = std::search(f.begin() + static_cast<long>(from), f.end(), what.begin(), what.end());
    if (it == f.end()) throw std::runtime_error("marker not found");
    return static_cast<std::size_t>(it - f.begin());
}
// Takes the file by value and patches that copy, so one valid file serves for many variants.
template <typename F> std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> f, F patch) {
    patch(f);
    return f;
}

std::vector<Fixture> Fixtures() {
    // 24x16, the size that the patches below replace in the headers.
    const gfx::Bitmap pic = TestPicture(24, 16);
    std::vector<Fixture> v;

    const auto png = *EncodePng(pic);
    v.push_back({"PNG",
                 png,
                 {
                     {"size beyond the data", Patched(png,
                                                      [](auto& f) {
                                                          // Width at 16 and height at 20 are the first fields
                                                          // of the IHDR data.
                                                          PutBe32(f, 16, 20000);
                                                          PutBe32(f, 20, 13000);
                                                          // The CRC at 29 covers the 17 bytes of type and data
                                                          // from 12 on. It is renewed after the size is
                                                          // patched, so the file is refused for its size and
                                                          // not for a bad checksum.
                                                          PutBe32(f, 29,
                                                                  static_cast<std::uint32_t>(
                                                                      crc32(0, f.data() + 12, 17)));
                                                      })},
                     {"side above the limit", Patched(png,
                                                      [](auto& f) {
                                                          // Only the width changes here, to 40000, and again
                                                          // the CRC is made to fit.
                                                          PutBe32(f, 16, 40000);
                                                          PutBe32(f, 29,
                                                                  static_cast<std::uint32_t>(
                                                                      crc32(0, f.data() + 12, 17)));
                                                      })},
                     {"bad checksum", Patched(png, [](auto& f) { f[30] ^= 0xFF; })},
                 }});

    const auto jpg = EncodeJpeg(pic, 90, Chroma::Half420);
    v.push_back(
        {"jpg",
         jpg,
         {
             {"size beyond the data", Patched(jpg,
                                              [](auto& f) {
                                                  // The frame header: marker, 2 bytes of length, 1 of
                                                  // precision, then height at 5 and width at 7.
                                                  const std::size_t sof = Find(f, {0xFF, 0xC0});
                                                  PutBe16(f, sof + 5, 8000);
                                                  PutBe16(f, sof + 7, 30000);
                                              })},
             {"zero width", Patched(jpg,
                                    [](auto& f) {
                                        // The same width field set to 0, with the height left as
                                        // it was.
                                        PutBe16(f, Find(f, {0xFF, 0xC0}) + 7, 0);
                                    })},
         }});

    // Two colours only, so the GIF's colour table can be as small as two entries.
    gfx::Bitmap few(24, 16, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0x204080));
    few.SetPixel(3, 3, gfx::Color::White());
    const auto gif = EncodeGif(few);
    v.push_back({"gif",
                 gif,
                 {
                     {"size beyond the data",
                      Patched(gif,
                              [](auto& f) {
                                  // The size stands twice, in the screen descriptor at 6 and in
                                  // the image descriptor. Both are changed so that they agree with
                                  // each other.
                                  PutLe16(f, 6, 30000);
                                  PutLe16(f, 8, 8000);
                                  // The image descriptor starts with 0x2C and its left and top,
                                  // both 0. The search begins at 13, behind the signature and the
                                  // screen descriptor.
                                  const std::size_t desc = Find(f, {0x2C, 0, 0, 0, 0}, 13);
                                  PutLe16(f, desc + 5, 30000);
                                  PutLe16(f, desc + 7, 8000);
                              })},
                     {"no image, only the trailer", Patched(gif,
                                                            [](auto& f) {
                                                                // Keeps the 13 header bytes and a table of two
                                                                // colours with 3 bytes each, then adds the trailer
                                                                // byte.
                                                                f.resize(13 + 3 * 2);
                                                                f.push_back(0x3B);
                                                            })},
                 }});

    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. In a little-endian
    // file byte 7 is the highest, so 0x7F there points almost 2 GB into the file.
    const auto tif = EncodeTiff(pic);
    v.push_back({"TIF",
                 tif,
                 {
                     {"directory past the end", Patched(tif, [](auto& f) { f[7] = 0x7F; })},
                 }});
    // Same picture, another coding and the longer extension; it gets the generic damage only.
    v.push_back({"tiff", EncodeTiff(pic, TiffCoding::Deflate), {}});

    const auto jp2 = EncodeJpeg2000(pic, 3, true);
    v.push_back(
        {"jp2",
         jp2,
         {
             {"size beyond the data", Patched(jp2,
                                              [](auto& f) {
                                                  // The codestream's SIZ segment: marker, length and
                                                  // capabilities take 2 bytes each, so the width is at
                                                  // 6 and the height at 10, both of 4 bytes. The
                                                  // search also finds it inside the jp2 container.
                                                  const std::size_t siz = Find(f, {0xFF, 0x51});
                                                  PutBe32(f, siz + 6, 30000);
                                                  PutBe32(f, siz + 10, 8000);
                                              })},
         }});
    // Without the container, so the file is a bare codestream.
    v.push_back({"J2K", EncodeJpeg2000(pic, 4, false), {}});

    const auto webp = EncodeWebp(pic, true);
    v.push_back({"webp",
                 webp,
                 {
                     // The lossless header packs 14 bits of width - 1 and of height - 1.
                     {"size beyond the data", Patched(webp,
                                                      [](auto& f) {
                                                          // Sets all 28 bits from byte 21 on, which reads as
                                                          // 16384x16384. The last four come by OR, so the
                                                          // upper half of byte 24, with the alpha flag and the
                                                          // version, stays as it was.
                                                          PutLe16(f, 21, 0xFFFF);
                                                          f[23] = 0xFF;
                                                          f[24] |= 0x0F;
                                                      })},
                     {"chunk of another kind", Patched(webp, [](auto& f) { f[15] = 'X'; })},
                 }});
    const auto heic = EncodeHeic(pic);
    v.push_back({"HEIC",
                 heic,
                 {
                     // The coded size; a crop box makes the picture smaller.
                     {"size above the limit", Patched(heic,
                                                      [](auto& f) { // every item's
                                                          const std::string box = "ispe";
                                                          // An HEIC file can hold several of these boxes, so
                                                          // the search goes on until the end; the increment
                                                          // steps off the box just patched.
                                                          for (auto it = f.begin();
                                                               (it = std::search(it, f.end(),
                                                                                 box.begin(),
                                                                                 box.end())) !=
                                                               f.end();
                                                               ++it) {
                                                              const auto at =
                                                                  static_cast<std::size_t>(
                                                                      it - f.begin());
                                                              // The match is at the box's type: 4 bytes of type
                                                              // and 4 of version and flags come before the width,
                                                              // and the height follows it. The overwrite keeps the
                                                              // size of f, so `it` stays valid.
                                                              PutBe32(f, at + 8, 30000);
                                                              PutBe32(f, at + 12, 20000);
                                                          }
                                                      })},
                 }});
    v.push_back({"avif", heic, {}}); // the same reader: the extension picks it, not the brand

    // Byte 20 is the third byte of the little-endian width at 18, so 24 becomes 0x7F0018, more
    // than 8 million pixels.
    const auto bmp = WriteBmp24(pic);
    v.push_back({"Bmp",
                 bmp,
                 {
                     {"size beyond the data", Patched(bmp, [](auto& f) { f[18 + 2] = 0x7F; })},
                 }});

    // Three bytes for each of 24 * 16 pixels. The first counts up and wraps to 0 after 255.
    std::vector<std::uint8_t> tgaPixels;
    for (int i = 0; i < 24 * 16; ++i)
        tgaPixels.insert(tgaPixels.end(), {static_cast<std::uint8_t>(i), 2, 3});
    const auto tga = MakeTga({.width = 24, .height = 16, .pixels = tgaPixels});
    v.push_back({"TGA",
                 tga,
                 {
                     {"size beyond the data", Patched(tga,
                                                      [](auto& f) {
                                                          // Width at 12 and height at 14 of the TGA header,
                                                          // low byte first.
                                                          PutLe16(f, 12, 30000);
                                                          PutLe16(f, 14, 8000);
                                                      })},
                 }});

    // Four pixels of 4 bytes each. The mask below takes 8 bytes, because each of its two rows is
    // padded to 4.
    std::vector<std::uint8_t> iconRows(2 * 2 * 4, 0x40);
    const auto ico =
        MakeIco({{2, 2, 32, MakeIconDib(2, 2, 32, {}, iconRows, std::vector<std::uint8_t>(8, 0))}});
    // The directory with its one entry takes 6 + 16 = 22 bytes, and the bitmap header behind it
    // has its width at 4.
    v.push_back(
        {"ico",
         ico,
         {
             {"image size beyond the data", Patched(ico, [](auto& f) { f[22 + 4 + 2] = 0x7F; })},
         }});

    // A 22-byte placeable header and the 18-byte WMF header come first, so records start at 40. A
    // record begins with its size in 16-bit words, of which byte 2 is patched; the largest record
    // size is at 12 of the WMF header, where byte 3 is its highest. The end record is 6 bytes
    // long, which is what the second variant cuts off.
    const auto wmf = MakeWmf(0x00FF00);
    v.push_back({"WMF",
                 wmf,
                 {
                     {"record past the end", Patched(wmf, [](auto& f) { f[22 + 18 + 2] = 0x7F; })},
                     {"no end record", std::vector<std::uint8_t>(wmf.begin(), wmf.end() - 6)},
                     {"largest record beyond the file",
                      Patched(wmf, [](auto& f) { f[22 + 12 + 3] = 0xD2; })},
                     // The renderer plays on past a function-0 record longer
                     // than the end record, so the records after it count.
                     {"record past the end after a stray function 0",
                      Patched(MakeWmf(0x00FF00, 0, true), [](auto& f) { f[40 + 10 + 2] = 0x7F; })},
                     {"record above the largest after a stray function 0",
                      Patched(MakeWmf(0x00FF00, 0, true), [](auto& f) { f[40 + 10] = 9; })},
                 }});
    // The header record is 88 bytes long and the next record starts there, with its size at 92.
    // Within the header, its own size is at 4, the frame's right edge at 32, the description's
    // length at 60 and its offset at 64.
    const auto emf = MakeEmf(0x00FF00);
    v.push_back(
        {"emf",
         emf,
         {
             {"record past the end", Patched(emf, [](auto& f) { f[88 + 6] = 0x7F; })},
             {"header record too short", Patched(emf, [](auto& f) { f[4] = 40; })},
             {"empty frame", Patched(emf, [](auto& f) { f[32] = f[33] = 0; })},
             {"description offset without a count", Patched(emf, [](auto& f) { f[65] = 1; })},
             {"description past its record", Patched(emf,
                                                     [](auto& f) {
                                                         // 40 characters of 2 bytes each, starting at 88
                                                         // where the header record ends, so the whole text
                                                         // lies outside it.
                                                         f[60] = 40;
                                                         f[64] = 88;
                                                     })},
             {"more points than the record holds", MakeEmf(0x00FF00, {EmfTriangle(1000)})},
             {"letters past their record", MakeEmf(0x00FF00, {EmfLetters(0x1000)})},
             {"picture larger than its bits", MakeEmf(0x00FF00, {EmfPicture(1000, 1000)})},
         }});
    // Order doesn't matter to the tests, as every entry carries its own extension.
    return v;
}

// The control for the damage test below: the files it breaks must be readable when whole.
TEST(PictureRegistry, DecodesEveryFormatByItsExtension) {
    for (const Fixture& fx : Fixtures()) {
        SCOPED_TRACE(fx.ext);
        auto b = DecodePicture(fx.bytes, fx.ext);
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_GT(b->Width(), 1);
    }
}

// A PNG under another known extension goes to that extension's reader and fails there, and an
// unknown extension has no reader at all.
TEST(PictureRegistry, FollowsTheExtensionNotTheContent) {
    const auto png = *EncodePng(TestPicture(4, 4));
    EXPECT_FALSE(DecodePicture(png, "jpg").ok());
    EXPECT_FALSE(DecodePicture(png, "txt").ok());
    // JPEG 2000 tells container from codestream by signature.
    const auto codestream = EncodeJpeg2000(TestPicture(8, 8), 3, false);
    // Each form under the other's extension: both extensions share one reader, so both must
    // decode.
    EXPECT_TRUE(DecodePicture(codestream, "jp2").ok());
    EXPECT_TRUE(DecodePicture(EncodeJpeg2000(TestPicture(8, 8), 3, true), "j2k").ok());
}

// Adds five kinds of generic damage to each fixture's own variants. A failure names the format and
// the case through the two traces.
TEST(PictureRegistry, RefusesBrokenTruncatedAndLyingFilesOfEveryFormat) {
    for (const Fixture& fx : Fixtures()) {
        SCOPED_TRACE(fx.ext);
        const auto& f = fx.bytes;
        // The garbage keeps the first 4 bytes, so a signature that short still fits. The rest
        // follows i * 151 + 7 modulo 256, so byte 4 becomes 99. The 8-byte cut needs every fixture
        // to be at least that long.
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
            {"empty", {}},
            {"first 8 bytes", {f.begin(), f.begin() + 8}},
            {"cut in half", {f.begin(), f.begin() + static_cast<long>(f.size() / 2)}},
            {"cut at three quarters", {f.begin(), f.begin() + static_cast<long>(f.size() * 3 / 4)}},
            {"garbage after the first 4 bytes",
             Patched(f,
                     [](auto& g) {
                         for (std::size_t i = 4; i < g.size(); ++i)
                             g[i] = static_cast<std::uint8_t>(i * 151 + 7);
                     })},
        };
        for (const auto& [name, bytes] : fx.lies)
            cases.emplace_back(name, bytes);
        for (const auto& [name, bytes] : cases) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(DecodePicture(bytes, fx.ext).ok());
        }
    }
}

class PictureFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the test's name are both in the path, so each test works in a
        // directory of its own.
        dir_ = std::filesystem::temp_directory_path() /
               ("codecs-registry-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the path even when writing fails. The failure is recorded, and the load that follows
    // then fails too.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(base::WriteFileAtomically(path, bytes).ok());
        return path;
    }
    std::filesystem::path dir_;
};

TEST_F(PictureFiles, CapitalExtensionLoadsThroughTheSameReader) {
    std::vector<std::uint8_t> px;
    // Six pixels, blue first as TGA stores them. Red rises from 0 to 150, so mixed-up pixels would
    // be noticed.
    for (int i = 0; i < 6; ++i)
        px.insert(px.end(), {10, 20, static_cast<std::uint8_t>(30 * i)});
    const auto tga = MakeTga({.width = 3, .height = 2, .pixels = px});
    auto small = LoadPicture(Write("bild.tga", tga));
    // Written only after the first file was loaded, so the test also holds where both names mean
    // the same file.
    auto capital = LoadPicture(Write("BILD.TGA", tga));
    ASSERT_TRUE(small.ok()) << small.error().message;
    ASSERT_TRUE(capital.ok()) << capital.error().message;
    EXPECT_EQ(*small, *capital);
    // The bytes are a valid TGA, so it is the unknown extension alone that makes this fail.
    EXPECT_FALSE(LoadPicture(Write("bild.xyz", tga)).ok());
    EXPECT_FALSE(LoadPicture((dir_ / "missing.tga").string()).ok());
}

TEST_F(PictureFiles, KeepSideScalesJpegDecodesOnly) {
    const gfx::Bitmap pic = TestPicture(2400, 1200);
    auto jpeg = LoadPictureScaled(Write("a.JPG", EncodeJpeg(pic, 90, Chroma::Half420)), 300);
    ASSERT_TRUE(jpeg.ok());
    // The 300 is for the shorter side: 2400x1200 is decoded at a quarter, 600x300, while fullSize
    // still states the stored size.
    EXPECT_EQ(jpeg->bitmap.Width(), 600);
    EXPECT_EQ(jpeg->bitmap.Height(), 300);
    EXPECT_EQ(jpeg->fullSize, (gfx::Size{2400, 1200}));
    auto png = LoadPictureScaled(Write("a.png", *EncodePng(pic)), 300);
    ASSERT_TRUE(png.ok());
    // Not a JPEG, so the same 300 leaves the bitmap at its full size. Callers have to expect a
    // bitmap larger than they asked for.
    EXPECT_EQ(png->bitmap.Width(), 2400);
    EXPECT_EQ(png->fullSize, (gfx::Size{2400, 1200}));
}

TEST_F(PictureFiles, OpenedForTheBuildersTransparentPartsAreWhite) {
    gfx::Bitmap pic(40, 20, gfx::PixelFormat::Bgra32, gfx::Color::FromRgb(0x102030));
    // Only column 0 becomes transparent; its neighbour stays opaque and must keep its colour.
    for (int y = 0; y < 20; ++y)
        pic.SetAlpha(0, y, 0);
    auto opened = LoadPictureOnWhite(Write("t.png", *EncodePng(pic)), 10);
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(opened->fullSize, (gfx::Size{40, 20}));
    // The result has no alpha channel left, since the picture was laid on white. As a PNG it isn't
    // scaled to 10, so the pixel positions below are those of the original.
    EXPECT_EQ(opened->bitmap.Format(), gfx::PixelFormat::Bgr24);
    EXPECT_EQ(opened->bitmap.Pixel(0, 5).Rgb(), 0xFFFFFFu);
    EXPECT_EQ(opened->bitmap.Pixel(1, 5).Rgb(), 0x102030u);
    EXPECT_FALSE(LoadPictureOnWhite(Write("bad.png", {1, 2, 3}), 10).ok());
}

TEST_F(PictureFiles, StreamedJpegFilesFailLikeInMemoryOnes) {
    auto jpeg = EncodeJpeg(TestPicture(64, 48), 90, Chroma::Half420);
    ASSERT_TRUE(LoadPicture(Write("ok.jpeg", jpeg)).ok());
    // The first half of the file has its headers but not all of its image data, so the reader must
    // notice the early end and not hand out half a picture.
    const std::vector<std::uint8_t> cut(jpeg.begin(),
                                        jpeg.begin() + static_cast<long>(jpeg.size() / 2));
    EXPECT_FALSE(LoadPicture(Write("cut.jpg", cut)).ok());
    EXPECT_FALSE(LoadPicture(Write("png-inside.jpg", *EncodePng(TestPicture(4, 4)))).ok());
    EXPECT_FALSE(LoadPicture(Write("empty.jpg", {})).ok());
    std::filesystem::create_directory(dir_ / "folder.jpg");
    // A directory with a picture's name has to give an error like any other unreadable file.
    EXPECT_FALSE(LoadPicture((dir_ / "folder.jpg").string()).ok());
}

TEST_F(PictureFiles, PreviewFitsTheBoxAndShowsTransparencyOnWhite) {
    gfx::Bitmap pic(400, 100, gfx::PixelFormat::Bgra32, gfx::Color::FromRgb(0x102030));
    // The left half is transparent, which becomes columns 0 to 49 of the preview. The samples at
    // 10 and 90 keep clear of the border, where scaling may mix the two halves.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            pic.SetAlpha(x, y, 0);
    auto prev = LoadPicturePreview(Write("p.png", *EncodePng(pic)), 100, 100);
    ASSERT_TRUE(prev.ok()) << prev.error().message;
    // 400x100 has to shrink to a quarter for its width to fit, so the height becomes 25 and the
    // rest of the box isn't filled.
    EXPECT_EQ(prev->Width(), 100);
    EXPECT_EQ(prev->Height(), 25);
    EXPECT_EQ(prev->Format(), gfx::PixelFormat::Bgr24);
    EXPECT_EQ(prev->Pixel(10, 10).Rgb(), 0xFFFFFFu);
    EXPECT_EQ(prev->Pixel(90, 10).Rgb(), 0x102030u);
    // Small pictures are not enlarged.
    auto tiny = LoadPicturePreview(Write("t.bmp", WriteBmp24(gfx::Bitmap(5, 7))), 100, 100);
    ASSERT_TRUE(tiny.ok());
    EXPECT_EQ(tiny->Width(), 5);
    EXPECT_EQ(tiny->Height(), 7);
}

} // namespace
} // namespace codecs
