/*
 * Checks how a picture is cut into hexagonal cells: the shape of one hexagon, the picture of a
 * single cell, and the preview with inverted outlines and a tinted ring around the cells. The
 * expected pixels are worked out here from Hexagon and CellGrid and then compared with what
 * CellCutting painted. CellCutting keeps the mask colour and the cell list between calls, so
 * several tests call it repeatedly on one object.
 */
#include "honeycomb/CellCutting.h"
#include "honeycomb/Hexagon.h"
#include "platform/gfx/Canvas.h"

#include <gtest/gtest.h>

namespace honeycomb {
namespace {

using gfx::Color;

CellSize M(int s) {
    return CellSize::makemass(s);
}

// Each channel wraps at 256, for example x = 40 gives 283 - 256 = 27 in red. Neighbouring pixels
// differ, so a picture shifted by one pixel does not pass unnoticed.
gfx::Bitmap Pattern(int w, int h) {
    gfx::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y,
                       Color(static_cast<std::uint8_t>(x * 7 + 3),
                             static_cast<std::uint8_t>(y * 3 + 1),
                             static_cast<std::uint8_t>((x + y) * 5)));
    return b;
}

Color Inverted(Color c) {
    return Color(255 - c.R(), 255 - c.G(), 255 - c.B());
}
// Halves are dropped: 0x60 and 0xFF give 351 / 2 = 175, which is 0xAF.
Color Blend(Color a, Color b) {
    return Color((a.R() + b.R()) / 2, (a.G() + b.G()) / 2, (a.B() + b.B()) / 2);
}

// The hexagon drawn through the canvas covers exactly the pixel sets the
// grid's tiling is proven on: filled, and as an outline only.
TEST(SechseckTest, DrawnHexagonIsTheMask) {
    const Color ink = Color::FromRgb(0x123456);
    for (int s = CellSize::kMin; s <= CellSize::kMax; s += 4) {
        const Hexagon hex(M(s));
        // Drawn at (4, 6), the hexagon has 10 spare pixels shared between the sides, so paint
        // outside its square is caught too. There the mask is asked about places such as (-4, -6)
        // and must say no.
        gfx::Bitmap filled(s + 10, s + 10), outline(s + 10, s + 10);
        gfx::Canvas f(filled), o(outline);
        f.SetPen({.color = ink});
        f.SetBrush({.color = ink});
        o.SetPen({.color = ink});
        // Without a fill the inside keeps the bitmap's colour, so the outline can be compared
        // alone.
        o.SetBrush({.style = gfx::BrushStyle::Clear});
        Sechseck(f, M(s), 4, 6);
        Sechseck(o, M(s), 4, 6);
        int wrongFill = 0, wrongOutline = 0;
        for (int y = 0; y < s + 10; ++y)
            for (int x = 0; x < s + 10; ++x) {
                // Adds 1 where drawing and mask disagree; counting gives one message per size
                // instead of one per pixel.
                wrongFill += (filled.Pixel(x, y) == ink) != hex.Contains(x - 4, y - 6);
                wrongOutline += (outline.Pixel(x, y) == ink) != hex.OnOutline(x - 4, y - 6);
            }
        EXPECT_EQ(wrongFill, 0) << s;
        EXPECT_EQ(wrongOutline, 0) << s;
    }
}

TEST(CellCuttingTest, BorderCellBlendsPictureWithMask) {
    // A square half outside the picture: inside pixels blend, outside ones keep the mask.
    const CellSize m = M(52);
    const gfx::Bitmap vorlage(100, 100, gfx::PixelFormat::Bgr24, Color::FromRgb(0x204060));
    CellCutting w;
    w.SetMaskenfarbe(Color::FromRgb(0x0000FF));
    // Cell column x shows picture column x - 26, so columns 0..25 have no picture. Row y shows
    // picture row y + 70, so rows from 30 on have none either.
    w.drauf(vorlage, m, -26, 70);
    const Hexagon hex(m);
    const gfx::Bitmap& z = w.Zellbild();
    ASSERT_EQ(z.Width(), 52);
    ASSERT_EQ(z.Height(), 52);
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 52; ++x) {
            // Outside the hexagon the cell picture is white. Inside, 0x204060 blended with
            // 0x0000FF gives 0x1020AF.
            Color want = Color::White();
            if (hex.Contains(x, y))
                want = vorlage.Contains(x - 26, y + 70) ? Color::FromRgb(0x1020AF)
                                                        : Color::FromRgb(0x0000FF);
            ASSERT_EQ(z.Pixel(x, y), want) << x << "," << y;
        }
}

TEST(CellCuttingTest, WhiteMaskBecomesAlmostWhite) {
    CellCutting w;
    EXPECT_EQ(w.Maskenfarbe(), Color::FromRgb(0x00FFFF));
    // White marks what lies outside the hexagon in the cell picture, so a white mask could not be
    // told from it. The nearby 0xFFFFFD is kept as it is.
    w.SetMaskenfarbe(Color::White());
    EXPECT_EQ(w.Maskenfarbe(), Color::FromRgb(0xFFFFFE));
    w.SetMaskenfarbe(Color::FromRgb(0xFFFFFD));
    EXPECT_EQ(w.Maskenfarbe(), Color::FromRgb(0xFFFFFD));
}

// After the cutting every picture pixel is one of three things: on a cell's
// outline (inverted), inside a cell (untouched) or in the ring (blended).
void ExpectCutPreview(const gfx::Bitmap& bild, const gfx::Bitmap& vorlage, const CellGrid& g,
                      Color mask) {
    const Hexagon hex(g.Mass());
    const int s = g.Mass().s;
    // 0 is the ring, 1 an outline, 2 the inside of a cell. What no cell claims stays 0.
    std::vector<int> kind(static_cast<std::size_t>(bild.Width()) * bild.Height(), 0);
    // The squares of neighbouring cells overlap, so a cell marks its own hexagon and leaves the
    // corners alone. The index is not checked: g must fit the picture.
    for (const Teil& t : g.Teile())
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x)
                if (hex.Contains(x, y))
                    kind[static_cast<std::size_t>(t.Y + y) * bild.Width() + t.X + x] =
                        hex.OnOutline(x, y) ? 1 : 2;
    int wrong = 0;
    for (int y = 0; y < bild.Height(); ++y)
        for (int x = 0; x < bild.Width(); ++x) {
            // Expected colours come from the untouched original, never from the painted picture.
            const Color v = vorlage.Pixel(x, y);
            const int k = kind[static_cast<std::size_t>(y) * bild.Width() + x];
            const Color want = k == 1 ? Inverted(v) : k == 2 ? v : Blend(v, mask);
            wrong += bild.Pixel(x, y) != want;
        }
    EXPECT_EQ(wrong, 0) << "s " << s;
}

TEST(CellCuttingTest, CuttingInvertsOutlinesAndTintsTheRing) {
    for (int s : kWabengroessen) {
        const CellGrid g(M(s), 4, 5);
        const gfx::Bitmap vorlage =
            Pattern(static_cast<int>(g.PictureWidth()), static_cast<int>(g.PictureHeight()));
        gfx::Bitmap bild = vorlage;
        CellCutting w;
        w.makewaben(bild, vorlage, g);
        EXPECT_EQ(w.Teile(), g.Teile());
        ExpectCutPreview(bild, vorlage, g, w.Maskenfarbe());
    }
}

TEST(CellCuttingTest, RepaintingTheTintReplacesItAndKeepsTheCells) {
    const CellGrid g(M(52), 3, 4);
    const gfx::Bitmap vorlage = Pattern(156, 172);
    gfx::Bitmap bild = vorlage;
    CellCutting w;
    w.makewaben(bild, vorlage, g);
    const auto teile = w.Teile();
    w.SetMaskenfarbe(Color::FromRgb(0x0000FF));
    // The ring is mixed from vorlage again. Mixed from bild, the second tint would lie on top of
    // the first.
    w.Waben(bild, vorlage, g, CellScope::RingOnly);
    w.SetMaskenfarbe(Color::FromRgb(0xFF8000));
    w.Waben(bild, vorlage, g, CellScope::RingOnly);
    EXPECT_EQ(w.Teile(), teile);
    ExpectCutPreview(bild, vorlage, g, Color::FromRgb(0xFF8000));
}

// Rows of 3, 2, 3 and 2 cells make 10. A list that was added to instead of replaced would hold 20.
TEST(CellCuttingTest, CuttingAgainListsTheCellsOnce) {
    const CellGrid g(M(52), 3, 4);
    const gfx::Bitmap vorlage = Pattern(156, 172);
    gfx::Bitmap bild = vorlage;
    CellCutting w;
    w.makewaben(bild, vorlage, g);
    bild = vorlage;
    w.makewaben(bild, vorlage, g);
    EXPECT_EQ(w.Teile().size(), 10u);
    EXPECT_EQ(TeileText(w.Teile().size()), " 10 Teile ");
}

} // namespace
} // namespace honeycomb
