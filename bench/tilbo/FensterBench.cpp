// The player window on the headless host with a 20 x 15 puzzle: scrolling
// the band by one step and showing it, and a piece taken from the band and
// laid on the board, each with the window painted.
#include "platform/base/FileIo.h"
#include "platform/host_test/TestHost.h"
#include "resources/landscape/Landscape.h"
#include "tilbo/Geometrie.h"
#include "tilbo/Program.h"
#include "tilbo/PuxSchreiber.h"
#include "tilbo/TForm2.h"
#include "tilbo/TPzzl.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Times the player window on the headless host, from input to finished picture. A 300-piece puzzle
// is cut from a drawn landscape once, written to the temporary folder and opened from there by
// each Spieler. Each benchmark builds its own Spieler before the timed loop, then sends slider
// positions or mouse events and renders a frame in every round. Fixed seeds give the same cut and
// the same random source in every run.
std::string Puzzle20x15() {
    static const std::string pfad = [] {
        auto e = tilbo::Zerschneiden(
            landscape::Landscape(landscape::Evening(), 20 * tilbo::kZelle, 15 * tilbo::kZelle),
            tilbo::ZufallsKanten(20, 15, 1));
        const std::string p =
            (std::filesystem::temp_directory_path() / "tilbo-bench-20x15.pux").string();
        (void)base::WriteFileAtomically(p, tilbo::PuxDateiBytes(e));
        return p;
    }();
    return pfad;
}

struct Spieler {
    host_test::TestHost host;
    std::optional<tilbo::Fenster> fenster;
    tilbo::TPzzl* f = nullptr;

    Spieler() {
        host.SetDocumentsFolder(std::filesystem::temp_directory_path().string());
        // The settings written at the end stay out of the user's own.
        setenv("XDG_CONFIG_HOME", std::filesystem::temp_directory_path().c_str(), 1);
        fenster = tilbo::Start({});
        f = fenster->pzzl;
        // Must come before starten, which loads the puzzle and is to work with this fixed random
        // source.
        f->SetZufall(tilbo::SaatZufall(1));
        f->Show();
        f->starten(Puzzle20x15());
        host.Render(*f);
    }
};

void BM_BandScrollen(benchmark::State& state) {
    Spieler s;
    int pos = 0;
    for (auto _ : state) {
        // The position moves on by 10 and wraps before it reaches Max(); the modulo needs Max()
        // above zero.
        pos = (pos + 10) % s.f->Slider1->Max();
        s.f->Slider1->SetPosition(pos);
        benchmark::DoNotOptimize(s.host.Render(*s.f).Data());
    }
}
BENCHMARK(BM_BandScrollen);

void BM_TeilAblegen(benchmark::State& state) {
    Spieler s;
    tilbo::TPzzl& f = *s.f;
    for (auto _ : state) {
        state.PauseTiming();
        if (f.Spiel().plaetze[0] < 0) {
            state.ResumeTiming();
            f.starten(Puzzle20x15());
            state.PauseTiming();
        }
        // The source point below has no scroll offset in it, so the band has to stand at its
        // start.
        f.Slider1->SetPosition(0);
        const gfx::Point ort = *f.Spiel().findteil(0);
        const tilbo::Tl& t = f.Spiel().Stueck(ort);
        // Source and target both lie 38 pixels past a corner: here that of the picture centred in
        // its place, shifted by w0 and w1, there that of cell ort. The grip is the same at both
        // ends, so the piece comes down on its cell.
        const gfx::Point von{f.band->Left() + (tilbo::kPlatz - t.b.Width()) / 2 + t.w0 + 38,
                             f.band->Top() + (tilbo::kBandHoehe - t.b.Height()) / 2 + t.w1 + 38};
        const gfx::Point nach{f.pu->Left() + tilbo::kZelle * ort.x + 38,
                              f.pu->Top() + tilbo::kZelle * ort.y + 38};
        state.ResumeTiming();
        s.host.MouseMove(f, von.x, von.y);
        s.host.MouseDown(f, von.x, von.y);
        s.host.MouseMove(f, nach.x, nach.y);
        s.host.MouseUp(f, nach.x, nach.y);
        benchmark::DoNotOptimize(s.host.Render(f).Data());
    }
}
BENCHMARK(BM_TeilAblegen);

} // namespace
