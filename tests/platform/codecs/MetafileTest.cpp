#include "platform/codecs/Metafile.h"
#include "platform/codecs/PictureRegistry.h"
#include "tests/platform/codecs/EmfWriter.h"
#include "tests/platform/codecs/WmfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace codecs {
namespace {

using testing::EmfWriter;

constexpr int kSide = 400;

// A 400 x 400 pixel EMF with a red brush and a black hairline selected.
std::vector<std::uint8_t> Emf(const std::function<void(EmfWriter&)>& draw) {
    EmfWriter w(kSide, kSide);
    std::uint32_t brush = 0;
    w.Add(createbrushindirect_set(&brush, w.Handles(), U_LOGBRUSH{U_BS_SOLID, U_RGB(255, 0, 0), 0}));
    w.Add(selectobject_set(brush, w.Handles()));
    draw(w);
    return w.Finish();
}

// `n` points running left to right, up and down between rows 0 and `height`.
std::vector<U_POINT16> Zigzag(int n, int height) {
    std::vector<U_POINT16> p(n);
    for (int i = 0; i < n; ++i)
        p[i] = {static_cast<int16_t>(i * (kSide - 1) / n), static_cast<int16_t>(i % 2 ? 0 : height)};
    return p;
}

void Polygon(EmfWriter& w, const std::vector<U_POINT16>& p) {
    w.Add(U_EMRPOLYGON16_set(U_RECTL{0, 0, kSide - 1, kSide - 1}, static_cast<uint32_t>(p.size()),
                             p.data()));
}

void Ellipses(EmfWriter& w, int n, int size) {
    for (int i = 0; i < n; ++i) {
        const int x = i * 7 % (kSide - size), y = i * 13 % (kSide - size);
        w.Add(U_EMRELLIPSE_set(U_RECTL{x, y, x + size, y + size}));
    }
}

void Magnified(EmfWriter& w, float by) {
    w.Add(U_EMRSETWORLDTRANSFORM_set(xform_set(by, 0, 0, by, 0, 0)));
}

struct EmfCase {
    const char* name;
    std::function<void(EmfWriter&)> draw;
};

TEST(EmfWork, DrawingsThatWouldTakeMinutesAreRefusedUndrawn) {
    const EmfCase cases[] = {
        {"100,000 ellipses over the picture", [](EmfWriter& w) { Ellipses(w, 100000, kSide - 1); }},
        {"a 200,000-point polygon over every row",
         [](EmfWriter& w) { Polygon(w, Zigzag(200000, kSide - 1)); }},
        {"a flat zigzag magnified over every row",
         [](EmfWriter& w) { Magnified(w, 100), Polygon(w, Zigzag(40000, 4)); }},
    };
    for (const EmfCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = Emf(c.draw);
        const auto b = ReadEmf(file);
        ASSERT_FALSE(b.ok());
        EXPECT_EQ(b.error().message, "emf: too costly to draw");
        EXPECT_FALSE(DecodePicture(file, "emf", 648).ok()); // the builders' loading call
    }
}

TEST(EmfWork, LegitimateDrawingsStillLoad) {
    std::vector<U_POINT16> outline(100000); // a fine circle of radius 150 about the middle
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double a = 2 * M_PI * i / outline.size();
        outline[i] = {static_cast<int16_t>(std::lround(200 + 150 * std::cos(a))),
                      static_cast<int16_t>(std::lround(200 + 150 * std::sin(a)))};
    }
    const EmfCase cases[] = {
        {"2,000 small ellipses", [](EmfWriter& w) {
             Ellipses(w, 2000, 6);
             w.Add(U_EMRRECTANGLE_set(U_RECTL{190, 190, 210, 210}));
         }},
        {"a 100,000-point outline", [&](EmfWriter& w) { Polygon(w, outline); }},
        {"a flat zigzag", [](EmfWriter& w) {
             Polygon(w, Zigzag(40000, 4));
             w.Add(U_EMRRECTANGLE_set(U_RECTL{190, 190, 210, 210}));
         }},
    };
    for (const EmfCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = ReadEmf(Emf(c.draw));
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_EQ(b->Width(), kSide);
        EXPECT_EQ(b->Pixel(200, 200).Rgb(), 0xFF0000u);
        EXPECT_EQ(b->Pixel(200, 390).Rgb(), 0xFFFFFFu);
    }
}

} // namespace
} // namespace codecs
