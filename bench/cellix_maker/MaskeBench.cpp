// The preview is tinted anew from the clean picture on every slider move,
// and fitted once per load.
#include "cellix_maker/Einpassen.h"
#include "cellix_maker/Maske.h"
#include "fixtures/PatternPicture.h"
#include "honeycomb/GridFit.h"
#include "platform/gfx/Resample.h"

#include <benchmark/benchmark.h>

namespace {

using fixtures::PatternPicture;

// One slider step on the widest fitted picture, 738 x 369 with normal cells.
void BM_MaskeSchieben(benchmark::State& state) {
    const gfx::Bitmap vorlage = PatternPicture(738, 369);
    honeycomb::GridFit fit =
        honeycomb::GridFit::Berechnen(738, 369, honeycomb::CellSize::makemass(84));
    const int frei = fit.randLinks + fit.randRechts;
    gfx::Bitmap bild;
    int pos = 0;
    for (auto _ : state) {
        pos = (pos + 1) % (frei + 1);
        fit.randLinks = pos;
        fit.randRechts = frei - pos;
        cellix_maker::maske(bild, vorlage, fit, gfx::Color::FromRgb(0x00FFFF));
        benchmark::DoNotOptimize(bild.Data());
    }
    state.SetItemsProcessed(state.iterations() * 738 * 369);
}
BENCHMARK(BM_MaskeSchieben);

// A load's preview: a picture of state.range(0) x half as high fitted by
// area averaging, then tinted.
void BM_Vorschau(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const gfx::Bitmap quelle = PatternPicture(w, w / 2);
    const gfx::Size b = cellix_maker::Einpassen(w, w / 2);
    const honeycomb::GridFit fit =
        honeycomb::GridFit::Berechnen(b.width, b.height, honeycomb::CellSize::makemass(84));
    gfx::Bitmap bild;
    for (auto _ : state) {
        const gfx::Bitmap vorlage = gfx::Halftone(quelle, b.width, b.height);
        cellix_maker::maske(bild, vorlage, fit, gfx::Color::FromRgb(0x00FFFF));
        benchmark::DoNotOptimize(bild.Data());
    }
}
BENCHMARK(BM_Vorschau)->Arg(2000)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace
