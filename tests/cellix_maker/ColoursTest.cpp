/*
 * Renders the maker's window before and after a picture of 800 x 600 is loaded and checks chosen
 * areas for their colours. Each row names a rectangle, the colour looked for and a number of
 * pixels; rows for text also give the colour behind the ink. The first render has to be taken
 * before Load, because loading enables the create button and so changes its face.
 */
#include "tests/cellix_maker/MakerFixture.h"
#include "tests/support/ColourCensus.h"

namespace cellix_maker::testing {
namespace {

using gfx::Color;
using gfx::Rect;
using test_support::ExpectColours;

constexpr Color kWindow = Color::FromRgb(0x005000);
constexpr Color kBack = Color::FromRgb(0xE3EDD1);
// Shared by the status strip, the box at the lower right and the filling of the example cell.
constexpr Color kStatusBack = Color::FromRgb(0xD3DDC1);
constexpr Color kSection = Color::FromRgb(0x408040);
constexpr Color kLime = Color::FromRgb(0x00FF00);
constexpr Color kButton = Color::FromRgb(0x94C99A);
constexpr Color kDisabled = Color::FromRgb(0xF0F0F0);
constexpr Color kGrey = Color::FromRgb(0x808080);

// Leaves out 3 pixels on each side, so that the edge of a button does not count as its face; one
// of 80 x 24 would leave 74 x 18 = 1332 pixels.
Rect Face(const ui::Control& c) {
    const Rect r = c.BoundsRect();
    return {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
}

// The fixed colours of the maker before and after a picture is loaded:
// frame, title, status strip, the cell-size section, buttons enabled and
// disabled, labels black or grey by their ink.
TEST_F(MakerWindow, ShowsItsFixedColoursBeforeAndAfterLoading) {
    const gfx::Bitmap empty = host.Render(*f);
    // The numbers go with the areas: the panel border is 2 x 100 pixels and asks for all 200, the
    // outer frame is 900 x 4 = 3600 and asks for 3000. Text rows ask for 1, as ink covers only
    // part of a label.
    ExpectColours(empty, {
                             {"outer frame", {0, 0, 900, 4}, kWindow, 3000},
                             {"panel border", {750, 100, 752, 200}, kWindow, 200},
                             {"title text",
                              {f->Label1->Left() + 40, 0, f->Label1->Left() + 160, 38},
                              kLime,
                              1,
                              kWindow},
                             {"version text", f->Label5->BoundsRect(), kLime, 1, kWindow},
                             {"picture area", {100, 100, 110, 110}, kBack, 100},
                             {"status strip", {10, 770, 20, 780}, kStatusBack, 100},
                             {"box at the lower right", {760, 730, 770, 740}, kStatusBack, 100},
                             {"cell size heading", f->wabgr->BoundsRect(), kSection, 1, kBack},
                             {"load button face", Face(*f->Laden), kButton, 500},
                             {"load caption", Face(*f->Laden), Color::Black(), 1, kButton},
                             {"create button disabled", Face(*f->Erstellen), kDisabled, 500},
                             {"size label grey", f->Labelk->BoundsRect(), kGrey, 1, kBack},
                         });

    Load(800, 600);
    const gfx::Bitmap loaded = host.Render(*f);
    // The strip above the picture is one pixel high and reaches one pixel past it on both sides,
    // Width + 2 in all, of which Width are asked to be frame colour.
    ExpectColours(loaded,
                  {
                      {"create button enabled", Face(*f->Erstellen), kButton, 500},
                      {"mask colour button", Face(*f->farb), Color::FromRgb(0x00FFFF), 500},
                      {"available size class", f->Labelc4->BoundsRect(), Color::Black(), 1, kBack},
                      {"example cell outline", f->beispiel->BoundsRect(), kSection, 20},
                      {"example cell fill", f->beispiel->BoundsRect(), kStatusBack, 100},
                      {"frame round the picture",
                       {f->bild->Left() - 1, f->bild->Top() - 1,
                        f->bild->Left() + f->bild->Width() + 1, f->bild->Top()},
                       kWindow,
                       f->bild->Width()},
                  });
}

} // namespace
} // namespace cellix_maker::testing
