// The bar builder's mask redraw of a 648 x 648 picture (its work on every
// mouse move while the mask is shifted) beside a memcpy of the same bytes.
#include "bar_puzzle/GridFit.h"
#include "strapix_builder/Maske.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr int kSide = 648;

gfx::Bitmap Picture() {
    gfx::Bitmap bm(kSide, kSide);
    std::uint32_t v = 12345;
    for (int y = 0; y < kSide; ++y) {
        std::uint8_t* row = bm.Row(y);
        for (int x = 0; x < kSide * 3; ++x) {
            v = v * 1664525u + 1013904223u;
            row[x] = std::uint8_t(v >> 24);
        }
    }
    return bm;
}

// range(0): the grid unit (55 is the start unit; 65 leaves the widest
// margins of the units 40..70); 0 tints every pixel, a bound no unit reaches.
void BM_BuilderMask648(benchmark::State& state) {
    const gfx::Bitmap vorlage = Picture();
    bar_puzzle::GridFit fit;
    if (state.range(0) > 0) {
        fit = bar_puzzle::rechnen(int(state.range(0)), kSide, kSide);
    } else {
        fit.randOben = kSide + 1;
        fit.art = bar_puzzle::Randart::Waagerecht;
    }
    gfx::Bitmap bild;
    const gfx::Color farbe = gfx::Color::FromRgb(0x00FFFF);
    for (auto _ : state) {
        strapix_builder::maske(bild, vorlage, fit, farbe);
        benchmark::DoNotOptimize(bild.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(vorlage.ByteSize()));
}
BENCHMARK(BM_BuilderMask648)->Arg(55)->Arg(65)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_MaskMemcpy648(benchmark::State& state) {
    const std::size_t n = std::size_t(kSide) * kSide * 3;
    std::vector<std::uint8_t> a(n, 1), b(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
}
BENCHMARK(BM_MaskMemcpy648)->Unit(benchmark::kMicrosecond);

} // namespace
