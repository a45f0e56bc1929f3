// A full repaint of a 900 x 800 window (background picture, picture area,
// a panel of framed buttons, check boxes, labels and a slider) into its back
// buffer, beside a memcpy of that back buffer.
#include "common/Border.h"
#include "common/TCheck.h"
#include "common/TRButton.h"
#include "common/TSlider.h"
#include "platform/gfx/Canvas.h"
#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "resources/landscape/Landscape.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// MakerLikeForm assembles the window once in its constructor, and the repaint benchmark then marks
// the whole area invalid and paints it again on each turn. The memcpy benchmark moves a bitmap of
// the same size, as a floor to compare with. The three constants are shared by both: the window's
// size, and the x at which the picture area ends and the control strip begins.
constexpr int kWidth = 900, kHeight = 800, kPanel = 750;

// Laid out like the honeycomb maker: picture left, controls in the right strip.
class MakerLikeForm : public ui::Form {
  public:
    MakerLikeForm() {
        SetBounds(0, 0, kWidth, kHeight);
        SetColor(gfx::Color::FromRgb(0x005000));
        SetFont(gfx::Font{"Arial", 13});
        auto* hig = Make<ui::Image>();
        hig->SetBounds(0, 0, kWidth, kHeight);
        gfx::Bitmap back(kWidth, kHeight);
        {
            // The inner block ends the canvas before its bitmap is moved into the image below.
            gfx::Canvas cv(back);
            cv.GetBrush() = gfx::Brush{gfx::Color::FromRgb(0xE3EDD1), gfx::BrushStyle::Solid};
            cv.FillRect(back.Bounds());
            cv.GetBrush() = gfx::Brush{gfx::Color::FromRgb(0xD3DDC1), gfx::BrushStyle::Solid};
            // Rectangles here are given by their edges, while SetBounds takes a position and a
            // size: this band runs from y = 763 to 800, just below the picture, which ends at 38 +
            // 724 = 762.
            cv.FillRect({0, 763, kPanel, kHeight});
            cv.FillRect({751, 723, 897, 797});
            common::border(cv, gfx::Color::FromRgb(0xC0CCC0), gfx::Color::FromRgb(0x306630), true,
                           4);
        }
        hig->SetPicture(std::move(back));
        auto* bild = Make<ui::Image>();
        bild->SetBounds(0, 38, kPanel, 724);
        bild->SetPicture(landscape::Landscape(landscape::Afternoon(), kPanel, 724));
        const char* captions[] = {"Bild laden", "Teile erstellen", "Speichern", "Hintergrund"};
        for (int i = 0; i < 4; ++i) {
            auto* b = Make<common::TRButton>();
            b->SetBounds(kPanel + 12, 60 + 40 * i, 126, 28);
            b->SetCaption(captions[i]);
        }
        for (int i = 0; i < 4; ++i) {
            auto* c = Make<common::TCheck>();
            c->SetBounds(kPanel + 12, 240 + 24 * i, 12, 12);
            // Boxes 0 and 2 are checked, so both states are painted.
            c->SetChecked(i % 2 == 0);
            auto* l = Make<ui::Label>();
            l->SetBounds(kPanel + 30, 238 + 24 * i, 100, 16);
            l->SetTransparent(true);
            l->SetCaption("Option " + std::to_string(i + 1));
        }
        auto* s = Make<common::TSlider>();
        s->SetBounds(kPanel + 12, 360, 126, 20);
        auto* status = Make<ui::Label>();
        status->SetBounds(8, 770, 700, 20);
        status->SetTransparent(true);
        status->SetCaption("Bild geladen: 6000 x 4000");
    }
};

void BM_FullRepaint900x800(benchmark::State& state) {
    // The host is declared first so that it is in place before the form is created and shown.
    host_test::TestHost host;
    auto* form = ui::App().CreateForm<MakerLikeForm>();
    form->CompleteCreation();
    form->Show();
    // The first paint happens here, outside the timed loop, so that work done only once does not
    // count.
    form->PaintPending();
    // To look at what is painted: REPAINT_BENCH_PNG=/tmp/repaint.png
    if (const char* png = std::getenv("REPAINT_BENCH_PNG")) (void)host.RenderPng(*form, png);
    for (auto _ : state) {
        // Without this nothing would be pending after the first paint, and the loop would time an
        // idle call.
        form->InvalidateRect({0, 0, kWidth, kHeight});
        form->PaintPending();
        benchmark::DoNotOptimize(form->BackBuffer().Data());
    }
    // Counts the back buffer once per repaint, although the background, picture and controls
    // overlap, so the rate compares with the memcpy below and is not the number of bytes painted.
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(form->BackBuffer().ByteSize()));
}
BENCHMARK(BM_FullRepaint900x800)->Unit(benchmark::kMicrosecond);

void BM_BackBufferMemcpy900x800(benchmark::State& state) {
    const gfx::Bitmap src(kWidth, kHeight);
    gfx::Bitmap dst(kWidth, kHeight);
    for (auto _ : state) {
        std::memcpy(dst.Data(), src.Data(), src.ByteSize());
        benchmark::DoNotOptimize(dst.Data());
        // Makes the compiler treat the copied bytes as used, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(src.ByteSize()));
}
BENCHMARK(BM_BackBufferMemcpy900x800)->Unit(benchmark::kMicrosecond);

} // namespace
