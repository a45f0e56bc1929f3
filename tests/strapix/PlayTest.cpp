/*
 * Plays the puzzle window through simulated mouse input and simulated time. Tests load a puzzle,
 * drag bars or click buttons through the fixture's helpers, then read the controls, the game state
 * and the host's records. A drop runs its glide home before it returns, so anything meant to
 * happen meanwhile has to be scheduled with host.At beforehand. Effects that go on afterwards,
 * such as the verdict's blinking, are awaited with host.Advance.
 */
#include "tests/strapix/PlayerWindowFixture.h"

namespace strapix::testing {
namespace {

using gfx::Point;

// The board is 240 x 80 pixels in cells of 40, and the bars are two cells long, so the tolerance
// is 40 / 2 - 2 = 18. For the right edge 240 + 18 - 80 = 178 is the last accepted offset, and it
// snaps to column 4, the last one where the bar fits.
TEST_F(PlayerWindow, DropsAtTheToleranceEdgesAreAcceptedOneMorePixelIsNot) {
    struct Case {
        const char* what;
        int dx, dy; // bar's top-left relative to the board's
        bool accepted;
        // Compared just for accepted drops; refused cases leave both at 0.
        int column, row;
    } cases[] = {
        {"t left of the board", -18, 0, true, 0, 0},
        {"t + 1 left of the board", -19, 0, false, 0, 0},
        {"t above the board", 0, -18, true, 0, 0},
        {"t + 1 above the board", 0, -19, false, 0, 0},
        {"right end t past the board", 240 + 18 - 80, 0, true, 4, 0},
        {"right end t + 1 past the board", 240 + 19 - 80, 0, false, 0, 0},
        {"bottom t below the board", 0, 80 + 18 - 40, true, 0, 1},
        {"bottom t + 1 below the board", 0, 80 + 19 - 40, false, 0, 0},
        {"21 pixels right of a boundary", 40 + 21, 0, true, 1, 0},
        {"22 pixels right of a boundary", 40 + 22, 0, true, 2, 0},
        {"21 pixels below a boundary", 0, 21, true, 0, 0},
        {"22 pixels below a boundary", 0, 22, true, 0, 1},
    };
    for (const auto& c : cases) {
        // Loading anew for each case resets the count of placed bars, so it can be compared with 0
        // or 1.
        Load(Pairs());
        ASSERT_EQ(f1->Mass(), 40);
        // Read before the drag, as the place a refused bar has to return to.
        const Point home = f1->Home();
        DragBarTo({Board().left + c.dx, Board().top + c.dy});
        EXPECT_EQ(f1->Spiel().Placed(), c.accepted ? 1 : 0) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(f1->Spiel().Belegt().IsCovered(c.column, c.row)) << c.what;
            EXPECT_TRUE(f1->Spiel().Belegt().IsCovered(c.column + 1, c.row)) << c.what;
        } else {
            // Glided back in 5-pixel steps every 6 ms.
            EXPECT_EQ(Bar().TopLeft(), home) << c.what;
            EXPECT_EQ(host.Sleeps().back(), 6) << c.what;
        }
        EXPECT_FALSE(f1->Dragging()) << c.what;
    }
}

TEST_F(PlayerWindow, PlacedBarIsDrawnOnTheBoardAtItsCell) {
    Load(Pairs());
    // The index and the picture are taken before the drop, because afterwards balken shows the
    // next bar.
    const int placed = f1->Spiel().Current();
    const gfx::Bitmap bar = f1->balken->Picture();
    DropOnCell(3, 1);
    const gfx::Bitmap& board = f1->schild->Picture();
    // Column 3 and row 1 begin at pixel (120, 40); the bar is 80 x 40.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(board.Pixel(120 + x, 40 + y), bar.Pixel(x, y)) << x << "," << y;
    // The placed bar keeps its index in the list, and its width of 0 marks it as used.
    EXPECT_EQ(f1->Spiel().Steine()[placed].W, 0);
    EXPECT_NE(f1->Spiel().Current(), placed);
    EXPECT_EQ(f1->Label4->Caption(), "noch 5 Teile ");
}

TEST_F(PlayerWindow, GlideHomeMovesFivePixelsPerStep) {
    Load(Pairs());
    const Point home = f1->Home();
    // Remembers how many sleeps came earlier, so that just those of this glide are counted.
    const std::size_t before = host.Sleeps().size();
    // Far left of the board, well outside the tolerance.
    DragBarTo({Board().left + 10, Board().bottom + 40});
    EXPECT_EQ(Bar().TopLeft(), home);
    // The horizontal way is the longer one here and alone sets the number of steps, since both
    // axes move at once.
    const int distance = std::max(home.x - (Board().left + 10), 0);
    const auto& sleeps = host.Sleeps();
    const auto steps = std::count(sleeps.begin() + static_cast<long>(before), sleeps.end(), 6);
    // Rounded up, because a last step shorter than 5 pixels still takes a turn: 283 pixels would
    // need 57.
    EXPECT_EQ(steps, (distance + 4) / 5);
    // The clock started with the drag and keeps running.
    EXPECT_EQ(f1->Timer1->Interval(), 1000);
}

TEST_F(PlayerWindow, APressOnTheGlidingBarDoesNotPickItUp) {
    Load(Pairs());
    const Point home = f1->Home();
    bool pressed = false;
    // Scheduled before the drag, since the glide is over when DragBarTo returns. At one step every
    // 6 ms, 30 ms falls early in the glide.
    host.At(host.Now() + 30, [&] {
        const gfx::Rect r = Bar();
        host.MouseDown(*f1, r.left + 3, r.top + 3);
        // Recorded so the test cannot pass merely because the press was not delivered.
        pressed = true;
    });
    DragBarTo({Board().left + 10, Board().bottom + 40});
    ASSERT_TRUE(pressed);
    EXPECT_FALSE(f1->Dragging());
    EXPECT_EQ(Bar().TopLeft(), home);
    // Completes the press made during the glide; the release must not place the bar either.
    host.MouseUp(*f1, home.x + 3, home.y + 3);
    EXPECT_EQ(f1->Spiel().Placed(), 0);
}

TEST_F(PlayerWindow, BarsMayBeDroppedOverPlacedBars) {
    Load(Pairs());
    DropOnCell(0, 0);
    const gfx::Bitmap second = f1->balken->Picture();
    DropOnCell(0, 0);
    // Cells already covered do not block a drop, and both bars count as placed.
    EXPECT_EQ(f1->Spiel().Placed(), 2);
    EXPECT_EQ(f1->schild->Picture().Pixel(10, 10), second.Pixel(10, 10));
    // (79, 39) is the last pixel of a bar of 80 x 40, so the newer picture has to cover the older
    // one right to its corner.
    EXPECT_EQ(f1->schild->Picture().Pixel(79, 39), second.Pixel(79, 39));
}

TEST_F(PlayerWindow, RightReleaseEndsALeftDrag) {
    Load(Pairs());
    // The offset of 80 and 40 is column 2, row 1. The last argument chooses the button that is
    // released.
    DragBarTo({Board().left + 80, Board().top + 40}, ui::MouseButton::Right);
    EXPECT_EQ(f1->Spiel().Placed(), 1);
    EXPECT_TRUE(f1->Spiel().Belegt().IsCovered(2, 1));
    EXPECT_FALSE(f1->Dragging());
    // The left release that follows changes nothing.
    host.MouseUp(*f1, Board().left + 85, Board().top + 45);
    EXPECT_EQ(f1->Spiel().Placed(), 1);

    // Refused with the right button: it glides home.
    const Point home = f1->Home();
    // 60 pixels below the board is far outside the tolerance of 18.
    DragBarTo({Board().left + 80, Board().bottom + 60}, ui::MouseButton::Right);
    EXPECT_EQ(f1->Spiel().Placed(), 1);
    EXPECT_EQ(Bar().TopLeft(), home);
}

TEST_F(PlayerWindow, PickingUpHidesAndConfinesThePointerAndStopsTheBlinking) {
    Load(Pairs());
    EXPECT_EQ(f1->Timer2->Interval(), 300);
    EXPECT_TRUE(f1->zusatz->Visible());
    // The bar is held 5 pixels in from its corner. The confinement limits the pointer, not the
    // bar, so this offset returns as the + 5 in all four limits below.
    const gfx::Point grab{Bar().left + 5, Bar().top + 5};
    host.MouseMove(*f1, grab.x, grab.y);
    host.MouseDown(*f1, grab.x, grab.y);
    EXPECT_TRUE(f1->Dragging());
    EXPECT_FALSE(ui::App().PointerVisible());
    EXPECT_FALSE(f1->zusatz->Visible());
    EXPECT_FALSE(f1->anf->Visible());
    EXPECT_EQ(f1->Timer2->Interval(), 0);
    const auto box = ui::App().Confinement();
    ASSERT_TRUE(box.has_value());
    // Confinement is in screen coordinates, hence the window's position is added. The bar itself
    // may range from (8, 40) to 8 pixels short of the right and bottom edges, less its own size of
    // 80 x 40.
    EXPECT_EQ(box->left, f1->Left() + 8 + 5);
    EXPECT_EQ(box->top, f1->Top() + 40 + 5);
    EXPECT_EQ(box->right, f1->Left() + f1->Width() - 80 - 8 + 5);
    EXPECT_EQ(box->bottom, f1->Top() + f1->Height() - 40 - 8 + 5);
    // Pulled far out of the window, the bar stays inside it.
    host.MouseMove(*f1, -500, -500);
    // The same limits seen from the bar: without the grab offset its corner stops at (8, 40).
    EXPECT_EQ(Bar().TopLeft(), (Point{8, 40}));
    host.MouseUp(*f1, -500, -500);
    EXPECT_TRUE(ui::App().PointerVisible());
    EXPECT_FALSE(ui::App().Confinement().has_value());
}

TEST_F(PlayerWindow, TeilWechselnAlternatesAndIsDisabledWithOneBarLeft) {
    // Three bars of one cell each, enough to see the button with three, two and one bar left.
    Load(Puzzle(40, {{1, 1, 1}}));
    EXPECT_TRUE(f1->next->Enabled());
    const int first = f1->Spiel().Current();
    Click(*f1->next);
    // The first click moves on by one index, and the remainder covers starting from the last bar.
    EXPECT_EQ(f1->Spiel().Current(), (first + 1) % 3);
    EXPECT_EQ(f1->zusatz->Left(), f1->Panel1->Left() - 4);

    DropHome();
    ASSERT_EQ(f1->Spiel().Remaining(), 2);
    EXPECT_TRUE(f1->next->Enabled());
    const int a = f1->Spiel().Current();
    Click(*f1->next);
    const int b = f1->Spiel().Current();
    EXPECT_NE(a, b);
    Click(*f1->next);
    // With two bars left, two clicks must come back to the first; the placed one is skipped.
    EXPECT_EQ(f1->Spiel().Current(), a);

    DropHome();
    ASSERT_EQ(f1->Spiel().Remaining(), 1);
    EXPECT_FALSE(f1->next->Enabled());
    EXPECT_EQ(f1->Label4->Caption(), "noch 1 Teil ");
}

TEST_F(PlayerWindow, WinningShowsGutBlinkingEightTimes) {
    Load(Puzzle(40, {{2, 1}, {3}}, true, true));
    Click(*f1->LSG);
    ASSERT_TRUE(host.IsShown(*f2));
    // Leaves one bar, so that the final drop can be watched from its start.
    while (f1->Spiel().Remaining() > 1)
        DropHome();

    std::vector<std::int64_t> toggles;
    bool last = false;
    const std::int64_t start = host.Now();
    // Probes visibility every 5 ms and notes the changes alone. Times are therefore up to 5 ms
    // late, which the margins below allow for. The probes are set before the last drop, as the
    // display may already be running while that call is still busy.
    for (int t = 1; t < 4000; t += 5)
        host.At(start + t, [&] {
            if (f1->stern->Visible() != last) {
                last = f1->stern->Visible();
                toggles.push_back(host.Now() - start);
            }
        });
    bool duringDisplay = false;
    // The buttons must be locked while the verdict is shown, so they are sampled in the middle of
    // it, not afterwards.
    host.At(start + 20, [&] {
        duringDisplay = !f1->Laden->Enabled() && !f1->hinter->Enabled() && !f1->LSG->Enabled();
    });
    DropHome();
    host.Advance(4000);

    EXPECT_EQ(f1->schild->Picture(), f1->loesung->Picture());
    EXPECT_TRUE(duringDisplay);
    // Shown, eight blinks ending visible, hidden after the pause.
    ASSERT_EQ(toggles.size(), 10u);
    EXPECT_LE(toggles[0], 360); // shown before the 350 ms pause
    // Even entries are moments of appearing, odd ones of vanishing. Entries 1 to 8 are the eight
    // changes, with seven gaps of 120 ms between them.
    EXPECT_NEAR(toggles[8] - toggles[1], 7 * 120, 12);
    // The last change is followed by its own 120 ms and then a pause of 2000 ms before the sign
    // goes away.
    EXPECT_NEAR(toggles[9] - toggles[8], 120 + 2000, 15);
    EXPECT_FALSE(f1->stern->Visible());
    EXPECT_EQ(f1->stern->Picture(), resources::Bitmap(resources::kGut));
    EXPECT_FALSE(host.IsShown(*f2));
    EXPECT_FALSE(f1->LSG->Down());
    EXPECT_FALSE(f1->LSG->Enabled());
    EXPECT_FALSE(f1->hinter->Enabled()); // every cell covered
    EXPECT_TRUE(f1->Laden->Enabled());
    EXPECT_FALSE(f1->Label4->Visible());
    EXPECT_EQ(f1->Timer1->Interval(), 0);
}

TEST_F(PlayerWindow, SwappingIdenticalBarsStillWins) {
    // Two equal rows of three cells: 120 x 80 pixels.
    bar_puzzle::Document doc = Puzzle(40, {{2, 1}, {2, 1}});
    // Both rows alike: bar 1 and bar 3 have the same picture.
    for (int y = 40; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            doc.picture.SetPixel(x, y, doc.picture.Pixel(x, y - 40));
    Load(doc);
    while (!f1->Spiel().Finished()) {
        const auto& s = f1->Spiel().CurrentStein();
        // Each bar goes to its own column but in the other row. None lies where it was cut from,
        // yet the finished picture equals the solution, and that has to count as a win.
        DropOnCell(s.X, 1 - s.Y);
    }
    host.Advance(4000);
    EXPECT_EQ(f1->stern->Picture(), resources::Bitmap(resources::kGut));
}

TEST_F(PlayerWindow, LastBarOnTheWrongRowLoses) {
    Load(Puzzle(40, {{2}, {2}}));
    DropHome();
    // The first bar lies in its own row, so the other row is where it is: the last bar covers it
    // and one row stays empty.
    DropOnCell(0, f1->Spiel().CurrentStein().Y == 0 ? 1 : 0); // onto the placed one
    host.Advance(4000);
    EXPECT_NE(f1->schild->Picture(), f1->loesung->Picture());
    EXPECT_EQ(f1->stern->Picture(), resources::Bitmap(resources::kNog));
    EXPECT_TRUE(f1->hinter->Enabled()); // a row is still empty
    EXPECT_TRUE(f1->LSG->Enabled());
    EXPECT_TRUE(f1->Laden->Enabled());

    // Both still work after the verdict: the empty row takes the new colour,
    // the covered one keeps its bar, and the solution shows while held.
    const int emptyRow = f1->Spiel().Belegt().IsCovered(0, 0) ? 1 : 0;
    const gfx::Bitmap before = f1->schild->Picture();
    // The answer is prepared before the click, because the dialog is opened and answered within
    // it.
    host.AnswerColorDialog(gfx::Color::Black());
    Click(*f1->hinter);
    // (20, 20) within a row is the middle of its first cell, away from the grid lines.
    EXPECT_EQ(f1->schild->Picture().Pixel(20, emptyRow * 40 + 20), gfx::Color::Black());
    EXPECT_EQ(f1->schild->Picture().Pixel(20, (1 - emptyRow) * 40 + 20),
              before.Pixel(20, (1 - emptyRow) * 40 + 20));
    // Press and Release are separate, because the solution is visible just while the button is
    // held.
    Press(*f1->LSG);
    EXPECT_TRUE(f1->loesung->Visible());
    EXPECT_EQ(host.Render(*f1).Pixel(Board().left + 1, Board().top + 1),
              f1->loesung->Picture().Pixel(1, 1));
    Release(*f1->LSG);
    EXPECT_FALSE(f1->loesung->Visible());
}

TEST_F(PlayerWindow, ClockRunsFromTheFirstDragAndCountsWhileHidden) {
    Load(Pairs());
    EXPECT_EQ(f1->Clock().Text(), "00:00:00");
    host.Advance(5000);
    EXPECT_EQ(f1->Clock().Text(), "00:00:00"); // not before the first drag
    EXPECT_FALSE(f1->Label2->Visible());

    Click(*f1->zt);
    EXPECT_TRUE(f1->zt->Down());
    EXPECT_TRUE(f1->Label2->Visible());
    DropOnCell(0, 0);
    host.Advance(3000);
    EXPECT_EQ(f1->Label2->Caption(), "00:00:03");
    host.MouseMove(*f1, Centre(*f1->Laden).x, Centre(*f1->Laden).y);
    SavePng(*f1, "clock.png");

    Click(*f1->zt);
    EXPECT_FALSE(f1->Label2->Visible());
    host.Advance(62000);
    // 3 seconds seen and 62 hidden make 65, so hiding the label does not stop the counting.
    EXPECT_EQ(f1->Clock().Text(), "00:01:05");
    EXPECT_EQ(f1->Label2->Caption(), "00:01:05");
    // Centred under "Puzzle laden".
    EXPECT_EQ(f1->Label2->Left(),
              f1->Laden->Left() + (f1->Laden->Width() - f1->Label2->Width()) / 2);

    // A failed load stops and clears the clock; the label keeps what the
    // pressed clock button gave it, and the button comes up.
    Click(*f1->zt);
    ASSERT_TRUE(f1->zt->Down());
    auto bytes = bar_puzzle::EncodeStpx(Pairs());
    // Cutting off the last 10 bytes makes the file incomplete, so that loading it fails.
    bytes.resize(bytes.size() - 10);
    Load(WriteBytes("cut.stpx", bytes));
    EXPECT_TRUE(f1->Label2->Visible());
    EXPECT_FALSE(f1->zt->Down());
    EXPECT_EQ(f1->Label2->Caption(), "00:00:00");
    EXPECT_EQ(f1->Timer1->Interval(), 0);
}

} // namespace
} // namespace strapix::testing

namespace strapix::testing {
namespace {

TEST_F(PlayerWindow, PlaysTheSamplePuzzleToAWin) {
    Load(std::string(SUITE_SOURCE_DIR) + "/samples/sample.stpx");
    ASSERT_TRUE(host.MessageBoxes().empty());
    // The size the layout gives for a board of 550 x 385 with grid unit 55.
    EXPECT_EQ(f1->Width(), 892);
    EXPECT_EQ(f1->Height(), 499);
    SavePng(*f1, "sample-loaded.png");
    const int total = f1->Spiel().Total();
    // Stops at half the bars, so that the pictures show placed bars beside empty cells.
    while (f1->Spiel().Remaining() > total / 2)
        DropHome();
    Press(*f1->LSG);
    SavePng(*f1, "sample-solution.png");
    Release(*f1->LSG);
    SavePng(*f1, "sample-half.png");
    while (f1->Spiel().Remaining() > 1)
        DropHome();
    // Scheduled before the last drop, to catch the window 100 ms later with the verdict on it;
    // after the full wait below, the sign would be hidden again.
    host.At(host.Now() + 100, [this] { SavePng(*f1, "sample-won.png"); });
    DropHome();
    host.Advance(4000);
    EXPECT_EQ(f1->stern->Picture(), resources::Bitmap(resources::kGut));
    EXPECT_EQ(f1->schild->Picture(), f1->loesung->Picture());
}

} // namespace
} // namespace strapix::testing
