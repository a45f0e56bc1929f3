// Full repaint of a player-sized form (background picture and a few labels)
// into its back buffer, beside a plain copy of a buffer of the same size.
#include "fixtures/PatternPicture.h"
#include "platform/host_test/TestHost.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// Sets the cost of repainting a whole form against a plain memory copy of the same number of
// pixels. The form carries a picture over its full area and four transparent labels on it; the
// copy moves 900 * 800 * 3 = 2,160,000 bytes. Both report bytes per second, so the ratio shows
// what painting adds to moving the pixels.
constexpr int kWidth = 900;
constexpr int kHeight = 800;

class PlayerLikeForm : public ui::Form {
  public:
    PlayerLikeForm() {
        SetBounds(0, 0, kWidth, kHeight);
        SetColor(gfx::Color::FromRgb(0xD2D2A0));
        gfx::Bitmap picture = fixtures::PatternPicture(kWidth, kHeight);
        auto* background = Make<ui::Image>();
        background->SetBounds(0, 0, kWidth, kHeight);
        background->SetPicture(std::move(picture));
        const char* texts[] = {"           Strapix", "00:00:00", "Noch 17 Teile", "Puzzle laden"};
        int top = 10;
        for (const char* t : texts) {
            auto* label = Make<ui::Label>();
            label->SetBounds(700, top, 0, 0);
            // The picture has to show through, so painting a label includes blending its text with
            // what lies below.
            label->SetTransparent(true);
            label->SetCaption(t);
            top += 40;
        }
    }
};

void BM_FullRepaint(benchmark::State& state) {
    host_test::TestHost host;
    PlayerLikeForm form;
    form.CompleteCreation();
    form.Show();
    for (auto _ : state) {
        // Marks the whole form as dirty again; without it PaintPending would have nothing to do
        // after the first round.
        form.Invalidate();
        form.PaintPending();
        benchmark::DoNotOptimize(form.BackBuffer().Data());
    }
    state.SetBytesProcessed(state.iterations() * form.BackBuffer().ByteSize());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_CopyBackBuffer(benchmark::State& state) {
    // The cast comes first so that the product is formed in size_t.
    std::vector<std::uint8_t> from(static_cast<std::size_t>(kWidth) * kHeight * 3, 7);
    std::vector<std::uint8_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler assume that the copied bytes are read, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * from.size());
}
BENCHMARK(BM_CopyBackBuffer)->Unit(benchmark::kMicrosecond);

} // namespace
