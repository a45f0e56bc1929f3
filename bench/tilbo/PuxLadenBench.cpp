// Loading a 20 x 15 tile puzzle (inflate, parse, convert, deal) beside
// inflating the same file alone with zlib.
#include "resources/landscape/Landscape.h"
#include "tilbo/Geometrie.h"
#include "tilbo/PuxSchreiber.h"
#include "tilbo/Puzzle.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// Sets the full load of a packed 20 x 15 puzzle against a bare zlib uncompress of the same bytes;
// the difference is what parsing, converting and dealing cost. The packed file is built once in
// memory, kept with its unpacked size and shared by both benchmarks. Both report their throughput
// in unpacked bytes, which makes the two figures comparable.
struct Datei {
    std::vector<std::uint8_t> bytes;
    std::size_t inhalt = 0;
};

const Datei& Puzzle20x15() {
    static const Datei d = [] {
        auto e = tilbo::Zerschneiden(
            landscape::Landscape(landscape::Evening(), 20 * tilbo::kZelle, 15 * tilbo::kZelle),
            tilbo::ZufallsKanten(20, 15, 1));
        // Has to be set before PuxInhalt turns e into bytes.
        e.mitdrehen = 1;
        const auto inhalt = tilbo::PuxInhalt(e);
        return Datei{tilbo::Packen(inhalt), inhalt.size()};
    }();
    return d;
}

void BM_PuxLaden(benchmark::State& state) {
    // The first call builds the file; as it stands before the loop, that work is not timed.
    const Datei& d = Puzzle20x15();
    const tilbo::Zufall zufall = tilbo::SaatZufall(1);
    for (auto _ : state) {
        tilbo::Puzzle p;
        auto a = p.Laden(d.bytes, zufall);
        if (a.status != tilbo::LadeStatus::Geladen) state.SkipWithError(a.grund.c_str());
        benchmark::DoNotOptimize(p.bandbild.Width());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.inhalt));
}
BENCHMARK(BM_PuxLaden)->Unit(benchmark::kMillisecond);

void BM_ZlibUncompress(benchmark::State& state) {
    const Datei& d = Puzzle20x15();
    for (auto _ : state) {
        std::vector<std::uint8_t> out(d.inhalt);
        // uncompress reads n as the room in out and overwrites it with the bytes written, so it is
        // set afresh in each round.
        uLongf n = static_cast<uLongf>(out.size());
        if (uncompress(out.data(), &n, d.bytes.data(), static_cast<uLong>(d.bytes.size())) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * d.inhalt));
}
BENCHMARK(BM_ZlibUncompress)->Unit(benchmark::kMillisecond);

} // namespace
