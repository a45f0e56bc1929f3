/*
 * Renders the main window empty and with a dealt puzzle, then the about window, and looks for
 * fixed colours in chosen rectangles. The order matters: the empty picture must be taken before a
 * puzzle is opened, and the clock must be switched on before the second one. The rectangles come
 * mostly from the controls themselves, so they follow the layout.
 */
#include "tests/support/ColourCensus.h"
#include "tests/tilbo/FensterFixture.h"

namespace tilbo::test {
namespace {

using gfx::Color;
using gfx::Rect;
using test_support::ExpectColours;

// The expected colours are written out here as numbers, so a colour changed in the program shows
// up as a difference.
constexpr Color kWindow = Color::FromRgb(0xCDCEE4);
constexpr Color kTitle = Color::FromRgb(0x8080FF);
constexpr Color kLight = Color::FromRgb(0xAAAAFF);
constexpr Color kShadow = Color::FromRgb(0x777799);
constexpr Color kLabels = Color::FromRgb(0x6575AB);
constexpr Color kTurned = Color::FromRgb(0xFFFF80);
constexpr Color kNavy = Color::FromRgb(0x000080);
constexpr Color kButtonFrame = Color::FromRgb(0x30389C);

Rect FormRect(const ui::Control& c) {
    return c.FormRect();
}
// The two lines the about window letters onto its title picture.
Rect AboutText(const TForm2& about) {
    // Measured from the middle of the window, the 60 px strip stays on the centred text whatever
    // the width.
    const int mitte = about.ClientWidth() / 2;
    return {mitte - 30, 1 + 85, mitte + 30, 1 + 100};
}
// A button's face without its frame.
Rect Inside(Rect r) {
    // Taking 3 px off each side keeps the frame's pixels out of the check for the caption.
    return {r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
}

// The fixed colours of the main window before and after dealing a puzzle
// with turned pieces, and of the about window: every label by its own ink,
// so that two swapped colours show.
TEST_F(Fenster, EveryWindowShowsItsFixedColoursInEachState) {
    ASSERT_TRUE(Starten());
    const gfx::Bitmap empty = Bild();
    const int w = f->ClientWidth(), h = f->ClientHeight();
    // Right and bottom edges are exclusive: the window patch is 4 x 4, so 16 asks for all of it,
    // and the bevel rows are one pixel high and may miss one pixel of their width.
    ExpectColours(empty, {
                             {"title panel",
                              {FormRect(*f->Panel1).left, 7, FormRect(*f->Panel1).left + 30, 8},
                              kTitle,
                              25},
                             {"title text", FormRect(*f->Label1), Color::White(), 1, kTitle},
                             {"bevel light", {0, 0, w, 1}, kLight, w - 1},
                             {"bevel shadow", {0, h - 1, w, h}, kShadow, w - 1},
                             {"window", {w - 12, h / 2, w - 8, h / 2 + 4}, kWindow, 16},
                             {"load button face", FormRect(*f->rbutton1), kTitle, 500},
                             {"load button caption", Inside(FormRect(*f->rbutton1)), Color::White(),
                              1, kTitle},
                             {"load button frame", FormRect(*f->rbutton1), kButtonFrame, 100},
                         });

    // The last argument switches turning on; without turned pieces there would be no notice and no
    // turning hint to look at.
    Oeffnen(Puzzle(3, 2, 1));
    // The clock is off by default, so it is switched on here with the mouse.
    const gfx::Point uhr = Mitte(*f->uhrod);
    host->MouseMove(*f, uhr.x, uhr.y);
    host->MouseDown(*f, uhr.x, uhr.y);
    host->MouseUp(*f, uhr.x, uhr.y);
    // A hidden label would leave only background in its rectangle. Stopping here names the real
    // cause instead of a missing colour.
    ASSERT_TRUE(f->Label3->Visible());
    ASSERT_TRUE(f->Label6->Visible());
    ASSERT_TRUE(f->Label7->Visible());
    const gfx::Bitmap dealt = Bild();
    ExpectColours(
        dealt, {
                   {"clock", FormRect(*f->Label3), kLabels, 1, kWindow},
                   {"piece count", FormRect(*f->Label4), kLabels, 1, kWindow},
                   {"turned pieces", FormRect(*f->Label5), kLabels, 1, kWindow},
                   {"turned pieces notice in the title", FormRect(*f->Label7), kTurned, 1, kTitle},
                   {"turning hint on the board", FormRect(*f->Label6), kNavy, 1, Color::White()},
                   {"title panel after the notice", FormRect(*f->Panel1), kTitle, 1000},
               });

    TForm2& about = *fenster->form2;
    Klick(*f->Image1);
    ASSERT_TRUE(about.Visible());
    // Bild draws only the main window, so the about window is rendered directly, once the click on
    // Image1 has opened it.
    const gfx::Bitmap aboutShot = host->Render(about);
    ExpectColours(
        aboutShot,
        {
            {"about window", {0, 0, 2, about.ClientHeight()}, Color::FromRgb(0x0C0E74), 100},
            {"about text", AboutText(about), Color::FromRgb(0x5656AD), 1, Color::FromRgb(0xB6B9E9)},
        });
}

} // namespace
} // namespace tilbo::test
