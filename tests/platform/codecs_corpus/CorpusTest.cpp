#include "platform/base/FileIo.h"
#include "platform/codecs/PictureRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace codecs {
namespace {

// What the builders pass; every corpus picture is smaller, so what is
// compared is the full decode.
constexpr int kKeepSide = 600;

// Lossy codings leave each decoder its own colour conversion, chroma
// upsampling and rounding (ImageMagick upsamples the chroma of HEIF and
// AVIF itself), which differ most at hard colour edges; a wrong turn, shift
// or colour of the picture moves the mean far beyond this.
constexpr double kLossyMeanDiff = 3.0;
constexpr int kLossyMaxDiff = 64;

struct Reference {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb; // 8 bits a sample, rounded from the 16 of the file
};

// A binary PPM with 16-bit samples, as ImageMagick writes it (its header
// may carry a comment).
bool ReadPpm16(const std::string& path, Reference& out) {
    auto bytes = base::ReadFile(path);
    if (!bytes) return false;
    const std::vector<std::uint8_t>& f = *bytes;
    std::size_t p = 0;
    auto token = [&] {
        std::string t;
        while (p < f.size()) {
            if (f[p] == '#') {
                while (p < f.size() && f[p] != '\n')
                    ++p;
            } else if (std::isspace(f[p])) {
                if (!t.empty()) break;
                ++p;
            } else {
                t += static_cast<char>(f[p++]);
            }
        }
        return t;
    };
    if (token() != "P6") return false;
    out.width = std::atoi(token().c_str());
    out.height = std::atoi(token().c_str());
    if (token() != "65535" || out.width <= 0 || out.height <= 0) return false;
    ++p; // the one blank before the samples
    const std::size_t n = std::size_t(out.width) * out.height * 3;
    if (f.size() < p + 2 * n) return false;
    out.rgb.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned v = (f[p + 2 * i] << 8) | f[p + 2 * i + 1];
        out.rgb[i] = static_cast<std::uint8_t>((v + 128) / 257);
    }
    return true;
}

// exact: lossless codings; near: off by at most 1 where the two decoders
// round to 8 bits differently (see the corpus script); lossy: the rest.
enum class Kind { Exact, Near, Lossy };

struct Entry {
    std::string file;
    Kind kind = Kind::Exact;
};

class PictureCorpus : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = (std::filesystem::temp_directory_path() / "picture-corpus").string();
        const std::string cmd = std::string("'") + SUITE_SOURCE_DIR +
                                "/scripts/make-picture-corpus' '" + dir_ + "' 2>" + dir_ + ".log";
        made_ = std::system(cmd.c_str()) == 0;
        std::ifstream manifest(dir_ + "/manifest");
        std::string file, kind;
        while (manifest >> file >> kind)
            entries_.push_back({file, kind == "lossy"  ? Kind::Lossy
                                      : kind == "near" ? Kind::Near
                                                       : Kind::Exact});
    }
    static std::string dir_;
    static bool made_;
    static std::vector<Entry> entries_;
};
std::string PictureCorpus::dir_;
bool PictureCorpus::made_ = false;
std::vector<Entry> PictureCorpus::entries_;

TEST_F(PictureCorpus, EveryFormatIsThere) {
    ASSERT_TRUE(made_) << "see " << dir_ << ".log";
    std::set<std::string> extensions;
    for (const Entry& e : entries_)
        extensions.insert(std::filesystem::path(e.file).extension().string());
    for (const char* ext : {".bmp", ".png", ".gif", ".tga", ".tif", ".jpg", ".jp2", ".j2k", ".webp",
                            ".heic", ".avif"})
        EXPECT_TRUE(extensions.count(ext)) << ext;
}

// Every file through the builders' own loading call, against ImageMagick's
// decode of it (turned upright, flattened on white).
void ExpectLikeReference(const std::string& dir, const Entry& e) {
    Reference ref;
    ASSERT_TRUE(ReadPpm16(dir + "/" + e.file + ".ref.ppm", ref));
    auto pic = LoadPictureOnWhite(dir + "/" + e.file, kKeepSide);
    ASSERT_TRUE(pic.ok()) << pic.error().message;
    const gfx::Bitmap& b = pic->bitmap;
    ASSERT_EQ(b.Width(), ref.width);
    ASSERT_EQ(b.Height(), ref.height);
    EXPECT_EQ(pic->fullSize, (gfx::Size{ref.width, ref.height}));
    double sum = 0;
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const gfx::Color c = b.Pixel(x, y);
            const std::uint8_t* r = &ref.rgb[(std::size_t(y) * ref.width + x) * 3];
            for (int d : {std::abs(c.R() - r[0]), std::abs(c.G() - r[1]), std::abs(c.B() - r[2])}) {
                sum += d;
                if (d > worst) {
                    worst = d;
                    wx = x;
                    wy = y;
                }
            }
        }
    const double mean = sum / (3.0 * b.Width() * b.Height());
    const std::uint8_t* r = &ref.rgb[(std::size_t(wy) * ref.width + wx) * 3];
    const std::string where = "worst at " + std::to_string(wx) + "," + std::to_string(wy) +
                              ": ours " + std::to_string(b.Pixel(wx, wy).R()) + " " +
                              std::to_string(b.Pixel(wx, wy).G()) + " " +
                              std::to_string(b.Pixel(wx, wy).B()) + ", reference " +
                              std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
                              std::to_string(r[2]) + "; mean " + std::to_string(mean);
    switch (e.kind) {
    case Kind::Exact:
        EXPECT_EQ(worst, 0) << where;
        break;
    case Kind::Near:
        EXPECT_LE(worst, 1) << where;
        break;
    case Kind::Lossy:
        EXPECT_LE(mean, kLossyMeanDiff) << where;
        EXPECT_LE(worst, kLossyMaxDiff) << where;
        break;
    }
}

TEST_F(PictureCorpus, EveryFileLooksAsAnIndependentDecoderShowsIt) {
    ASSERT_TRUE(made_) << "see " << dir_ << ".log";
    for (const Entry& e : entries_) {
        SCOPED_TRACE(e.file);
        ExpectLikeReference(dir_, e);
    }
}

} // namespace
} // namespace codecs
