// Opening a large picture and fitting it into the builder's 648-pixel work
// area: the full decode against the scaled decode, JPEG, PNG, TIFF, WebP
// (scaled by libwebp while it decodes) and HEIC (decoded whole, then fitted). The
// pictures are made here, once, in memory.
#include "bar_puzzle/Intake.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/PictureRegistry.h"
#include "platform/codecs/Png.h"
#include "platform/gfx/Resample.h"
#include "fixtures/TestEncoders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace codecs::testing;

constexpr int kKeep = 648;

const gfx::Bitmap& Photo() {
    static const gfx::Bitmap photo = PhotoLikePicture(6000, 4000);
    return photo;
}

const std::vector<std::uint8_t>& File(const char* ext) {
    static const std::vector<std::uint8_t> jpg = EncodeJpeg(Photo(), 90, Chroma::Half420);
    static const std::vector<std::uint8_t> png = *codecs::EncodePng(Photo());
    static const std::vector<std::uint8_t> tif = EncodeTiff(Photo(), TiffCoding::None);
    if (ext[0] == 'w') {
        static const std::vector<std::uint8_t> webp = EncodeWebp(Photo(), false, 90);
        return webp;
    }
    if (ext[0] == 'h') {
        static const std::vector<std::uint8_t> heic = EncodeHeic(Photo(), 90);
        return heic;
    }
    return ext[0] == 'j' ? jpg : ext[0] == 'p' ? png : tif;
}

// Decoded (scaled where `keep` asks) and fitted as the builders do.
gfx::Bitmap OpenAndFit(const char* ext, int keep) {
    auto pic = codecs::DecodePictureScaled(File(ext), ext, keep);
    if (!pic) std::abort();
    const gfx::Size f = bar_puzzle::FitSize(pic->fullSize.width, pic->fullSize.height, kKeep);
    return gfx::Halftone(pic->bitmap, f.width, f.height);
}

void BM_OpenAndFit(benchmark::State& state, const char* ext, int keep) {
    benchmark::DoNotOptimize(File(ext).data());
    for (auto _ : state) {
        gfx::Bitmap b = OpenAndFit(ext, keep);
        benchmark::DoNotOptimize(b.Data());
    }
    state.counters["file_MB"] = double(File(ext).size()) / 1e6;
}

// The largest per-channel difference between the scaled and the full route.
void BM_JpegScaledFitDifference(benchmark::State& state) {
    const gfx::Bitmap full = OpenAndFit("jpg", 0), scaled = OpenAndFit("jpg", kKeep);
    int worst = 0;
    double sum = 0, over8 = 0;
    for (int y = 0; y < full.Height(); ++y)
        for (int x = 0; x < full.Width() * 3; ++x) {
            const int d = std::abs(full.Row(y)[x] - scaled.Row(y)[x]);
            worst = std::max(worst, d);
            sum += d;
            over8 += d > 8;
        }
    for (auto _ : state)
        benchmark::DoNotOptimize(worst);
    state.counters["max_channel_diff"] = worst;
    const double channels = double(full.Width()) * full.Height() * 3;
    state.counters["mean_channel_diff"] = sum / channels;
    state.counters["share_over_8"] = over8 / channels;
}

// Reference in the same run: copying the fitted picture's bytes.
void BM_MemcpyFitted(benchmark::State& state) {
    std::vector<std::uint8_t> a(648 * 432 * 3, 1), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size());
        benchmark::DoNotOptimize(b.data());
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_OpenAndFit, jpeg_full, "jpg", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, jpeg_scaled, "jpg", kKeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, png_full, "png", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, png_scaled, "png", kKeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, tiff_full, "tif", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, tiff_scaled, "tif", kKeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, webp_full, "webp", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, webp_scaled, "webp", kKeep)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenAndFit, heic, "heic", kKeep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpegScaledFitDifference)->Iterations(1);
BENCHMARK(BM_MemcpyFitted);
