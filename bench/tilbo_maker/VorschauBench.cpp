// The preview is drawn anew on every mouse move while the crop is dragged:
// tint outside, the cut lines inverted inside.
#include "fixtures/PatternPicture.h"
#include "tilbo/Kantenplan.h"
#include "tilbo_maker/Ausschnitt.h"
#include "tilbo_maker/Vorschau.h"

#include <benchmark/benchmark.h>

namespace {

using fixtures::PatternPicture;

// One step of the drag on the largest preview, 690 x 460, with as many
// cells as state.range(0) columns and two thirds as many rows.
void BM_AusschnittZiehen(benchmark::State& state) {
    const int spalten = static_cast<int>(state.range(0)), zeilen = spalten * 2 / 3;
    const gfx::Bitmap vorlage = PatternPicture(690, 460);
    tilbo_maker::Ausschnitt a({3000, 2000}, spalten, zeilen);
    const tilbo::Kantenplan plan = tilbo::ZufallsKanten(spalten, zeilen, 1);
    gfx::Bitmap bild;
    int x = 0;
    for (auto _ : state) {
        x = (x + 1) % (a.Eingepasst().width - a.Groesse().width + 1);
        a.SetEcke({x, 0});
        tilbo_maker::Vorschau(bild, vorlage, a.InVorschau({690, 460}), plan,
                              gfx::Color::FromRgb(0xCDCEE4));
        benchmark::DoNotOptimize(bild.Data());
    }
    state.SetItemsProcessed(state.iterations() * 690 * 460);
}
BENCHMARK(BM_AusschnittZiehen)->Arg(5)->Arg(13)->Unit(benchmark::kMillisecond);

} // namespace
