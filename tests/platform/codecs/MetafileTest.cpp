/*
 * Builds EMF and WMF drawings record by record, decodes them, and checks either the error message
 * or single pixels of the resulting bitmap. A writer collects the records, the small helpers add
 * them, and Finish() yields the bytes that go to the decoder; only the size limit test goes
 * through a file on disk. Records act on the state left by earlier ones, so mapping, pen and brush
 * must be added before the shape that relies on them. Drawings that must be refused for their cost
 * stand beside ones that look heavy but must still draw, which holds the cost limit from both
 * sides.
 */
#include "platform/codecs/Metafile.h"
#include "platform/codecs/PictureRegistry.h"
#include "fixtures/EmfWriter.h"
#include "fixtures/WmfWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace codecs {
namespace {

using testing::EmfWriter;
using testing::WmfWriter;

// Width and height of the EMF pictures in pixels; the last row and column are therefore kSide - 1,
// which the shapes below use as their far edge.
constexpr int kSide = 400;

// A 400 x 400 pixel EMF with a red brush and a black hairline selected.
std::vector<std::uint8_t> Emf(const std::function<void(EmfWriter&)>& draw) {
    EmfWriter w(kSide, kSide);
    // The create call writes the new handle here, so the select record can only be built after it.
    std::uint32_t brush = 0;
    w.Add(
        createbrushindirect_set(&brush, w.Handles(), U_LOGBRUSH{U_BS_SOLID, U_RGB(255, 0, 0), 0}));
    w.Add(selectobject_set(brush, w.Handles()));
    draw(w);
    return w.Finish();
}

// `n` points running left to right, up and down between rows 0 and `height`.
std::vector<U_POINT16> Zigzag(int n, int height) {
    // Even points lie on row `height`, odd ones on row 0, so each edge crosses the full height.
    // Columns run from 0 to at most kSide - 1. The product i * 399 is an int and would overflow
    // beyond some five million points.
    std::vector<U_POINT16> p(n);
    for (int i = 0; i < n; ++i)
        p[i] = {static_cast<int16_t>(i * (kSide - 1) / n),
                static_cast<int16_t>(i % 2 ? 0 : height)};
    return p;
}

// The bounds name the whole picture whatever the points are, so they say nothing about how much
// the polygon really covers.
void Polygon(EmfWriter& w, const std::vector<U_POINT16>& p) {
    w.Add(U_EMRPOLYGON16_set(U_RECTL{0, 0, kSide - 1, kSide - 1}, static_cast<uint32_t>(p.size()),
                             p.data()));
}

// `size` must stay below kSide, or the modulus becomes zero or negative. With size 399 the modulus
// is 1 and all ellipses lie at (0, 0); with size 6 it is 394, and as 7 and 13 share no factor with
// it, the positions repeat after 394 ellipses.
void Ellipses(EmfWriter& w, int n, int size) {
    for (int i = 0; i < n; ++i) {
        const int x = i * 7 % (kSide - size), y = i * 13 % (kSide - size);
        w.Add(U_EMRELLIPSE_set(U_RECTL{x, y, x + size, y + size}));
    }
}

// Scales about the origin and affects only records added later, so it has to come before the
// shape.
void Magnified(EmfWriter& w, float by) {
    w.Add(U_EMRSETWORLDTRANSFORM_set(xform_set(by, 0, 0, by, 0, 0)));
}

// A drawing and the label that a failure prints; `draw` runs with the red brush already selected
// by Emf().
struct EmfCase {
    const char* name;
    std::function<void(EmfWriter&)> draw;
};

// The cost lies in the painting, not in the number of records. The ellipses' boxes add up to
// 100,000 x 399 x 399, about 16 billion pixels. The magnified zigzag spans only 4 rows in its own
// units, but 4 x 100 = 400 on the picture, so a cost taken from untransformed coordinates would
// miss it.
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
        // Has to be an ASSERT: error() is read next and is meaningful only after a failure.
        ASSERT_FALSE(b.ok());
        EXPECT_EQ(b.error().message, "emf: too costly to draw");
        EXPECT_FALSE(DecodePicture(file, "emf", 648).ok()); // the builders' loading call
    }
}

// The counterpart of the refusals: the same 40,000-point zigzag without magnification has edges of
// 4 rows, some 160,000 row crossings instead of 16 million, and must be drawn.
TEST(EmfWork, LegitimateDrawingsStillLoad) {
    std::vector<U_POINT16> outline(100000); // a fine circle of radius 150 about the middle
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // 2 * M_PI makes the whole expression floating point, so i / size does not truncate to
        // zero. The circle is about 942 pixels around, which puts roughly 106 points on each pixel
        // of outline.
        const double a = 2 * M_PI * i / outline.size();
        outline[i] = {static_cast<int16_t>(std::lround(200 + 150 * std::cos(a))),
                      static_cast<int16_t>(std::lround(200 + 150 * std::sin(a)))};
    }
    const EmfCase cases[] = {
        {"2,000 small ellipses",
         [](EmfWriter& w) {
             Ellipses(w, 2000, 6);
             w.Add(U_EMRRECTANGLE_set(U_RECTL{190, 190, 210, 210}));
         }},
        {"a 100,000-point outline", [&](EmfWriter& w) { Polygon(w, outline); }},
        {"a flat zigzag",
         [](EmfWriter& w) {
             Polygon(w, Zigzag(40000, 4));
             w.Add(U_EMRRECTANGLE_set(U_RECTL{190, 190, 210, 210}));
         }},
    };
    for (const EmfCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = ReadEmf(Emf(c.draw));
        ASSERT_TRUE(b.ok()) << b.error().message;
        EXPECT_EQ(b->Width(), kSide);
        // The middle must be red in all three cases: the circle covers it by itself, while the
        // small ellipses and the flat zigzag need the extra rectangle from 190 to 210. Row 390
        // lies below the circle, which ends at row 350, and must stay blank.
        EXPECT_EQ(b->Pixel(200, 200).Rgb(), 0xFF0000u);
        EXPECT_EQ(b->Pixel(200, 390).Rgb(), 0xFFFFFFu);
    }
}

TEST(MetafileLoad, FilesBeyondTheMetafileLimitAreRefusedUnread) {
    // Sparse: a gigabyte of claimed drawing costs no disk.
    for (const char* name : {"huge.wmf", "huge.emf"}) {
        SCOPED_TRACE(name);
        const auto path = std::filesystem::temp_directory_path() / name;
        {
            // The inner block closes the stream, so its buffered bytes are on disk before
            // resize_file extends the file; a later flush would otherwise work against the resize.
            std::ofstream f(path, std::ios::binary);
            // Both names get these EMF bytes, the .wmf one too; the size alone has to cause the
            // refusal, before the content matters.
            const auto header = Emf([](EmfWriter&) {});
            f.write(reinterpret_cast<const char*>(header.data()), header.size());
        }
        std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
        const auto b = LoadPicture(path.string(), 648);
        ASSERT_FALSE(b.ok());
        EXPECT_NE(b.error().message.find("file too large"), std::string::npos) << b.error().message;
        std::filesystem::remove(path);
    }
}

// --- WMF -------------------------------------------------------------

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00A000, kBlue = 0x0000FF, kWhite = 0xFFFFFF,
                        kBlack = 0x000000, kYellow = 0xFFC800, kPurple = 0x800080;

// Takes 0xRRGGBB, the form Rgb() returns, so one constant serves for drawing and for checking. The
// top byte must be zero, as red is not masked: 0xFFC800 splits into 255, 200 and 0.
U_COLORREF Ref(std::uint32_t rgb) {
    return U_RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
// Serves for sizes as well as positions. Values must fit 16 signed bits, since the cast drops the
// rest.
U_POINT16 At(int x, int y) {
    return {static_cast<int16_t>(x), static_cast<int16_t>(y)};
}
// Order is left, top, right, bottom, in the drawing's units.
U_RECT16 Rect(int l, int t, int r, int b) {
    return {static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r),
            static_cast<int16_t>(b)};
}

// Creates a new object on each call and selects it; the earlier brush is not deleted and keeps its
// place in the object table.
void Brush(WmfWriter& w, std::uint32_t rgb, std::uint16_t style = U_BS_SOLID,
           std::uint16_t hatch = 0) {
    std::uint32_t h = 0;
    w.Add(wcreatebrushindirect_set(&h, w.Handles(), U_WLOGBRUSH_set(style, Ref(rgb), hatch)));
    w.Add(wselectobject_set(h, w.Handles()));
}
// The width is in the drawing's units, so its thickness in pixels follows the mapping. U_PS_NULL
// leaves shapes without an outline.
void Pen(WmfWriter& w, std::uint16_t style, std::uint16_t width, std::uint32_t rgb = kBlack) {
    std::uint32_t h = 0;
    w.Add(wcreatepenindirect_set(&h, w.Handles(), U_PEN_set(style, width, Ref(rgb))));
    w.Add(wselectobject_set(h, w.Handles()));
}
// Says which part of the drawing's coordinates fills the picture. A negative height makes y run
// upwards, with `y` then the value at the top edge.
void Window(WmfWriter& w, int x, int y, int width, int height) {
    w.Add(U_WMRSETWINDOWORG_set(At(x, y)));
    w.Add(U_WMRSETWINDOWEXT_set(At(width, height)));
}
// libUEMF 0.2.8 writes this record with the window extent's function
// number; the record is otherwise right, so its number is mended here.
void ViewportExt(WmfWriter& w, int width, int height) {
    // The record's size fills bytes 0 to 3 and its function number bytes 4 and 5, low byte first.
    // Changing byte 4 turns 0x020C into 0x020E; unmended, the viewport's size would replace the
    // window's extent.
    char* r = U_WMRSETVIEWPORTEXT_set(At(width, height));
    r[4] = 0x0E;
    w.Add(r);
}

// A bitmap position in pixels, not drawing units, and the colour expected there as 0xRRGGBB.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};

// Colours must match exactly, so probes belong well inside an area or on a line that fills its
// pixel. EXPECT lets the remaining probes report after one fails.
void ExpectPixels(const gfx::Bitmap& b, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes)
        EXPECT_EQ(b.Pixel(p.x, p.y).Rgb(), p.rgb) << "at " << p.x << ", " << p.y;
}

// ASSERT cannot be used in a function that returns a value, so a failed decode is recorded and an
// empty bitmap returned. Callers that assert the size next stop there instead of probing it.
gfx::Bitmap Drawn(const std::vector<std::uint8_t>& file) {
    auto b = DecodePicture(file, "wmf", 0); // the builders' loading call
    EXPECT_TRUE(b.ok()) << b.error().message;
    return b ? std::move(*b) : gfx::Bitmap();
}

TEST(WmfDrawing, FilledShapesAreFilledAndRoundedWhereTheyAreRound) {
    // Two inches by one at 1000 units an inch: 192 x 96 pixels.
    WmfWriter w(2, 1);
    w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    Window(w, 0, 0, 2000, 1000);
    // 20 units are 20 x 0.096 = 1.92 pixels, so the outline about the shapes' top edge at 9.6
    // covers rows from 8.6 to 10.6.
    Pen(w, U_PS_SOLID, 20);
    Brush(w, kRed);
    w.Add(U_WMRELLIPSE_set(Rect(100, 100, 900, 900)));
    Brush(w, kBlue);
    // The corner ellipse is 400 units across, a radius of 19.2 pixels; that is what leaves (108,
    // 11) outside the shape though inside its box.
    w.Add(U_WMRROUNDRECT_set(400, 400, Rect(1100, 100, 1900, 900)));
    const gfx::Bitmap b = Drawn(w.Finish());
    ASSERT_EQ(b.Width(), 192);
    ASSERT_EQ(b.Height(), 96);
    ExpectPixels(b, {
                        {48, 48, kRed},    // inside the ellipse
                        {14, 48, kRed},    // near its left end
                        {13, 13, kWhite},  // the corner of its box stays empty
                        {48, 9, kBlack},   // its outline
                        {144, 48, kBlue},  // inside the round rectangle
                        {108, 48, kBlue},  // along its straight side
                        {108, 11, kWhite}, // its rounded corners stay empty
                        {180, 84, kWhite},
                        {144, 10, kBlack}, // its outline
                    });
}

TEST(WmfDrawing, ArcsChordsPiesHatchesClippingAndPolygonsWithHoles) {
    WmfWriter w(3, 2); // 288 x 192 pixels
    w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    Window(w, 0, 0, 3000, 2000);
    Pen(w, U_PS_SOLID, 10);
    Brush(w, kRed);
    // Arcs run counterclockwise from the first point to the second, so going from the right end to
    // the left one passes over the top. The pie and the arc below follow the same rule.
    w.Add(U_WMRCHORD_set(At(900, 500), At(100, 500), Rect(100, 100, 900, 900))); // upper half
    Brush(w, kGreen);
    w.Add(U_WMRPIE_set(At(1900, 500), At(1500, 100), Rect(1100, 100, 1900, 900))); // upper right
    w.Add(U_WMRARC_set(At(2900, 500), At(2100, 500), Rect(2100, 100, 2900, 900)));
    Brush(w, kBlue, U_BS_HATCHED, U_HS_CROSS);
    // Without this the gaps between the hatch lines would be filled with the background colour
    // instead of leaving the page as it was.
    w.Add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    w.Add(U_WMRRECTANGLE_set(Rect(100, 1100, 900, 1900)));
    Brush(w, kYellow);
    w.Add(U_WMRSAVEDC_set());
    w.Add(U_WMRINTERSECTCLIPRECT_set(Rect(1100, 1100, 1500, 1900)));
    w.Add(U_WMRRECTANGLE_set(Rect(1100, 1100, 1900, 1900))); // its left half shows
    // Returns to the state saved last and so drops the clip. The polygons start at x = 2100,
    // beyond the clip's right edge at 1500, and would otherwise not show at all.
    w.Add(U_WMRRESTOREDC_set(-1));
    const U_POINT16 points[] = {At(2100, 1100), At(2900, 1100), At(2500, 1900),
                                At(2400, 1300), At(2600, 1300), At(2500, 1500)};
    const uint16_t counts[] = {3, 3};
    Brush(w, kPurple);
    // Both triangles turn the same way, so the inner one becomes a hole only under the alternate
    // fill rule, the default; a winding fill would paint it purple.
    w.Add(U_WMRPOLYPOLYGON_set(2, counts, points)); // no longer clipped
    const gfx::Bitmap b = Drawn(w.Finish());
    ASSERT_EQ(b.Width(), 288);
    ExpectPixels(b, {
                        {48, 30, kRed},
                        {48, 70, kWhite}, // the chord's half
                        {170, 30, kGreen},
                        {130, 30, kWhite},
                        {170, 70, kWhite}, // the pie's quarter
                        {240, 48, kWhite},
                        {240, 10, kBlack}, // the arc is a line only
                        {124, 144, kYellow},
                        {168, 144, kWhite}, // the clip
                        {240, 116, kPurple},
                        {240, 132, kWhite}, // the second polygon a hole in the first
                    });
    // Rows 110 to 179 of column 50 lie inside the rectangle, which spans rows 106 to 182. Pixels
    // of any other colour count for neither total.
    int hatched = 0, blank = 0; // the hatch: lines with gaps
    for (int y = 110; y < 180; ++y) {
        const std::uint32_t c = b.Pixel(50, y).Rgb();
        hatched += c == kBlue;
        blank += c == kWhite;
    }
    EXPECT_GT(hatched, 5);
    EXPECT_GT(blank, 40);
}

// `map` adds the mapping records, `red` is given in the units they set up, and the size and probes
// are in pixels of the result.
struct MappingCase {
    const char* name;
    double inchesWide, inchesHigh; // 0: no placeable header
    std::function<void(WmfWriter&)> map;
    U_RECT16 red;
    int width, height;
    std::initializer_list<Probe> probes;
};

TEST(WmfDrawing, MappingModesPlaceAndScaleTheDrawing) {
    const MappingCase cases[] = {
        {"MM_TEXT: the window is pixels",
         0,
         0,
         [](WmfWriter& w) { Window(w, 0, 0, 200, 100); },
         Rect(50, 25, 100, 75),
         200,
         100,
         {{75, 50, kRed}, {25, 50, kWhite}, {120, 50, kWhite}}},
        {"MM_TEXT without a window: what is drawn",
         0,
         0,
         [](WmfWriter&) {},
         Rect(10, 10, 60, 40),
         50,
         30,
         {{5, 5, kRed}, {45, 25, kRed}}},
        {"MM_ANISOTROPIC onto a viewport",
         0,
         0,
         [](WmfWriter& w) {
             w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
             // The scales differ: 300 / 1000 = 0.3 across and 300 / 500 = 0.6 down. Red, 500 by
             // 250 units from the window's origin, becomes the 150 x 150 top left quarter.
             Window(w, -500, -250, 1000, 500);
             ViewportExt(w, 300, 300);
         },
         Rect(-500, -250, 0, 0),
         300,
         300,
         {{75, 75, kRed}, {225, 75, kWhite}, {75, 225, kWhite}}},
        {"MM_ANISOTROPIC with a viewport origin",
         0,
         0,
         [](WmfWriter& w) {
             w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
             Window(w, 0, 0, 100, 100);
             // The origin must not enlarge the picture to 210 pixels. At two pixels a unit red is
             // 100 pixels wide, and (98, 98) lies just inside its far corner.
             w.Add(U_WMRSETVIEWPORTORG_set(At(10, 10)));
             ViewportExt(w, 200, 200);
         },
         Rect(0, 0, 50, 50),
         200,
         200,
         {{50, 50, kRed}, {98, 98, kRed}, {150, 50, kWhite}}},
        {"MM_ISOTROPIC keeps the aspect",
         0,
         0,
         [](WmfWriter& w) {
             w.Add(U_WMRSETMAPMODE_set(U_MM_ISOTROPIC));
             Window(w, 0, 0, 1000, 500);
             // Across the scale could be 0.3, down 0.6; the smaller serves both, so the 500 units
             // of height take 150 of the viewport's 300 pixels.
             ViewportExt(w, 300, 300);
         },
         Rect(0, 0, 500, 500),
         300,
         150,
         {{75, 75, kRed}, {225, 75, kWhite}}},
        {"placeable, the window's y running up",
         1,
         1,
         [](WmfWriter& w) {
             w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
             // y = 1000 is the top row and y = 0 the bottom, so red, from 0 to 500, fills rows 48
             // to 96 and (24, 72) is red.
             Window(w, 0, 1000, 1000, -1000);
         },
         Rect(0, 0, 500, 500),
         96,
         96,
         {{24, 72, kRed}, {24, 24, kWhite}, {72, 72, kWhite}}},
        {"placeable, the window moved",
         1,
         1,
         [](WmfWriter& w) {
             w.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
             Window(w, 500, 500, 1000, 1000);
         },
         Rect(500, 500, 1000, 1000),
         96,
         96,
         {{24, 24, kRed}, {72, 72, kWhite}}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        WmfWriter w(c.inchesWide, c.inchesHigh);
        c.map(w);
        // With no outline red covers just its rectangle. That matters most where the picture's
        // size comes from what is drawn: 10 to 60 by 10 to 40 gives 50 x 30, and pixel (5, 5) is
        // then unit (15, 15).
        Pen(w, U_PS_NULL, 0);
        Brush(w, kRed);
        w.Add(U_WMRRECTANGLE_set(c.red));
        const gfx::Bitmap b = Drawn(w.Finish());
        ASSERT_EQ(b.Width(), c.width);
        ASSERT_EQ(b.Height(), c.height);
        ExpectPixels(b, c.probes);
    }
}

TEST(WmfDrawing, RecordsThatMultiplyThePlayersWorkAreBounded) {
    // 500 clip rectangles copied by 300,000 saves and restores would take
    // seconds: refused. 200,000 brushes beyond a full object table take no
    // more than their records: drawn.
    WmfWriter many(1, 1);
    // One-unit strips with one-unit gaps between them cannot merge into fewer rectangles, so the
    // clip stays complex.
    for (int i = 0; i < 500; ++i)
        many.Add(U_WMREXCLUDECLIPRECT_set(Rect(2 * i, 0, 2 * i + 1, 1000)));
    // Each restore undoes the save before it, so the stack is never more than one deep here; the
    // cost is the repeated copying, about 300,000 x 500 rectangles. No shape is drawn, so counting
    // painted pixels alone would not catch it.
    for (int i = 0; i < 300000; ++i) {
        many.Add(U_WMRSAVEDC_set());
        many.Add(U_WMRRESTOREDC_set(-1));
    }
    const auto refused = ReadWmf(many.Finish());
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, "wmf: too costly to draw");

    // A window one unit wide blown up to 2000 pixels, a far point making
    // the drawing's extent wide: 3000 ellipses of one unit cover the whole
    // picture each, and cost that, whatever the extent.
    WmfWriter blownUp(0, 0);
    blownUp.Add(U_WMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    Window(blownUp, 0, 0, 1, 1);
    ViewportExt(blownUp, 2000, 2000);
    Pen(blownUp, U_PS_NULL, 0);
    Brush(blownUp, kRed);
    // Draws nothing by itself; it only stretches the extent of the coordinates used.
    blownUp.Add(U_WMRMOVETO_set(At(32767, 32767)));
    for (int i = 0; i < 3000; ++i)
        blownUp.Add(U_WMRELLIPSE_set(Rect(0, 0, 1, 1)));
    // The same through a window scaled down to one unit, 20 inches wide.
    WmfWriter scaled(20, 20);
    Window(scaled, 0, 0, 20000, 20000);
    // The first point divides and the second multiplies: 20000 x 1 / 20000 leaves a window of one
    // unit, spread over 20 inches or 1920 pixels.
    scaled.Add(U_WMRSCALEWINDOWEXT_set(At(20000, 20000), At(1, 1)));
    Pen(scaled, U_PS_NULL, 0);
    Brush(scaled, kRed);
    for (int i = 0; i < 3000; ++i)
        scaled.Add(U_WMRELLIPSE_set(Rect(0, 0, 1, 1)));
    for (auto file : {blownUp.Finish(), scaled.Finish()}) {
        const auto costly = ReadWmf(file);
        ASSERT_FALSE(costly.ok());
        EXPECT_EQ(costly.error().message, "wmf: too costly to draw");
    }

    WmfWriter full(1, 1);
    // These records are built without the writer's handle table, which therefore still counts its
    // places as free and gives Brush() below a handle that in the file belongs to a blue brush.
    for (int i = 0; i < 200000; ++i)
        full.Add(U_WMRCREATEBRUSHINDIRECT_set(U_WLOGBRUSH_set(U_BS_SOLID, Ref(kBlue), 0)));
    Brush(full, kRed); // finds no free place; its selection takes the first brush
    full.Add(U_WMRRECTANGLE_set(Rect(0, 0, 500, 500)));
    ExpectPixels(Drawn(full.Finish()), {{24, 24, kBlue}});
}

TEST(WmfDrawing, EmbeddedPicturesAndText) {
    WmfWriter w(2, 1); // 192 x 96 pixels, 1000 units an inch
    // A 2 x 2 picture, bottom row first: blue, green; then red, white.
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    const char pixels[16] = {'\xFF', 0, 0,      0,      '\xA0', 0,      0, 0,
                             0,      0, '\xFF', '\xFF', '\xFF', '\xFF', 0, 0};
    // The four source pixels are stretched to 1000 x 1000 units, 48 x 48 screen pixels each, so
    // the probes at 24 and 72 hit their middles.
    w.Add(U_WMRSTRETCHDIB_set(At(0, 0), At(1000, 1000), At(0, 0), At(2, 2), U_DIB_RGB_COLORS,
                              U_SRCCOPY, info, sizeof pixels, pixels));
    std::free(info);
    U_FONT* font =
        U_FONT_set(-300, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, const_cast<char*>("Arial"));
    std::uint32_t h = 0;
    w.Add(wcreatefontindirect_set(&h, w.Handles(), font));
    std::free(font);
    w.Add(wselectobject_set(h, w.Handles()));
    w.Add(U_WMRSETBKMODE_set(U_TRANSPARENT));
    w.Add(U_WMRSETTEXTCOLOR_set(Ref(kBlue)));
    w.Add(U_WMRTEXTOUT_set(At(1100, 200), const_cast<char*>("Mm")));
    const gfx::Bitmap b = Drawn(w.Finish());
    ExpectPixels(b, {{24, 24, kRed}, {72, 24, kWhite}, {24, 72, kBlue}, {72, 72, kGreen}});
    // The letters, about 29 pixels high, from (106, 19) on in blue; nothing
    // above or left of them.
    int blue = 0, stray = 0;
    // Starting at column 100 keeps out the picture, which ends at 96 and has a blue quarter of its
    // own. Ink is anything not white, so blended edges count as stray but not as blue; the bounds
    // leave two pixels of slack about (106, 19).
    for (int y = 0; y < 96; ++y)
        for (int x = 100; x < 192; ++x) {
            const bool ink = b.Pixel(x, y).Rgb() != kWhite;
            if (ink && (y < 17 || x < 104)) ++stray;
            blue += b.Pixel(x, y).Rgb() == kBlue;
        }
    EXPECT_GT(blue, 150);
    EXPECT_EQ(stray, 0);
}

} // namespace
} // namespace codecs
