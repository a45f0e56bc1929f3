// The mask is rebuilt from the clean picture on every mouse move while it is
// dragged, and on every grid unit step.
#include "bar_puzzle/GridFit.h"
#include "fixtures/PatternPicture.h"
#include "strapix_builder/Maske.h"
#include "strapix_builder/Raender.h"

#include <benchmark/benchmark.h>

namespace {

using fixtures::PatternPicture;

// One redraw of the largest fitted picture, 648 x 486 at grid unit 55.
void BM_Maske(benchmark::State& state) {
    const gfx::Bitmap vorlage = PatternPicture(648, 486);
    const bar_puzzle::GridFit fit = bar_puzzle::rechnen(55, 648, 486);
    gfx::Bitmap bild;
    for (auto _ : state) {
        strapix_builder::maske(bild, vorlage, fit, gfx::Color::FromRgb(0x00FFFF));
        benchmark::DoNotOptimize(bild.Data());
    }
    state.SetItemsProcessed(state.iterations() * 648 * 486);
}
BENCHMARK(BM_Maske);

// A drag: one pixel to the left, then the redraw, as each mouse move does.
void BM_MaskeVerschieben(benchmark::State& state) {
    const gfx::Bitmap vorlage = PatternPicture(648, 648);
    bar_puzzle::GridFit fit = bar_puzzle::rechnen(40, 648, 648);
    gfx::Bitmap bild;
    int d = -1;
    for (auto _ : state) {
        if (fit.randLinks == 0) d = 1;
        if (fit.randRechts == 0) d = -1;
        strapix_builder::Verschieben(fit, d, 0, {648, 648}, 40);
        strapix_builder::maske(bild, vorlage, fit, gfx::Color::Black());
        benchmark::DoNotOptimize(bild.Data());
    }
}
BENCHMARK(BM_MaskeVerschieben);

} // namespace
