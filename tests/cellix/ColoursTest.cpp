/*
 * Renders the player window in four states of one game, empty, playing, wrongly finished and
 * marking, and compares the colours in chosen rectangles with fixed values. The states build on
 * each other: each part of the test needs the clicks and drops of the parts before it. Text is
 * looked for by its ink colour on the given ground, so the shapes of the letters do not matter.
 */
#include "tests/cellix/PlayerWindow.h"
#include "tests/support/ColourCensus.h"

#include <vector>

namespace cellix::testing {
namespace {

using gfx::Color;
using gfx::Rect;
using test_support::ExpectColours;

constexpr Color kTitle = Color::FromRgb(0x008000);
constexpr Color kBack = Color::FromRgb(0xE3EDD1);
constexpr Color kLight = Color::FromRgb(0xC0CCC0);
constexpr Color kShadow = Color::FromRgb(0x306630);
constexpr Color kButton = Color::FromRgb(0x94C99A);
constexpr Color kButtonFrame = Color::FromRgb(0x004040);
constexpr Color kLabels = Color::FromRgb(0x004040);

// Leaves out 3 pixels on each side, so that the button's frame does not count as face.
Rect Face(const ui::Control& c) {
    const Rect r = c.BoundsRect();
    return {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
}
// The row of pixels just above the rectangle, one pixel longer at both ends; for the board this is
// the top edge of its frame.
Rect FrameAbove(const Rect& r) {
    return {r.left - 1, r.top - 1, r.right + 1, r.top};
}

// The fixed colours of the window when empty, while a game runs and after a
// wrong result: title bar, bevel, board frame, buttons, labels by their ink,
// the marking colours.
TEST_F(PlayerWindow, ShowsItsFixedColoursInEachState) {
    const gfx::Bitmap empty = host.Render(*f);
    const int w = f->ClientWidth(), h = f->ClientHeight();
    const Rect title = f->Label1->BoundsRect();
    ExpectColours(empty, {
                             {"title bar", {title.left, title.top, title.left + 3, title.bottom}, kTitle, 60},
                             {"title text",
                              {title.left + 40, title.top, title.left + 140, title.bottom},
                              Color::White(),
                              1,
                              kTitle},
                             {"version text", f->Label5->BoundsRect(), Color::White(), 1, kTitle},
                             {"bevel light", {0, 0, w, 1}, kLight, w - 1},
                             {"bevel shadow", {0, h - 1, w, h}, kShadow, w - 1},
                             {"board frame", FrameAbove(Board()), kShadow, Board().Width()},
                             {"load button face", Face(*f->Laden), kButton, 500},
                             {"load button caption", Face(*f->Laden), Color::Black(), 1, kButton},
                             {"load button frame", f->Laden->BoundsRect(), kButtonFrame, 100},
                         });

    Load(Puzzle());
    // The clock label stays hidden until this button is down, and its ink can be checked only
    // while it shows.
    Click(*f->zt);
    ASSERT_TRUE(f->Labelz->Visible());
    const gfx::Bitmap playing = host.Render(*f);
    ExpectColours(playing,
                  {
                      {"cells left", f->Label2->BoundsRect(), kLabels, 1, kBack},
                      {"clock", f->Labelz->BoundsRect(), kLabels, 1, kBack},
                      {"background button face", Face(*f->grund), kButton, 500},
                      {"board frame after loading", FrameAbove(Board()), kShadow, Board().Width()},
                  });

    // Fields 2 and 6 get each other's cells.
    std::vector<int> wohin(11);
    for (int z = 1; z <= 10; ++z)
        wohin[z] = z - 1;
    wohin[3] = 6;
    wohin[7] = 2;
    // The slot is looked up anew each time, because near the end some slots stay empty.
    while (f->spielLaeuft()) {
        const int slot = FullSlot();
        DropOn(slot, wohin[f->schieberTeil(slot)]);
    }
    // The show-errors button appears only after a wrong result, so the swap above is needed to see
    // it at all.
    ASSERT_TRUE(f->fehl->Visible());
    const gfx::Bitmap wrong = host.Render(*f);
    ExpectColours(wrong, {
                             {"show-errors button face", Face(*f->fehl), kTitle, 500},
                             {"show-errors caption", Face(*f->fehl), Color::White(), 1, kTitle},
                         });

    // This click brings up the five colour buttons.
    Click(*f->fehl);
    const gfx::Bitmap marking = host.Render(*f);
    ExpectColours(marking, {
                               {"red", Face(*f->Rot), Color::FromRgb(0xFF1010), 100},
                               {"grey", Face(*f->Weiss), Color::FromRgb(0x5D5D5D), 100},
                               {"green", Face(*f->Gruen), Color::FromRgb(0x00BB00), 100},
                               {"blue", Face(*f->Blau), Color::FromRgb(0x335BFB), 100},
                               {"yellow", Face(*f->Orange), Color::FromRgb(0xFFFF00), 100},
                           });
}

} // namespace
} // namespace cellix::testing
