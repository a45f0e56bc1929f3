/*
 * Renders the builder window without a picture and again after loading one, and checks chosen
 * areas for fixed colours. Areas are worked out from the positions of the controls, so they move
 * along with the layout. Each entry gives a name, an area, the colour and a pixel count, and text
 * entries also name the background behind the letters.
 */
#include "tests/strapix_builder/BuilderFixture.h"
#include "tests/support/ColourCensus.h"

namespace strapix_builder::testing {
namespace {

using gfx::Color;
using gfx::Rect;
using test_support::ExpectColours;

constexpr Color kWindow = Color::FromRgb(0xE0E0E0);
constexpr Color kLight = Color::FromRgb(0xC0C0C0);
constexpr Color kShadow = Color::FromRgb(0x808080);
constexpr Color kOptionFrame = Color::FromRgb(0x909090);
constexpr Color kUnitOn = Color::FromRgb(0x2020D0);
// Same value as the shadow but a separate role: the label's grey turns into kUnitOn, while the
// sample box starts from the darker kSampleOff.
constexpr Color kUnitOff = Color::FromRgb(0x808080);
constexpr Color kSampleOff = Color::FromRgb(0x444444);

// The grid unit label's letters, left of the arrow picture beside them.
Rect UnitText(const TForm1& f) {
    const Rect r = f.Labelg->BoundsRect();
    // Ends where the arrow picture begins, so that its pixels cannot be taken for those of the
    // letters.
    return {r.left, r.top, f.pf->Left(), r.bottom};
}
// The left edge of the grid unit's sample box.
Rect SampleEdge(const TForm1& f) {
    const Rect r = f.anzeige->BoundsRect();
    // One pixel wide, so the inside of the box is not counted.
    return {r.left, r.top, r.left + 1, r.bottom};
}

// The fixed colours of the builder before and after a picture: bevel,
// dividers, title, the option frame, the grid unit label and its sample box
// switching from grey to blue.
TEST_F(BuilderWindow, ShowsItsFixedColoursBeforeAndAfterLoading) {
    const gfx::Bitmap empty = host.Render(*f);
    const int w = f->ClientWidth(), h = f->ClientHeight();
    const Rect title = f->Label1->BoundsRect();
    const int divider = f->Bild->Width() + 30;
    // A single column of pixels 10 left of Check1, running from 10 above it to 10 below the
    // button, which is the left side of the option frame.
    const Rect options{f->Check1->Left() - 10, f->Check1->Top() - 10, f->Check1->Left() - 9,
                       f->erstellen->Top() + f->erstellen->Height() + 10};
    // The counts follow from the areas: a divider strip of 2 x 100 has 200 pixels and the window
    // patch of 4 x 4 has 16. Edges that meet others at a corner expect slightly fewer than their
    // full length.
    ExpectColours(
        empty, {
                   {"title bar",
                    {title.left, title.top, title.left + 2, title.bottom},
                    Color::Black(),
                    60},
                   {"title text",
                    {title.left + 50, title.top, title.left + 200, title.bottom},
                    Color::White(),
                    1,
                    Color::Black()},
                   {"version text", f->Label4->BoundsRect(), Color::White(), 1, Color::Black()},
                   {"bevel light", {0, 0, w, 1}, kLight, w - 1},
                   {"bevel shadow", {0, h - 1, w, h}, kShadow, w - 1},
                   {"divider light", {divider, 100, divider + 2, 200}, kLight, 200},
                   {"divider shadow", {divider + 2, 100, divider + 4, 200}, kShadow, 200},
                   {"option frame", options, kOptionFrame, options.Height() - 1},
                   {"window", {w - 20, h / 2, w - 16, h / 2 + 4}, kWindow, 16},
                   {"grid unit label grey", UnitText(*f), kUnitOff, 1, kWindow},
                   {"grid unit sample dark", SampleEdge(*f), kSampleOff, f->anzeige->Height() - 2},
               });

    Load(800, 600);
    // The first bitmap still shows the empty window, so the new state needs its own rendering.
    const gfx::Bitmap loaded = host.Render(*f);
    ExpectColours(loaded,
                  {
                      {"grid unit label blue", UnitText(*f), kUnitOn, 1, kWindow},
                      {"grid unit sample blue", SampleEdge(*f), kUnitOn, f->anzeige->Height() - 2},
                      {"status text", f->status->BoundsRect(), Color::Black(), 1, kWindow},
                  });
}

} // namespace
} // namespace strapix_builder::testing
