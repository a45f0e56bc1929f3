#include "platform/gfx/Canvas.h"
#include "platform/gfx/Resample.h"
#include "platform/gfx/RowAverager.h"
#include "platform/gfx/Tint.h"
#include "platform/gfx/TintPaths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

gfx::Bitmap Picture(int w, int h) {
    gfx::Bitmap bm(w, h);
    std::uint32_t v = 12345;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = bm.Row(y);
        for (int x = 0; x < w * 3; ++x) {
            v = v * 1664525u + 1013904223u;
            row[x] = std::uint8_t(v >> 24);
        }
    }
    return bm;
}

// Fitting a picture into the work area with area averaging.
void BM_HalftoneFit(benchmark::State& state) {
    const gfx::Bitmap src = Picture(int(state.range(0)), int(state.range(1)));
    gfx::Bitmap dst(int(state.range(2)), int(state.range(3)));
    for (auto _ : state) {
        gfx::Canvas cv(dst);
        cv.SetStretchMode(gfx::StretchMode::Halftone);
        cv.StretchDraw(dst.Bounds(), src);
        benchmark::DoNotOptimize(dst.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.ByteSize()));
}
BENCHMARK(BM_HalftoneFit)
    ->Args({6000, 4000, 648, 432})
    ->Args({2000, 1000, 600, 300})
    ->Unit(benchmark::kMillisecond);

// The floor for the above: only writing the destination bytes.
void BM_MemcpyDestination(benchmark::State& state) {
    const std::size_t n = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 3;
    std::vector<std::uint8_t> a(n, 1), b(n);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), n);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
}
BENCHMARK(BM_MemcpyDestination)
    ->Args({648, 432})
    ->Args({600, 300})
    ->Args({648, 648})
    ->Unit(benchmark::kMicrosecond);

// Redrawing the mask: the clean picture copied onto the preview, then every
// pixel outside the grid window tinted to (c + 2 m) / 3 towards the mask colour.
void BM_MaskRedraw(benchmark::State& state) {
    const int w = 648, h = 648;
    const int left = 17, right = 14, top = 9, bottom = 22;
    const gfx::Bitmap clean = Picture(w, h);
    gfx::Bitmap preview(w, h);
    const gfx::Color mask = gfx::Color::FromRgb(0x00FFFF);
    std::array<std::array<std::uint8_t, 256>, 3> tint{};
    const std::uint8_t m[3] = {mask.B(), mask.G(), mask.R()};
    for (int ch = 0; ch < 3; ++ch)
        for (int c = 0; c < 256; ++c)
            tint[ch][c] = std::uint8_t((c + 2 * m[ch]) / 3);
    auto tintSpan = [&](std::uint8_t* p, int from, int to) {
        for (int x = from; x < to; ++x) {
            p[3 * x] = tint[0][p[3 * x]];
            p[3 * x + 1] = tint[1][p[3 * x + 1]];
            p[3 * x + 2] = tint[2][p[3 * x + 2]];
        }
    };
    for (auto _ : state) {
        gfx::Canvas cv(preview);
        cv.Draw(0, 0, clean);
        for (int y = 0; y < h; ++y) {
            std::uint8_t* row = preview.Row(y);
            if (y < top || y > h - bottom) {
                tintSpan(row, 0, w);
            } else {
                tintSpan(row, 0, left);
                tintSpan(row, w - right + 1, w);
            }
        }
        benchmark::DoNotOptimize(preview.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(clean.ByteSize()));
}
BENCHMARK(BM_MaskRedraw)->Unit(benchmark::kMicrosecond);

// The mask tint alone over a whole 648 x 648 picture: one table look-up per
// byte beside the 16-pixel blocks of gfx::TintTwoThirds.
void BM_TintTable648(benchmark::State& state) {
    gfx::Bitmap bm = Picture(648, 648);
    std::array<std::array<std::uint8_t, 256>, 3> tint{};
    for (int ch = 0; ch < 3; ++ch)
        for (int c = 0; c < 256; ++c)
            tint[ch][c] = std::uint8_t((c + 2 * 0xFF * (ch != 0)) / 3);
    for (auto _ : state) {
        std::uint8_t* p = bm.Data();
        for (int i = 0; i < 648 * 648; ++i, p += 3) {
            p[0] = tint[0][p[0]];
            p[1] = tint[1][p[1]];
            p[2] = tint[2][p[2]];
        }
        benchmark::DoNotOptimize(bm.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bm.ByteSize()));
}
BENCHMARK(BM_TintTable648)->Unit(benchmark::kMicrosecond);

void BM_TintTwoThirds648(benchmark::State& state) {
    gfx::Bitmap bm = Picture(648, 648);
    for (auto _ : state) {
        gfx::TintTwoThirds(bm.Data(), 648 * 648, gfx::Color::FromRgb(0x00FFFF));
        benchmark::DoNotOptimize(bm.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bm.ByteSize()));
}
BENCHMARK(BM_TintTwoThirds648)->Unit(benchmark::kMicrosecond);

// The tint called row by row, as the tile maker's preview and the honeycomb
// board call it: two spans of 21 pixels on each of 648 rows, so the setup
// of each call counts.
void BM_TintRowByRow648(benchmark::State& state) {
    gfx::Bitmap bm = Picture(648, 648);
    for (auto _ : state) {
        for (int y = 0; y < 648; ++y) {
            gfx::TintTwoThirds(bm.Row(y), 21, gfx::Color::FromRgb(0x00FFFF));
            gfx::TintTwoThirds(bm.Row(y) + 3 * (648 - 21), 21, gfx::Color::FromRgb(0x00FFFF));
        }
        benchmark::DoNotOptimize(bm.Data());
    }
}
BENCHMARK(BM_TintRowByRow648)->Unit(benchmark::kMicrosecond);

// The mask redraw of a 648 x 648 picture by each tint path, the kept window
// range(1) pixels in from every side (21 is the bar builder's start, 0 tints
// all of it), beside a memcpy of the same bytes.
void BM_CopyTintedOutsideByPath(benchmark::State& state) {
    const auto path = gfx::tint::Path(state.range(0));
    const auto paths = gfx::tint::Available();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
        state.SkipWithError("path not available on this machine");
        return;
    }
    const int side = 648, m = int(state.range(1));
    const gfx::Bitmap clean = Picture(side, side);
    const gfx::Rect kept = m > 0 ? gfx::Rect{m, m, side - m, side - m} : gfx::Rect{};
    gfx::Bitmap mask;
    for (auto _ : state) {
        gfx::tint::TintOutsideBy(path, clean, kept, gfx::Color::FromRgb(0x00FFFF), mask);
        benchmark::DoNotOptimize(mask.Data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(clean.ByteSize()));
}
BENCHMARK(BM_CopyTintedOutsideByPath)
    ->ArgsProduct({{int(gfx::tint::Path::Portable), int(gfx::tint::Path::Avx2)}, {21, 31, 0}})
    ->Unit(benchmark::kMicrosecond);

void BM_Memcpy648(benchmark::State& state) {
    const gfx::Bitmap clean = Picture(648, 648);
    gfx::Bitmap copy(648, 648);
    for (auto _ : state) {
        std::memcpy(copy.Data(), clean.Data(), clean.ByteSize());
        benchmark::DoNotOptimize(copy.Data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(clean.ByteSize()));
}
BENCHMARK(BM_Memcpy648)->Unit(benchmark::kMicrosecond);

// Rows fitted as they arrive: a JPEG decoded at 1/8 (750 x 500) into the
// builders' 648 x 432, and a full 3000 x 2000 decode into the same size.
void BM_RowAveragerFit(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const gfx::Bitmap src = Picture(w, h);
    for (auto _ : state) {
        gfx::RowAverager avg(w, h, 648, 432, gfx::RowOrder::TopDown);
        for (int y = 0; y < h; ++y)
            avg.AddRow(y, src.Row(y), 3);
        benchmark::DoNotOptimize(avg.Result().Data());
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * w * h);
}
BENCHMARK(BM_RowAveragerFit)->Args({750, 500})->Args({3000, 2000})->Unit(benchmark::kMillisecond);

} // namespace
