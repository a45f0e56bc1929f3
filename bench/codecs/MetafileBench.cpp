// Drawing metafiles through the builders' loading call: a drawing of the
// kind clip art holds, a legitimate EMF of many small shapes, and the
// drawings that cost minutes before their work was estimated (refused now,
// so these measure how soon). The files are written here by libUEMF.
#include "fixtures/EmfWriter.h"
#include "fixtures/WmfWriter.h"
#include "platform/codecs/PictureRegistry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

using codecs::testing::EmfWriter;
using codecs::testing::WmfWriter;

// Each benchmark builds its metafile in memory once, with EmfOf or ClipArtWmf, and passes it to
// Open, which times DecodePicture on those bytes. Open is told whether the drawing has to succeed,
// so two benchmarks time drawing and two time a refusal. kSide is the extent of the EMF drawings,
// and EmfOf derives its coordinates from it.
constexpr int kSide = 800;

std::vector<std::uint8_t> EmfOf(int shapes, bool smallShapes, int polygonPoints) {
    EmfWriter w(kSide, kSide);
    std::uint32_t brush = 0;
    w.Add(
        createbrushindirect_set(&brush, w.Handles(), U_LOGBRUSH{U_BS_SOLID, U_RGB(0, 0, 255), 0}));
    w.Add(selectobject_set(brush, w.Handles()));
    for (int i = 0; i < shapes; ++i) {
        // Small ellipses step by 7 and 13 modulo 794, so x + size is at most 798 and the places
        // repeat after 794 shapes. The large ones are nested: i = 49 gives a box from 49 to 750,
        // so each covers most of the area.
        const int x = smallShapes ? i * 7 % (kSide - 6) : i % 50;
        const int y = smallShapes ? i * 13 % (kSide - 6) : i % 50;
        const int size = smallShapes ? 5 : kSide - 1 - 2 * (i % 50);
        w.Add(U_EMRELLIPSE_set(U_RECTL{x, y, x + size, y + size}));
    }
    if (polygonPoints > 0) {
        std::vector<U_POINT16> p(polygonPoints); // up and down over every row
        // Even points lie at y = 799 and odd ones at 0, so each edge spans the full height. With
        // 200000 points about 250 share each x, and i * 799 reaches some 160 million, which an int
        // holds.
        for (int i = 0; i < polygonPoints; ++i)
            p[i] = {static_cast<int16_t>(i * (kSide - 1) / polygonPoints),
                    static_cast<int16_t>(i % 2 ? 0 : kSide - 1)};
        w.Add(U_EMRPOLYGON16_set(U_RECTL{0, 0, kSide - 1, kSide - 1},
                                 static_cast<uint32_t>(p.size()), p.data()));
    }
    return w.Finish();
}

// Clip art: filled ellipses, round rectangles, pies, hatches and polygons
// under an anisotropic mapping, 8 x 8 inches (768 pixels).
std::vector<std::uint8_t> ClipArtWmf() {
    WmfWriter w(8, 8);
    w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    w.Add(U_WMRSETWINDOWORG_set(U_POINT16{0, 0}));
    // 8000 units over 8 inches make about 10.4 units to a pixel, so a 900 x 600 box comes out near
    // 86 x 58 pixels.
    w.Add(U_WMRSETWINDOWEXT_set(U_POINT16{8000, 8000}));
    std::uint32_t h = 0;
    w.Add(wcreatepenindirect_set(&h, w.Handles(), U_PEN_set(U_PS_SOLID, 15, U_RGB(0, 0, 0))));
    w.Add(wselectobject_set(h, w.Handles()));
    for (int i = 0; i < 400; ++i) {
        // Both stay below 7000, so the boxes end before 7900 and 7600, inside the window and
        // within 16 bits.
        const int16_t x = static_cast<int16_t>(i * 37 % 7000),
                      y = static_cast<int16_t>(i * 91 % 7000);
        std::uint32_t b = 0;
        const U_WLOGBRUSH brush =
            U_WLOGBRUSH_set(i % 5 == 0 ? U_BS_HATCHED : U_BS_SOLID,
                            U_RGB(i * 5 % 256, i * 11 % 256, i * 17 % 256), U_HS_CROSS);
        w.Add(wcreatebrushindirect_set(&b, w.Handles(), brush));
        w.Add(wselectobject_set(b, w.Handles()));
        const U_RECT16 box{x, y, static_cast<int16_t>(x + 900), static_cast<int16_t>(y + 600)};
        switch (i % 4) {
        case 0:
            w.Add(U_WMRELLIPSE_set(box));
            break;
        case 1:
            w.Add(U_WMRROUNDRECT_set(200, 200, box));
            break;
        case 2:
            w.Add(U_WMRPIE_set(U_POINT16{x, y}, U_POINT16{static_cast<int16_t>(x + 900), y}, box));
            break;
        default: {
            const U_POINT16 p[] = {{x, y},
                                   {static_cast<int16_t>(x + 900), static_cast<int16_t>(y + 300)},
                                   {static_cast<int16_t>(x + 200), static_cast<int16_t>(y + 600)}};
            w.Add(U_WMRPOLYGON_set(3, p));
        }
        }
        w.Add(wdeleteobject_set(&b, w.Handles()));
    }
    return w.Finish();
}

void Open(benchmark::State& state, const std::vector<std::uint8_t>& file, const char* ext,
          bool drawn) {
    for (auto _ : state) {
        auto b = codecs::DecodePicture(file, ext, 648);
        // A wrong outcome either way stops the run: a quick refusal must not pass for a fast
        // drawing, nor the reverse.
        if (b.ok() != drawn) std::abort();
        benchmark::DoNotOptimize(b);
    }
}

void BM_WmfClipArt(benchmark::State& s) {
    static const auto file = ClipArtWmf();
    Open(s, file, "wmf", true);
}
void BM_EmfSmallEllipses2000(benchmark::State& s) {
    static const auto file = EmfOf(2000, true, 0);
    Open(s, file, "emf", true);
}
void BM_EmfEllipses100000Refused(benchmark::State& s) {
    // Nested ellipses of some 440000 pixels each would add up to about 44 thousand million pixels
    // to fill.
    static const auto file = EmfOf(100000, false, 0);
    Open(s, file, "emf", false);
}
void BM_EmfPolygon200000Refused(benchmark::State& s) {
    static const auto file = EmfOf(0, false, 200000);
    Open(s, file, "emf", false);
}

BENCHMARK(BM_WmfClipArt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmfSmallEllipses2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmfEllipses100000Refused)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmfPolygon200000Refused)->Unit(benchmark::kMillisecond);

} // namespace
