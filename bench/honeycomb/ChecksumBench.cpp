// Throughput of the .celx checksum, byte loop and sliced, beside zlib's
// crc32 on the same buffer (about the size of a large puzzle file).
#include "honeycomb/Checksum.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

// Run times one checksum function per benchmark over the same 5,000,000 bytes and reports bytes
// per second, so the rates compare directly. The bytes come from a generator with a fixed seed and
// are therefore the same in each run. Run fetches them before its timed loop, which keeps the
// filling out of the figures.
const std::vector<std::uint8_t>& Buffer() {
    static const std::vector<std::uint8_t> data = [] {
        std::vector<std::uint8_t> v(5 * 1000 * 1000);
        std::mt19937 rng(42);
        for (auto& b : v)
            b = static_cast<std::uint8_t>(rng());
        return v;
    }();
    return data;
}

void Run(benchmark::State& state, auto&& fn) {
    const auto& data = Buffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(fn(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(data.size()));
}

void BM_ChecksumBytewise(benchmark::State& state) {
    // Constructed outside the timed loop, so only the pass over the data is measured, not the
    // setup of the object.
    const honeycomb::Checksum c(honeycomb::kPolynom);
    Run(state, [&](const auto& d) { return c.Bytewise(d); });
}

void BM_ChecksumSliced(benchmark::State& state) {
    const honeycomb::Checksum c(honeycomb::kPolynom);
    Run(state, [&](const auto& d) { return c.Sliced(d); });
}

void BM_ChecksumSliced16(benchmark::State& state) {
    const honeycomb::Checksum c(honeycomb::kPolynom);
    Run(state, [&](const auto& d) { return c.Sliced16(d); });
}

// The call the .celx reader and writer make.
void BM_CelxChecksum(benchmark::State& state) {
    Run(state, [](const auto& d) { return honeycomb::checksum(d); });
}

void BM_ZlibCrc32(benchmark::State& state) {
    Run(state, [](const auto& d) {
        // The inner call with Z_NULL returns zlib's starting value; the length fits uInt easily at
        // 5,000,000.
        return crc32(crc32(0L, Z_NULL, 0), d.data(), static_cast<uInt>(d.size()));
    });
}

} // namespace

BENCHMARK(BM_ChecksumBytewise);
BENCHMARK(BM_ChecksumSliced);
BENCHMARK(BM_ChecksumSliced16);
BENCHMARK(BM_CelxChecksum);
BENCHMARK(BM_ZlibCrc32);
