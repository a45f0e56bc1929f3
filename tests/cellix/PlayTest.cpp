/*
 * Plays games through the player window with simulated mouse and time: cells are dragged from
 * three slots to the board, then fields, positions and pictures are compared. The cell placed last
 * is an image of its own above the board and is painted into the board at the next placement, so
 * the tests look at the two separately. A drop may wait for a glide or the end display; what
 * should happen meanwhile is scheduled with host.At beforehand. Parts count from 1, fields from 0,
 * and part w belongs on field w - 1.
 */
#include "cellix/Wabenmaler.h"
#include "honeycomb/Hexagon.h"
#include "resources/Resources.h"
#include "resources/cellix/CellixArt.h"
#include "tests/cellix/PlayerWindow.h"

namespace cellix::testing {
namespace {

using gfx::Color;
using gfx::Point;

// The usual puzzle with correction switched on or off; it decides whether the cell placed last may
// be moved again.
honeycomb::CelxDocument MitKorrektur(bool korrektur = true) {
    honeycomb::CelxDocument d = Puzzle();
    d.korrekturAn = korrektur;
    return d;
}

TEST_F(PlayerWindow, PressOutsideTheHexagonStartsNoDragAndNoClock) {
    Load(Puzzle());
    const ui::Image& sl = *f->Schieber[0];
    // One pixel inside the square image but outside the hexagon drawn in it: the shape decides,
    // not the image's rectangle.
    const Point corner{sl.Left() + 1, sl.Top() + 1}; // black, left out
    host.MouseMove(*f, corner.x, corner.y);
    host.MouseDown(*f, corner.x, corner.y);
    EXPECT_FALSE(f->Zieht());
    EXPECT_EQ(sl.Left(), f->schieberX(0));
    host.MouseUp(*f, corner.x, corner.y);
    // Only the left button picks a cell up.
    const gfx::Point mitte = Centre(sl);
    host.MouseDown(*f, mitte.x, mitte.y, ui::MouseButton::Right);
    EXPECT_FALSE(f->Zieht());
    host.MouseUp(*f, mitte.x, mitte.y, ui::MouseButton::Right);
    host.Advance(5000);
    // Neither press was accepted, so five seconds later the clock still stands at 0.
    EXPECT_EQ(f->Spielzeit(), 0);
}

TEST_F(PlayerWindow, DraggedCellLiftsHidesThePointerAndIsConfined) {
    Load(Puzzle());
    const ui::Image& sl = *f->Schieber[1];
    const Point grab{sl.Left() + 26, sl.Top() + 26};
    host.MouseMove(*f, grab.x, grab.y);
    host.MouseDown(*f, grab.x, grab.y);
    ASSERT_TRUE(f->Zieht());
    // Picking up moves the cell by 2 pixels right and down, from its resting height of 54 to 56.
    EXPECT_EQ(sl.BoundsRect().TopLeft(), Point(f->schieberX(1) + 2, 56));
    EXPECT_FALSE(ui::App().PointerVisible());
    EXPECT_FALSE(sl.ShowHint());
    // Far right and far down: the top-left stops at E + 2 - s and height - 7 - s.
    host.MouseMove(*f, 2000, 2000);
    // On this board E is 184 and the height 318, so the cell stops at (134, 259) however far the
    // pointer goes.
    EXPECT_EQ(sl.Left(), f->Lage().E + 2 - 52);
    EXPECT_EQ(sl.Top(), f->Height() - 7 - 52);
    host.MouseMove(*f, -500, -500);
    EXPECT_EQ(sl.BoundsRect().TopLeft(), Point(8, 48));
    // Letting go outside the window must still bring the pointer back and lift the confinement.
    host.MouseUp(*f, -500, -500);
    EXPECT_TRUE(ui::App().PointerVisible());
    EXPECT_FALSE(ui::App().Confinement().has_value());
}

// The press switches the cell's hint off: no hint follows the hidden pointer
// during the drag, and none shows over the board afterwards.
TEST_F(PlayerWindow, NoHintShowsDuringOrAfterADrag) {
    Load(Puzzle());
    const ui::Image& img = *f->Schieber[0];
    const gfx::Point grab{img.Left() + img.Width() / 2, img.Top() + img.Height() / 2};
    host.MouseMove(*f, grab.x, grab.y);
    host.MouseDown(*f, grab.x, grab.y);
    // Ten moves 150 ms apart, then a second of rest, give a hint time to appear both during and
    // after the drag.
    for (int i = 1; i <= 10; ++i) {
        host.MouseMove(*f, grab.x + 3 * i, grab.y + 10 * i);
        host.Advance(150);
    }
    host.MouseUp(*f, grab.x + 30, grab.y + 100);
    host.Advance(1000);
    EXPECT_TRUE(host.ToolTipsShown().empty());
}

TEST_F(PlayerWindow, PlacedCellLiesOnItsFieldAndTheSlotIsDealtAgain) {
    Load(Puzzle());
    host.Advance(4000);
    EXPECT_EQ(f->Spielzeit(), 0); // the clock waits for the first press
    const int W = f->schieberTeil(0);
    // Copied before the drop, because the slot shows another cell afterwards.
    const gfx::Bitmap picture = f->Schieber[0]->Picture();
    DropOn(0, 4);
    // The field stores the part's number, not the slot it came from.
    EXPECT_EQ(f->Spiel().Felder()[4], W);
    EXPECT_EQ(f->letzteFeld(), 4);
    EXPECT_EQ(f->letzteNr(), W);
    EXPECT_TRUE(f->letzteWabe->Visible());
    EXPECT_EQ(f->letzteWabe->BoundsRect().TopLeft(), Field(4));
    EXPECT_TRUE(f->letzteWabe->Picture() == picture);
    EXPECT_TRUE(f->letzteKopie() == picture);
    EXPECT_EQ(f->Label2->Caption(), "noch 9 Teile");
    EXPECT_TRUE(f->Schieber[0]->Visible());
    EXPECT_EQ(f->Schieber[0]->BoundsRect().TopLeft(), Point(f->schieberX(0), 54));
    EXPECT_TRUE(f->Schieber[0]->ShowHint());
    host.Advance(3000);
    // Counted from the press of the first drop; the 4 seconds before it are left out.
    EXPECT_EQ(f->Spielzeit(), 3);

    // The next placement paints the cell before into the board.
    DropOn(0, 0);
    const gfx::Bitmap& board = f->Bild->Picture();
    // Quadrat gives the field's place within the board picture, Field its place in the window;
    // mixing them up would miss by the board's offset.
    const Point sq = f->Spiel().Quadrat(4);
    EXPECT_EQ(board.Pixel(sq.x + 26, sq.y + 26), picture.Pixel(26, 26));
    EXPECT_EQ(f->letzteWabe->BoundsRect().TopLeft(), Field(0));
}

TEST_F(PlayerWindow, RefusedDropsGlideBackToTheirSlot) {
    // Both drops aim at field 1. In the first case it is free, so the height alone is the reason
    // for the refusal.
    struct Case {
        const char* what;
        int dy; // relative to the board's top
        bool besetzt;
    } cases[] = {
        {"11 pixels above the board", -11, false},
        {"on a taken field", 0, true},
    };
    for (const auto& c : cases) {
        // Loading again gives each case an empty board and full slots.
        Load(Puzzle());
        if (c.besetzt) DropOn(0, 1);
        const std::vector<int> felder = f->Spiel().Felder();
        DragSlotTo(2, {Field(1).x, Board().top + c.dy});
        EXPECT_TRUE(f->Gleitet()) << c.what;
        EXPECT_EQ(f->Spiel().Felder(), felder) << c.what;
        EXPECT_FALSE(ui::App().Confinement().has_value()) << c.what;
        // After 15 ms the cell must still be away from its slot, which shows that it glides and
        // does not jump; 400 ms more are enough to arrive.
        host.Advance(15);
        EXPECT_NE(f->Schieber[2]->Top(), 54) << c.what;
        host.Advance(400);
        EXPECT_FALSE(f->Gleitet()) << c.what;
        EXPECT_EQ(f->Schieber[2]->BoundsRect().TopLeft(), Point(f->schieberX(2), 54)) << c.what;
        EXPECT_TRUE(f->Schieber[2]->Visible()) << c.what;
    }
}

TEST_F(PlayerWindow, CellLetGoALittleAboveTheFirstRowLandsInIt) {
    Load(Puzzle());
    // 10 pixels above the board still count as the first row, 11 no longer do, as the refused
    // drops show.
    DragSlotTo(1, {Field(2).x, Board().top - 10});
    EXPECT_EQ(f->letzteFeld(), 2);
}

TEST_F(PlayerWindow, OtherCellsCanBeTakenWhileOneGlidesHome) {
    Load(Puzzle());
    // 40 pixels above the board is too far for the first row, so the drop is refused and the glide
    // starts.
    DragSlotTo(0, {Board().left, Board().top - 40});
    host.Advance(30);
    ASSERT_TRUE(f->Gleitet());
    DragSlotTo(2, {Board().left + 60, Board().top - 40});
    host.Advance(30);
    const int W = f->schieberTeil(1);
    // With slots 0 and 2 sent home, the third cell is placed; neither glide may block the drop or
    // be cut short by it.
    DropHome(1);
    EXPECT_EQ(f->Spiel().Felder()[W - 1], W);
    host.Advance(500);
    EXPECT_EQ(f->Schieber[0]->BoundsRect().TopLeft(), Point(f->schieberX(0), 54));
    EXPECT_EQ(f->Schieber[2]->BoundsRect().TopLeft(), Point(f->schieberX(2), 54));
}

TEST_F(PlayerWindow, CellPlacedLastMovesToAFreeFieldAfterARefusedDrop) {
    Load(MitKorrektur());
    DropOn(0, 3);
    const int W = f->letzteNr();
    // The refused drop must not replace the cell placed last, which still has to be movable
    // afterwards.
    DragSlotTo(1, {Field(3).x, Field(3).y}); // taken: back to its slot
    host.Advance(400);
    Drag(*f->letzteWabe, Field(7), 0);
    EXPECT_EQ(f->Spiel().Felder()[7], W);
    // 0 marks an empty field: the move frees the old field as well as filling the new one.
    EXPECT_EQ(f->Spiel().Felder()[3], 0);
    EXPECT_EQ(f->letzteFeld(), 7);
    EXPECT_EQ(f->letzteWabe->BoundsRect().TopLeft(), Field(7));
    EXPECT_EQ(f->letztePos(), Field(7));
}

TEST_F(PlayerWindow, CellPlacedLastGlidesBackFromATakenField) {
    Load(MitKorrektur());
    DropOn(0, 0);
    DropOn(1, 5);
    const int W = f->letzteNr();
    // The wait for the glide must not go through the host's sleep, so the number of sleeps has to
    // stay the same.
    const std::size_t sleeps = host.Sleeps().size();
    Drag(*f->letzteWabe, Field(0), 0);
    // The release waited for the glide to end.
    EXPECT_FALSE(f->Gleitet());
    EXPECT_EQ(host.Sleeps().size(), sleeps);
    EXPECT_EQ(f->letzteWabe->BoundsRect().TopLeft(), Field(5));
    EXPECT_EQ(f->Spiel().Felder()[5], W);
    EXPECT_EQ(f->letzteFeld(), 5);
}

TEST_F(PlayerWindow, SlotCellGoesOnGlidingHomeWhileTheCellPlacedLastGlidesBack) {
    Load(MitKorrektur());
    DropOn(0, 0);
    DropOn(1, 5);
    DragSlotTo(2, Field(0)); // taken: on its way home
    ASSERT_TRUE(f->Gleitet());
    // A press on the gliding slot cell while the release below waits.
    host.At(host.Now() + 30, [&] {
        const Point p = Centre(*f->Schieber[2]);
        host.MouseDown(*f, p.x, p.y);
        host.MouseUp(*f, p.x, p.y);
    });
    Drag(*f->letzteWabe, Field(0), 0);
    // A press on a gliding cell is ignored, so no drag is left over from it.
    EXPECT_FALSE(f->Zieht());
    host.Advance(500);
    EXPECT_FALSE(f->Gleitet());
    EXPECT_EQ(f->Schieber[2]->BoundsRect().TopLeft(), Point(f->schieberX(2), 54));
}

TEST_F(PlayerWindow, CellPlacedLastStaysWithoutCorrection) {
    Load(MitKorrektur(false));
    DropOn(0, 0);
    // Field 1 is free, so only the switched-off correction keeps the cell where it is.
    Drag(*f->letzteWabe, Field(1), 0);
    EXPECT_EQ(f->letzteWabe->BoundsRect().TopLeft(), Field(0));
    EXPECT_EQ(f->Spiel().Felder()[1], 0);
}

TEST_F(PlayerWindow, TenCellsRefillSevenTimesThenEmptyTheSlots) {
    Load(Puzzle());
    std::vector<int> voll;
    for (int platz = 0; platz < 9; ++platz) {
        DropHome(FullSlot());
        int n = 0;
        // The slots show the smaller of 3 and the number of cells left: after 7 drops 3 remain,
        // then 2, then 1.
        for (const ui::Image* sl : f->Schieber)
            n += sl->Visible() ? 1 : 0;
        voll.push_back(n);
    }
    EXPECT_EQ(voll, (std::vector<int>{3, 3, 3, 3, 3, 3, 3, 2, 1}));
    // The label changes to the singular for the last cell.
    EXPECT_EQ(f->Label2->Caption(), "noch 1 Teil");
}

TEST_F(PlayerWindow, SolvedPuzzleShowsTheSmileBlinksAndEnds) {
    Load(Puzzle());
    while (f->Spiel().rest() > 1)
        DropHome(FullSlot());
    host.Advance(5000);
    // Taken before the last drop. The end display lasts 2710 ms, so equal values at the end also
    // show that the clock stopped before it.
    const long long zeit = f->Spielzeit();
    // While the last drop's display runs, the smile is up and loading waits.
    bool mitten = false;
    // The last drop returns only after the end display, so the look in between is scheduled; 1155
    // ms falls after the last blink change and before the picture goes.
    host.At(host.Now() + 1155, [&] {
        mitten = f->endbild->Visible() &&
                 f->endbild->Picture() == resources::Bitmap(resources::kCellixGut) &&
                 !f->Laden->Enabled();
    });
    DropHome(FullSlot());
    EXPECT_TRUE(mitten);
    EXPECT_FALSE(f->spielLaeuft());
    EXPECT_TRUE(f->Bild->Picture() == f->Loesung->Picture());
    EXPECT_FALSE(f->endbild->Visible());
    EXPECT_FALSE(f->fehl->Visible());
    EXPECT_TRUE(f->Laden->Enabled());
    // The pause that keeps the smile on show after the blinking.
    EXPECT_EQ(host.Sleeps().back(), 1500);
    // The slot row is gone and the board moved up.
    EXPECT_EQ(Board(), gfx::Rect::FromXywh(18, 58, 156, 172));
    // The window loses the 52 + 18 pixels of the slot row: 318 becomes 248.
    EXPECT_EQ(f->Height(), 172 + 76);
    EXPECT_FALSE(f->Label2->Visible());
    EXPECT_FALSE(f->jn->Visible());
    EXPECT_FALSE(f->sehen->Visible());
    host.Advance(3000);
    EXPECT_EQ(f->Spielzeit(), zeit); // stopped at the end
}

TEST_F(PlayerWindow, BlinkEndsVisibleAfterElevenTicks) {
    Load(Puzzle());
    while (f->Spiel().rest() > 1)
        DropHome(FullSlot());
    std::vector<bool> sichtbar;
    const std::int64_t t0 = host.Now();
    // Ticks come every 110 ms, so the samples sit halfway between them, at 55, 165, 275 and so on,
    // and do not depend on the order of events at a tick.
    for (int i = 0; i < 11; ++i)
        host.At(t0 + 55 + 110 * i, [&] { sichtbar.push_back(f->endbild->Visible()); });
    DropHome(FullSlot());
    EXPECT_EQ(sichtbar, (std::vector<bool>{true, false, true, false, true, false, true, false, true,
                                           false, true}));
    // 1210 ms of blinking and the 1500 ms pause are all the time the last drop takes.
    EXPECT_EQ(host.Now() - t0, 11 * 110 + 1500);
}

TEST_F(PlayerWindow, WrongResultMarksExactlyTheWrongFields) {
    Load(Puzzle());
    // Fields 2 and 6 get each other's cells, every other cell its own.
    std::vector<int> wohin(11);
    // Starts with every part on its own field, w - 1; then parts 3 and 7 change places.
    for (int w = 1; w <= 10; ++w)
        wohin[w] = w - 1;
    wohin[3] = 6;
    wohin[7] = 2;
    while (f->spielLaeuft()) {
        const int slot = FullSlot();
        DropOn(slot, wohin[f->schieberTeil(slot)]);
    }
    EXPECT_FALSE(f->Bild->Picture() == f->Loesung->Picture());
    EXPECT_TRUE(f->fehl->Visible());
    EXPECT_TRUE(f->fehl->Enabled());
    // A copy from before the marking, to tell changed pixels from untouched ones.
    const gfx::Bitmap vorher = f->Bild->Picture();

    Click(*f->fehl);
    EXPECT_FALSE(f->fehl->Visible());
    for (const common::TRButton* b : {f->Rot, f->Weiss, f->Gruen, f->Blau, f->Orange})
        EXPECT_TRUE(b->Visible());
    // Bound as a reference, since the counts after the click on blue must read the repainted
    // board.
    const gfx::Bitmap& board = f->Bild->Picture();
    const honeycomb::Hexagon hex(honeycomb::CellSize::makemass(52));
    // Counts the pixels of a field's hexagon outline that have exactly the given colour.
    auto markiert = [&](int feld, Color farbe) {
        const Point sq = f->Spiel().Quadrat(feld);
        int rand = 0;
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x)
                if (hex.OnOutline(x, y) && board.Pixel(sq.x + x, sq.y + y) == farbe) ++rand;
        return rand;
    };
    // The full length of the outline in pixels; a marked field must reach this number and a
    // correct one must stay at 0.
    const int outline = [&] {
        int n = 0;
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 52; ++x)
                n += hex.OnOutline(x, y) ? 1 : 0;
        return n;
    }();
    for (int feld = 0; feld < 10; ++feld)
        EXPECT_EQ(markiert(feld, Color::FromRgb(0xFF1010)), feld == 2 || feld == 6 ? outline : 0)
            << feld;
    // The dots of field 6 at odd pixels.
    const Point sq6 = f->Spiel().Quadrat(6);
    // The dots leave gaps: (27, 27) takes the marking colour, while its neighbour (26, 27) keeps
    // the picture.
    EXPECT_EQ(board.Pixel(sq6.x + 27, sq6.y + 27), Color::FromRgb(0xFF1010));
    EXPECT_EQ(board.Pixel(sq6.x + 26, sq6.y + 27), vorher.Pixel(sq6.x + 26, sq6.y + 27));

    Click(*f->Blau);
    EXPECT_EQ(f->Markierfarbe(), Color::FromRgb(0x335BFB));
    EXPECT_EQ(markiert(2, Color::FromRgb(0x335BFB)), outline);
    // A new colour replaces the old marking completely, with no red left on the outline.
    EXPECT_EQ(markiert(2, Color::FromRgb(0xFF1010)), 0);
    EXPECT_EQ(board.Pixel(sq6.x + 27, sq6.y + 27), Color::FromRgb(0x335BFB));
    EXPECT_TRUE(f->Blau->Down());
    EXPECT_FALSE(f->Rot->Down());
}

TEST_F(PlayerWindow, IdenticalLookingCellsSwappedCountAsSolved) {
    Load(Puzzle(52, 3, 4, true));
    while (f->spielLaeuft()) {
        const int slot = FullSlot();
        const int w = f->schieberTeil(slot);
        // Parts 1 and 2, which look the same, go to each other's fields; the others go to their
        // own.
        DropOn(slot, w == 1 ? 1 : w == 2 ? 0 : w - 1);
    }
    // By number both fields are wrong, yet the game counts as solved because the finished board
    // looks like the solution.
    EXPECT_EQ(f->Spiel().falscheFelder(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(f->Bild->Picture() == f->Loesung->Picture());
    EXPECT_FALSE(f->fehl->Visible());
}

TEST_F(PlayerWindow, MarkingOutlinesTheCellPlacedLastButNeverTheBoard) {
    Load(MitKorrektur());
    Click(*f->jn);
    ASSERT_TRUE(f->jn->Down());
    DropOn(0, 4);
    // The plain cell without its outline; it stays available while the image shown carries the
    // marking.
    const gfx::Bitmap kopie = f->letzteKopie();
    EXPECT_FALSE(f->letzteWabe->Picture() == kopie);
    // Top pixel of the hexagon's outline, inverted.
    const Color top = kopie.Pixel(26, 0);
    // Each channel c becomes 255 - c; inside the hexagon nothing changes.
    EXPECT_EQ(f->letzteWabe->Picture().Pixel(26, 0),
              Color(255 - top.R(), 255 - top.G(), 255 - top.B()));
    EXPECT_EQ(f->letzteWabe->Picture().Pixel(26, 26), kopie.Pixel(26, 26));
    Click(*f->jn); // up: the plain cell again
    EXPECT_TRUE(f->letzteWabe->Picture() == kopie);
    Click(*f->jn); // down again
    EXPECT_FALSE(f->letzteWabe->Picture() == kopie);
    DropOn(0, 0);
    const Point sq = f->Spiel().Quadrat(4);
    // The next placement painted the plain copy into the board, so the outline pixel has its
    // original colour there.
    EXPECT_EQ(f->Bild->Picture().Pixel(sq.x + 26, sq.y), top);
}

TEST_F(PlayerWindow, BackgroundColourRepaintsOnlyEmptyFields) {
    Load(Puzzle());
    DropOn(0, 0);
    DropOn(0, 2); // field 0 is now part of the board, field 2 holds the cell placed last
    const gfx::Bitmap vorher = f->Bild->Picture();
    // The answer has to be ready before the click, which opens the dialog and uses the reply at
    // once.
    host.AnswerColorDialog(Color::Black());
    Click(*f->grund);
    ASSERT_FALSE(host.ColorDialogs().empty());
    // The dialog starts from the current background, which is also offered as a custom colour.
    EXPECT_EQ(host.ColorDialogs().back().color, Color::FromRgb(0xE3EDD1));
    EXPECT_EQ(host.ColorDialogs().back().customColors,
              (std::vector<Color>{Color::FromRgb(0xE3EDD1)}));
    // Black itself is not taken as background; kSchwarzErsatz stands in for it.
    EXPECT_EQ(f->Hintergrundfarbe(), kSchwarzErsatz);
    const gfx::Bitmap& board = f->Bild->Picture();
    EXPECT_EQ(board.Pixel(78, 20), kSchwarzErsatz);   // field 1, empty
    EXPECT_EQ(board.Pixel(0, 0), vorher.Pixel(0, 0)); // ring
    const Point sq0 = f->Spiel().Quadrat(0);          // a placed cell
    EXPECT_EQ(board.Pixel(sq0.x + 26, sq0.y + 26), vorher.Pixel(sq0.x + 26, sq0.y + 26));
    const Point sq2 = Field(2); // the cell placed last still shows itself
    // Read from the window, because this cell is not yet part of the board picture.
    EXPECT_EQ(PixelAt(sq2.x + 26, sq2.y + 26), f->letzteKopie().Pixel(26, 26).Rgb());
    // Cells dealt afterwards still show their own pixels on the new colour.
    DropHome(0);
    EXPECT_NE(f->letzteWabe->Picture().Pixel(26, 26), kSchwarzErsatz);
}

TEST_F(PlayerWindow, FieldLeftByTheCellPlacedLastShowsTheNewBackground) {
    Load(MitKorrektur());
    DropOn(0, 4);
    host.AnswerColorDialog(Color::FromRgb(0x336699));
    Click(*f->grund);
    Drag(*f->letzteWabe, Field(7), 0);
    ASSERT_EQ(f->letzteFeld(), 7);
    const Point sq = f->Spiel().Quadrat(4);
    // The field was covered when the colour changed; once the cell leaves, the new colour must be
    // there and not the old one.
    EXPECT_EQ(f->Bild->Picture().Pixel(sq.x + 26, sq.y + 26), Color::FromRgb(0x336699));
}

TEST_F(PlayerWindow, SolutionShowsWhileTheButtonIsHeld) {
    Load(Puzzle());
    const Point p = Centre(*f->sehen);
    host.MouseMove(*f, p.x, p.y);
    // Pressed without a release, so the checks below run while the button is held.
    host.MouseDown(*f, p.x, p.y);
    EXPECT_TRUE(f->Loesung->Visible());
    // Visible alone would not show that the solution lies on top, so a pixel of the rendered
    // window is compared too.
    EXPECT_EQ(PixelAt(Board().left + 26, Board().top + 20),
              f->Loesung->Picture().Pixel(26, 20).Rgb());
    host.MouseUp(*f, p.x, p.y);
    EXPECT_FALSE(f->Loesung->Visible());
}

TEST_F(PlayerWindow, ClockLabelShowsOnlyWhileItsButtonIsDown) {
    Load(Puzzle());
    // The first press starts the clock; the time runs on while the label is hidden.
    DropHome(0);
    host.Advance(2000);
    EXPECT_FALSE(f->Labelz->Visible());
    Click(*f->zt);
    EXPECT_TRUE(f->zt->Down());
    EXPECT_TRUE(f->Labelz->Visible());
    EXPECT_EQ(f->Labelz->Caption(), "00:00:02");
    EXPECT_EQ(f->Labelz->Top(), f->Height() - 60);
    Click(*f->zt);
    EXPECT_FALSE(f->Labelz->Visible());
    host.Advance(1000);
    // Hiding the label stops neither the clock nor the updating of its text.
    EXPECT_EQ(f->Labelz->Caption(), "00:00:03");
}

} // namespace
} // namespace cellix::testing
