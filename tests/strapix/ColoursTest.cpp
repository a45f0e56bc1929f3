/*
 * Renders the player window and the window beside it and looks for fixed colours in chosen
 * rectangles. The test walks through the states in order: nothing loaded, a puzzle with the clock
 * shown, then the picture window opened. Each row handed to ExpectColours names a region, a colour
 * and a pixel count, and text rows add the colour behind the letters. Most regions come from the
 * controls' current bounds, so they are read after the state is reached.
 */
#include "tests/strapix/PlayerWindowFixture.h"
#include "tests/support/ColourCensus.h"

namespace strapix::testing {
namespace {

using gfx::Color;
using gfx::Rect;
using test_support::ExpectColours;

// Written out here instead of being taken from the program, so a colour changed there shows up as
// a failure.
constexpr Color kWindow = Color::FromRgb(0xD2D2A0);
constexpr Color kLight = Color::FromRgb(0xE2E2B0);
constexpr Color kShadow = Color::FromRgb(0xA2A270);
constexpr Color kBoardFrame = Color::FromRgb(0x727240);
constexpr Color kInk = Color::FromRgb(0x400000);
constexpr Color kBarFrame = Color::FromRgb(0x828250);

// The title's letters, right of the icon.
Rect TitleText(const ui::Control& title) {
    const Rect r = title.BoundsRect();
    return {r.left + 50, r.top, r.left + 150, r.bottom};
}

// Frames are drawn just outside the control, hence one pixel more on all sides. Right and bottom
// are exclusive.
Rect Around(const Rect& r) {
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}
// Sides are 0 top, 1 bottom, 2 left, 3 right, and each strip includes its corners. For r = {10,
// 20, 50, 60} side 3 is {50, 19, 51, 61}: one pixel wide and 42 high, two more than r itself.
Rect Outline(const Rect& r, int side) { // one side of the 1-pixel frame around r
    const Rect a = Around(r);
    switch (side) {
    case 0:
        return {a.left, a.top, a.right, a.top + 1};
    case 1:
        return {a.left, a.bottom - 1, a.right, a.bottom};
    case 2:
        return {a.left, a.top, a.left + 1, a.bottom};
    default:
        return {a.right - 1, a.top, a.right, a.bottom};
    }
}

// The fixed colours of the player in its empty, playing and end states and of
// the window beside it: title bar, bevel, divider, board frame, clock and count
// ink, the blinking bar frame.
TEST_F(PlayerWindow, EveryWindowShowsItsFixedColoursInEachState) {
    const gfx::Bitmap empty = host.Render(*f1);
    const Rect title = f1->Label1->BoundsRect();
    // The bevel rows ask for one pixel less than the edge is long, which leaves room for a corner
    // in the other bevel colour.
    ExpectColours(empty,
                  {
                      {"title bar",
                       {title.left, title.top, title.left + 2, title.bottom},
                       Color::Black(),
                       60},
                      {"title text", TitleText(*f1->Label1), Color::White(), 1, Color::Black()},
                      {"version text on the title bar", f1->Label3->BoundsRect(), Color::White(), 1,
                       Color::Black()},
                      {"window", {20, 60, 30, 70}, kWindow, 100},
                      {"bevel light", {0, 0, f1->Width(), 1}, kLight, f1->Width() - 1},
                      {"bevel shadow",
                       {0, f1->Height() - 1, f1->Width(), f1->Height()},
                       kShadow,
                       f1->Width() - 1},
                      {"board frame top", Outline(Board(), 0), kBoardFrame, Board().Width()},
                      {"board frame left", Outline(Board(), 2), kBoardFrame, Board().Height()},
                  });

    // All three rows add up to five cells of 40 pixels, so the board is 200 x 120.
    Load(Puzzle(40, {{2, 3}, {1, 4}, {5}}, false, true));
    Click(*f1->zt); // clock shown
    ASSERT_TRUE(f1->Label2->Visible());
    // The bar's frame blinks, so the picture is taken without advancing the clock after loading;
    // later the frame might be in its hidden phase.
    const gfx::Bitmap playing = host.Render(*f1);
    // 200 + 8 + 70 = 278 here. The divider is two light columns followed by two dark ones; 40 rows
    // of two pixels make the 80 expected of each.
    const int divider = Board().Width() + 8 + 70;
    ExpectColours(playing,
                  {
                      {"clock ink", f1->Label2->BoundsRect(), kInk, 1, kWindow},
                      {"count ink", f1->Label4->BoundsRect(), kInk, 1, kWindow},
                      {"board frame right", Outline(Board(), 3), kBoardFrame, Board().Height()},
                      {"divider light", {divider, 60, divider + 2, 100}, kLight, 80},
                      {"divider shadow", {divider + 2, 60, divider + 4, 100}, kShadow, 80},
                      {"blinking bar frame", f1->zusatz->BoundsRect(), kBarFrame, 20},
                  });

    Click(*f1->LSG); // the picture beside the board
    ASSERT_TRUE(host.IsShown(*f2));
    const gfx::Bitmap beside = host.Render(*f2);
    const Rect picture = f2->schild2->BoundsRect();
    const Rect title2 = f2->Label1->BoundsRect();
    // The last row samples the narrow strip under the picture: 4 x 3 pixels, of which 8 are asked
    // for.
    ExpectColours(
        beside,
        {
            {"side title bar",
             {title2.left, title2.top, title2.left + 2, title2.bottom},
             Color::Black(),
             60},
            {"side title text", TitleText(*f2->Label1), Color::White(), 1, Color::Black()},
            {"side bevel light", {0, 0, f2->Width(), 1}, kLight, f2->Width() - 1},
            {"side bevel shadow",
             {f2->Width() - 1, 0, f2->Width(), f2->Height()},
             kShadow,
             f2->Height() - 1},
            {"side picture frame", Outline(picture, 0), kBoardFrame, picture.Width()},
            {"side window", {2 * 4 + 1, f2->Height() - 12, 13, f2->Height() - 9}, kWindow, 8},
        });
}

} // namespace
} // namespace strapix::testing
