/*
 * Drives the window of a jigsaw player from outside: simulated mouse, key, dialog and drop events
 * go in through host, then control states, the puzzle data behind Spiel() and rendered pixels are
 * checked. After Starten() a test opens a puzzle built for it and moves pieces between the band
 * and the board. Time is simulated too, so flights, scrolling and the clock are driven with
 * host->Advance. The completion display and the rotation notice run inside the call that sets them
 * off, so whatever has to happen during them is scheduled beforehand with host->At. Settings pass
 * from one window to the next through files below ordner.
 */
#include "tests/tilbo/FensterFixture.h"

#include "tilbo/Farben.h"
#include "tilbo/PuxSchreiber.h"

#include <fstream>
#include <sstream>

namespace tilbo::test {
namespace {

using gfx::Color;
using gfx::Point;

// Turns a plan into packed bytes that Datei() can store. Tests change a plan's fields first and
// pack last, which is how a single fault gets into an otherwise complete file.
std::vector<std::uint8_t> Gepackt(const Inhaltplan& p) {
    return tilbo::Packen(p.Bauen());
}

// A file of a version the player does not know, and one damaged after its
// pieces.
Inhaltplan FalscheVersion() {
    // Starts from a well-formed 2 x 2 plan, so the version is the one thing wrong. This file has
    // to be called invalid, and the title picture has to come back.
    Inhaltplan p = GlattePlatte(2, 2);
    p.version = "Version 1.4";
    return p;
}
Inhaltplan Beschaedigt() {
    Inhaltplan p = GlattePlatte(2, 2);
    // Has to end in the message for a load error, not the one for an invalid file, and leaves the
    // board hidden instead of bringing the title picture back.
    p.marke = "AUX";
    return p;
}

// A piece with a knob on its left side.
Point Linksknopf(const Puzzle& p) {
    // Goes down one column before starting the next, so the piece found is in the leftmost column
    // that has such a knob.
    for (int c = 0; c < p.Spalten(); ++c)
        for (int r = 0; r < p.Zeilen(); ++r)
            if (p.stuecke[c][r].bu[kLinks] == kKnopf) return {c, r};
    // -1 stands for no such piece and is no valid index into stuecke, hence the ASSERT_GE on x in
    // tests that build a refused drop on the result.
    return {-1, -1};
}

TEST_F(Fenster, StartsWithTheTitlePictureInItsFrameAndWithoutBand) {
    ASSERT_TRUE(Starten());
    // 306 x 228 is also what a 2 x 2 board without the band would take: two cells of 76 are 152,
    // plus 154 across and 76 down. The finished 4 x 3 puzzle is expected with the same margins.
    EXPECT_EQ(f->ClientWidth(), 306);
    EXPECT_EQ(f->ClientHeight(), 228);
    EXPECT_FALSE(f->band->Visible());
    EXPECT_FALSE(f->RButton3->Visible());
    EXPECT_EQ(f->pu->BoundsRect(), gfx::Rect::FromXywh(18, 58, 152, 152));
    const gfx::Bitmap b = Bild();
    EXPECT_EQ(b.Pixel(0, 0).Rgb(), 0xAAAAFFu);              // raised outer bevel
    EXPECT_EQ(b.Pixel(305, 227).Rgb(), 0x777799u);          // its shaded corner
    EXPECT_EQ(b.Pixel(20, 8).Rgb(), 0x8080FFu);             // title panel
    EXPECT_EQ(b.Pixel(18 + 10, 58 + 100).Rgb(), 0xB6B9E9u); // title picture
    EXPECT_EQ(b.Pixel(18 + 152, 100).Rgb(), 0xAAAAFFu);     // lit right side of the sunken frame
    EXPECT_EQ(b.Pixel(17, 100).Rgb(), 0x777799u);           // shaded left side
    EXPECT_EQ(b.Pixel(100, 40).Rgb(), 0xAAAAFFu);           // groove under the panel
    EXPECT_EQ(b.Pixel(100, 43).Rgb(), 0x777799u);
}

// The width is a whole number of band slots of 130 pixels plus 12: 4 x 130 + 12 = 532 and 3 x 130
// + 12 = 402. Three rows give 3 x 76 + 234 = 462. Two rows would give 386 by the same sum but are
// expected at 426, so a low board does not make the window any lower than that.
TEST_F(Fenster, ClientAreaFollowsTheBoardAndTheBand) {
    struct Fall {
        int spalten, zeilen, breite, hoehe;
    };
    for (const Fall fall : {Fall{4, 3, 532, 462}, Fall{2, 2, 402, 426}}) {
        SCOPED_TRACE(fall.spalten);
        // Starts each size with a fresh fixture, so that the second window cannot take its size or
        // place from the first.
        TearDown();
        SetUp();
        ASSERT_TRUE(Starten());
        Oeffnen(Puzzle(fall.spalten, fall.zeilen));
        EXPECT_EQ(f->ClientWidth(), fall.breite);
        EXPECT_EQ(f->ClientHeight(), fall.hoehe);
        EXPECT_EQ(f->band->Width(), fall.breite - 12);
        // Centred in the work area.
        EXPECT_EQ(f->Left(), (1280 - fall.breite) / 2);
        // With a work area of 1280 x 994 the window of 532 x 462 lands at (374, 266).
        EXPECT_EQ(f->Top(), (994 - fall.hoehe) / 2);
    }
    // Larger than the screen: refused, naming the client area it would need.
    Oeffnen(Puzzle(20, 15));
    // The last pass of the loop left a puzzle open, so this also shows that a refusal clears what
    // was loaded before.
    EXPECT_FALSE(f->Spiel().geladen);
    ASSERT_FALSE(host->MessageBoxes().empty());
    EXPECT_EQ(host->MessageBoxes().back().text,
              "Das Puzzle passt nicht auf den Bildschirm. Es braucht 1702 x 1374 Bildpunkte.  ");
}

TEST_F(Fenster, OpenDialogAndADealtPuzzle) {
    ASSERT_TRUE(Starten());
    const std::string pfad = Puzzle(4, 3);
    Oeffnen(pfad);
    ASSERT_EQ(host->FileDialogs().size(), 1u);
    const ui::FileDialogRequest& r = host->FileDialogs()[0];
    EXPECT_EQ(r.title, "* Puzzle öffnen *");
    EXPECT_EQ(r.filter, "Puzzle (*.pux)|*.pux");
    EXPECT_EQ(r.defaultExt, "pux");
    EXPECT_EQ(r.initialDir, f->Programmordner());
    EXPECT_TRUE(r.Has(ui::kOptFileMustExist) && r.Has(ui::kOptPathMustExist));
    // The dialog was shown with the program folder; once the file is open, the file's own folder
    // is remembered in its place.
    EXPECT_EQ(f->ordner(), ordner.string());

    EXPECT_TRUE(f->Spiel().geladen);
    EXPECT_TRUE(host->MessageBoxes().empty());
    EXPECT_EQ(f->Label4->Caption(), "4 x 3 = 12 Teile");
    EXPECT_TRUE(f->Label4->Visible());
    // These two labels tell about turned pieces, and this puzzle was made without any.
    EXPECT_FALSE(f->Label5->Visible());
    EXPECT_FALSE(f->Label7->Visible());
    EXPECT_TRUE(f->rbutton2->Visible());
    EXPECT_TRUE(f->RButton3->Visible());
    // The slider ends where the last slot touches the right edge of the band: 12 x 130 - 520 =
    // 1040.
    EXPECT_EQ(f->Slider1->Max(), 12 * kPlatz - f->band->Width());
    EXPECT_EQ(f->Label3->Caption(), "Zeit 0:00:00");
    // The band shows the first slots as the band picture holds them.
    EXPECT_EQ(f->band->Picture(), [&] {
        // Builds the expected picture on a blank band in the ground colour, with bandbild copied
        // in from offset 0. Comparing whole bitmaps also finds stray drawing between the pieces.
        gfx::Bitmap b(f->band->Width(), kBandHoehe, gfx::PixelFormat::Bgr24, kGrundfarbe);
        f->Spiel().bandbild.Kopieren(b, 0);
        return b;
    }());
    // No timer runs before the first move.
    EXPECT_FALSE(f->Timer3->Enabled());
}

// Failures end in two ways: a wrong version brings the title picture back, while a damaged or
// missing file hides the board and the controls around it. A good puzzle is opened before each of
// the first two, so the test also shows that a failure clears the old puzzle and does not leave
// parts of it in place.
TEST_F(Fenster, BadFilesGetTheirMessageAndLeaveNoPuzzle) {
    const Inhaltplan falsch = FalscheVersion(), kaputt = Beschaedigt();
    ASSERT_TRUE(Starten());
    const std::string gut = Puzzle(2, 2);

    Oeffnen(gut);
    Oeffnen(Datei("falsch.pux", Gepackt(falsch)));
    ASSERT_EQ(host->MessageBoxes().size(), 1u);
    EXPECT_EQ(host->MessageBoxes()[0].text, "Die zu öffnende Datei ist ungültig!  ");
    EXPECT_EQ(host->MessageBoxes()[0].caption, "Tilbo");
    EXPECT_EQ(host->MessageBoxes()[0].icon, ui::MessageIcon::Warning);
    EXPECT_FALSE(f->Spiel().geladen);
    EXPECT_TRUE(f->pu->Visible());
    // A 2 x 2 board is 152 wide as well, so the width alone does not prove that the title picture
    // is back; the pixel checked next does.
    EXPECT_EQ(f->pu->Width(), 152);
    EXPECT_EQ(Bild().Pixel(f->pu->Left() + 10, f->pu->Top() + 100).Rgb(), 0xB6B9E9u);
    EXPECT_FALSE(f->band->Visible());
    // A press on the title picture takes nothing.
    host->MouseDown(*f, f->pu->Left() + 70, f->pu->Top() + 40);
    host->MouseUp(*f, f->pu->Left() + 70, f->pu->Top() + 40);
    EXPECT_FALSE(f->teil->Visible());

    Oeffnen(gut);
    Oeffnen(Datei("kaputt.pux", Gepackt(kaputt)));
    ASSERT_EQ(host->MessageBoxes().size(), 2u);
    EXPECT_EQ(host->MessageBoxes()[1].text, "Fehler beim Laden.  ");
    EXPECT_EQ(host->MessageBoxes()[1].caption, "Tilbo");
    EXPECT_FALSE(f->Spiel().geladen);
    // After a load error there is nothing to show, drag or recolour, yet the window still goes
    // back to its starting size.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->pu, f->band, f->Slider1, f->pnl, f->pnr, f->rbutton2, f->RButton3, f->Label4})
        EXPECT_FALSE(c->Visible());
    EXPECT_EQ(f->ClientWidth(), 306);
    EXPECT_EQ(f->ClientHeight(), 228);

    // A path that does not exist is reported in the same words as a damaged file.
    Oeffnen((ordner / "fehlt.pux").string());
    EXPECT_EQ(host->MessageBoxes().back().text, "Fehler beim Laden.  ");

    // The board the load error hid shows the title picture again.
    Oeffnen(Datei("falsch.pux", Gepackt(falsch)));
    EXPECT_EQ(host->MessageBoxes().back().text, "Die zu öffnende Datei ist ungültig!  ");
    EXPECT_TRUE(f->pu->Visible());
    EXPECT_EQ(Bild().Pixel(f->pu->Left() + 10, f->pu->Top() + 100).Rgb(), 0xB6B9E9u);
}

// 50 x 50 pieces need a window of 4042 x 4034. Only the header is read:
// this file has no pieces at all, and the refusal names the size.
TEST_F(Fenster, APuzzleTooLargeForTheScreenIsRefusedNamingTheSizeItNeeds) {
    // xmax and ymax hold the highest index, so 49 stands for 50 pieces each way. The size in the
    // message follows from that: 31 band slots of 130 plus 12 are 4042, and 50 x 76 + 234 are
    // 4034.
    Inhaltplan riesig = GlattePlatte(1, 1);
    riesig.xmax = riesig.ymax = 49;
    riesig.teile.clear();
    ASSERT_TRUE(Starten());
    // Something has to be open first, or the checks that no puzzle and no band remain would pass
    // without proving anything.
    Oeffnen(Puzzle(2, 2));
    Oeffnen(Datei("riesig.pux", Gepackt(riesig)));
    ASSERT_EQ(host->MessageBoxes().size(), 1u);
    EXPECT_EQ(host->MessageBoxes()[0],
              (ui::MessageBoxRequest{
                  "Das Puzzle passt nicht auf den Bildschirm. Es braucht 4042 x 4034 Bildpunkte.  ",
                  "Tilbo", ui::MessageIcon::Warning}));
    EXPECT_FALSE(f->Spiel().geladen);
    EXPECT_FALSE(f->band->Visible());
    EXPECT_EQ(f->ClientWidth(), 306);

    // On this work area of 1280 x 994: 13 columns and 10 rows fit, one more does not.
    struct Fall {
        int spalten, zeilen;
        bool passt;
    };
    // Ten rows need 10 x 76 + 234 = 994, exactly the height there is, and an eleventh would need
    // 1070. Thirteen columns need 13 x 76 + 154 = 1142, which nine band slots cover with 1182.
    // Fourteen need 1218, so a tenth slot is added and the width becomes 1312, more than 1280.
    for (const Fall fall : {Fall{13, 10, true}, Fall{14, 10, false}, Fall{13, 11, false}}) {
        // Messages pile up over the whole test, so a case is judged by whether its own load added
        // one.
        const std::size_t vorher = host->MessageBoxes().size();
        Oeffnen(Puzzle(fall.spalten, fall.zeilen));
        EXPECT_EQ(f->Spiel().geladen, fall.passt) << fall.spalten << " x " << fall.zeilen;
        EXPECT_EQ(host->MessageBoxes().size(), vorher + (fall.passt ? 0 : 1));
        if (fall.passt) {
            EXPECT_LE(f->Width(), 1280);
            EXPECT_LE(f->Height(), 994);
        }
    }
}

// The offset counts from the exact place of cell (0, 0), and cells are 76 wide. At 37 the piece is
// still nearer to that cell. At 38, exactly half, it goes to the next one. At -37 it overhangs the
// board on the left and is pulled back in.
TEST_F(Fenster, DropAtTheSnappingEdgeChoosesTheCell) {
    struct Fall {
        int versatz;
        Point zelle;
    };
    ASSERT_TRUE(Starten());
    const std::string pfad = Puzzle(4, 3);
    for (const Fall fall : {Fall{37, {0, 0}}, Fall{38, {1, 0}}, Fall{-37, {0, 0}}}) {
        SCOPED_TRACE(fall.versatz);
        // Loading again gives an empty board and a full band for every offset.
        Oeffnen(pfad);
        const Point ort{0, 0};
        const int slot = Stueck(ort).z;
        AusBandInsBrett(ort, {0, 0}, {fall.versatz, 0});
        EXPECT_FALSE(f->teil->Visible());
        EXPECT_FALSE(f->sperre());
        // An accepted drop changes both ends of the move: the cell now holds the piece, and the
        // slot it came from is empty.
        EXPECT_EQ(f->Spiel().brett[fall.zelle.x][fall.zelle.y][2], Stueck(ort).s);
        EXPECT_EQ(f->Spiel().plaetze[slot], kLeer);
    }
}

TEST_F(Fenster, PlacedPieceShowsOnTheBoardAsInTheSolution) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    const Point ort{2, 1};
    AusBandInsBrett(ort, ort);
    const gfx::Bitmap b = Bild();
    // In the board's own pixels this is 2 x 76 + 38 = 190 across and 76 + 38 = 114 down. The
    // solution picture has the same scale, so the same numbers find the matching pixel there.
    const Point mitte{Brett().x + kZelle * 2 + 38, Brett().y + kZelle + 38};
    EXPECT_EQ(b.Pixel(mitte.x, mitte.y), f->Spiel().loesung.Pixel(kZelle * 2 + 38, kZelle + 38));
    // Its slot in the band shows the dotted trace and takes no press.
    const int slot = Stueck(ort).z;
    // A slot near the end cannot be scrolled to the left edge, so the press position below
    // subtracts the real scroll position. For slot 11, 1430 is cut to 1040, and its middle then
    // lies 1430 - 1040 + 65 = 455 pixels into the band.
    f->Slider1->SetPosition(std::min(kPlatz * slot, f->Slider1->Max()));
    const Point platz{f->band->Left() + kPlatz * slot - f->Pos() + 65, f->band->Top() + 65};
    host->MouseDown(*f, platz.x, platz.y);
    host->MouseUp(*f, platz.x, platz.y);
    EXPECT_FALSE(f->teil->Visible());
}

TEST_F(Fenster, RefusedPieceFliesBackIntoItsSlot) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    const Point ort = Linksknopf(f->Spiel());
    ASSERT_GE(ort.x, 0);
    const Point von = ImBand(ort);
    const gfx::Bitmap vorher = f->band->Picture();
    // Column 0 has no neighbour on the left for the knob to go into, so the drop is refused and
    // the flight back begins.
    Ziehen(ort, von, ImBrett(ort, {0, ort.y}));
    EXPECT_TRUE(f->sperre());
    EXPECT_TRUE(f->teil->Visible());
    // While it flies nothing else can be taken.
    host->Advance(30);
    EXPECT_NE(f->teil->Left(), von.x);
    // Two seconds are more than the flight takes. Afterwards the lock, the dragged image, the
    // cell, the slot and the band picture have to be as they were before the press.
    host->Advance(2000);
    EXPECT_FALSE(f->sperre());
    EXPECT_FALSE(f->teil->Visible());
    EXPECT_EQ(f->teil->Left(), von.x);
    EXPECT_EQ(f->teil->Top(), von.y);
    EXPECT_EQ(f->Spiel().brett[0][ort.y][2], kLeer);
    EXPECT_GE(f->Spiel().plaetze[Stueck(ort).z], 0);
    EXPECT_EQ(f->band->Picture(), vorher);
}

// Smooth edges go together in any order, so fitting alone cannot tell the right cell from a wrong
// one. Here the two pieces are swapped and the board is full, with piece 0 in column 1 and piece 1
// in column 0. Still prf() has to say no and the band has to stay.
TEST_F(Fenster, FittingPieceInAForeignCellIsAcceptedButDoesNotFinish) {
    ASSERT_TRUE(Starten());
    Oeffnen(Datei("glatt.pux", Gepackt(GlattePlatte(2, 1))));
    AusBandInsBrett({0, 0}, {1, 0});
    AusBandInsBrett({1, 0}, {0, 0});
    EXPECT_EQ(f->Spiel().brett[1][0][2], 0);
    EXPECT_EQ(f->Spiel().brett[0][0][2], 1);
    EXPECT_FALSE(f->geschafft->Visible());
    EXPECT_TRUE(f->band->Visible());
    EXPECT_FALSE(f->Spiel().prf());
}

TEST_F(Fenster, LiftedPieceFliesBackToItsCellAndCanBePutElsewhere) {
    ASSERT_TRUE(Starten());
    // Smooth pieces, so that no move in this test is refused because of a knob.
    Oeffnen(Datei("glatt.pux", Gepackt(GlattePlatte(3, 2))));
    AusBandInsBrett({0, 0}, {0, 0});
    // Kept to show that lifting a piece and flying it home leaves no trace in the board's picture.
    const gfx::Bitmap brett = f->Spiel().brettbild;
    // Lifted and let go beside the board: back home.
    Ziehen({0, 0}, ImBrett({0, 0}, {0, 0}), {f->ClientWidth(), f->ClientHeight()});
    // The cell stays empty while the piece is in the air. It is filled again when the flight
    // lands, not when the button goes up.
    EXPECT_EQ(f->Spiel().brett[0][0][2], kLeer);
    EXPECT_TRUE(f->sperre());
    host->Advance(2000);
    EXPECT_FALSE(f->sperre());
    EXPECT_EQ(f->Spiel().brett[0][0][2], 0);
    EXPECT_EQ(f->Spiel().brettbild, brett);
    // Lifted into another cell.
    Ziehen({0, 0}, ImBrett({0, 0}, {0, 0}), ImBrett({0, 0}, {2, 1}));
    EXPECT_EQ(f->Spiel().brett[0][0][2], kLeer);
    EXPECT_EQ(f->Spiel().brett[2][1][2], 0);
    // A piece from the board cannot be carried up into the band.
    host->MouseMove(*f, Brett().x + 2 * kZelle + 38, Brett().y + kZelle + 38);
    host->MouseDown(*f, Brett().x + 2 * kZelle + 38, Brett().y + kZelle + 38);
    host->MouseMove(*f, 100, 10);
    // The pointer goes up to y = 10, yet the piece stops at a fixed line below the band. A piece
    // lifted from the board can therefore never hang over the slots.
    EXPECT_EQ(f->teil->Top(), f->band->Top() + kBandHoehe + 29);
    // Let go there, it snaps into the top row below the band.
    host->MouseUp(*f, 100, 10);
    EXPECT_EQ(f->Spiel().brett[1][0][2], 0);
}

TEST_F(Fenster, CompletionDisplayRunsFourSecondsThenTheBandGoes) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    // Brings home the pieces other than (3, 2), so the drop of that one is what finishes the
    // puzzle.
    AllesHeim(Point{3, 2});
    // The finishing drop returns only when the display is over. A look at the display while it
    // runs therefore has to be scheduled before that call, and the time it takes is measured
    // across it.
    const std::int64_t start = host->Now();
    bool gesehen = false;
    host->At(start + 300, [&] {
        // Exactly one of geschafft and gesch2 may show at a time, and the buttons have to be off
        // or hidden. The result goes into a flag that starts as false, so the test also fails if
        // this callback is never run.
        gesehen = f->Feiert() && f->stern->Visible() && !f->rbutton1->Enabled() &&
                  !f->RButton3->Visible() && !f->rbutton2->Visible() &&
                  (f->geschafft->Visible() != f->gesch2->Visible()) && f->stern->Width() > 22;
        Png("geschafft.png");
    });
    AusBandInsBrett({3, 2}, {3, 2});
    EXPECT_TRUE(gesehen);
    EXPECT_GE(host->Now() - start, 4000);
    EXPECT_FALSE(f->Feiert());
    EXPECT_FALSE(f->stern->Visible());
    EXPECT_FALSE(f->geschafft->Visible() || f->gesch2->Visible());
    EXPECT_FALSE(f->band->Visible());
    EXPECT_FALSE(f->Timer3->Enabled());
    EXPECT_TRUE(f->rbutton1->Enabled());
    // Without the band the width is no longer rounded up to whole slots: four cells of 76 plus the
    // margins make 458, where the open puzzle took 532.
    EXPECT_EQ(f->ClientWidth(), 112 + 304 + 42);
    EXPECT_EQ(f->ClientHeight(), 228 + 76);
    // The finished board is the picture.
    EXPECT_EQ(f->Spiel().brettbild, f->Spiel().loesung);
}

TEST_F(Fenster, PressOnTheStarEndsTheCompletionDisplay) {
    ASSERT_TRUE(Starten());
    Oeffnen(Datei("glatt.pux", Gepackt(GlattePlatte(2, 2))));
    AllesHeim(Point{1, 1});
    const std::int64_t start = host->Now();
    host->At(start + 500, [&] { Klick(*f->stern); });
    AusBandInsBrett({1, 1}, {1, 1});
    // A display left alone takes at least 4000 ms, so staying under 1000 shows that the click
    // ended it.
    EXPECT_LT(host->Now() - start, 1000);
    EXPECT_FALSE(f->band->Visible());
    // Lifted and put back, the puzzle finishes again.
    Ziehen({1, 1}, ImBrett({1, 1}, {1, 1}), ImBrett({1, 1}, {1, 1}));
    // This still counts from the first start. The first display used less than 1000 ms, so the
    // second has to last more than 3000 by itself to get here.
    EXPECT_GE(host->Now() - start, 4000);
}

TEST_F(Fenster, ClosingTheWindowEndsTheCompletionDisplayAndTheRotationNotice) {
    ASSERT_TRUE(Starten());
    Oeffnen(Datei("glatt.pux", Gepackt(GlattePlatte(2, 1))));
    AusBandInsBrett({0, 0}, {0, 0});
    std::int64_t start = host->Now();
    // Closing has to end the wait inside the display, or the drop below would keep running for the
    // full four seconds on a window that is already closing.
    host->At(start + 300, [&] { host->CloseWindow(*f); });
    AusBandInsBrett({1, 0}, {1, 0});
    EXPECT_LT(host->Now() - start, 1000);
    EXPECT_TRUE(f->IsClosing());

    TearDown();
    SetUp();
    ASSERT_TRUE(Starten());
    // The answer has to be ready before the click, because the click opens the dialog, loads the
    // file and then stays in the rotation notice until that ends.
    host->AnswerFileDialog(Puzzle(3, 2, 1));
    start = host->Now();
    host->At(start + 300, [&] { host->CloseWindow(*f); });
    Klick(*f->rbutton1);
    EXPECT_LT(host->Now() - start, 1000);
}

TEST_F(Fenster, RightPressDuringADragTurnsNothing) {
    ASSERT_TRUE(Starten());
    f->SetZufall([](int) { return 3; });
    Oeffnen(Puzzle(4, 3, 1));
    // Longer than the three seconds of the rotation notice, so the band is ready for use.
    host->Advance(3100);
    // The pieces in slots 0 and 1 are both in view at the start, so the second can be pressed
    // without scrolling while the first is in hand.
    const Point erstes = *f->Spiel().findteil(0), zweites = *f->Spiel().findteil(1);
    const auto bu = Stueck(zweites).bu;
    const Point von = ImBand(erstes);
    const Tl& t = Stueck(erstes);
    host->MouseMove(*f, von.x + t.w0 + 38, von.y + t.w1 + 38);
    host->MouseDown(*f, von.x + t.w0 + 38, von.y + t.w1 + 38);
    // Slot 1 is in view beside slot 0.
    const Tl& u = Stueck(zweites);
    // The picture of a piece is centred in its slot: one that is 100 wide leaves 15 pixels free on
    // either side of the 130. The extra kPlatz moves on from slot 0 to slot 1.
    const Point p{f->band->Left() + kPlatz + (kPlatz - u.b.Width()) / 2,
                  f->band->Top() + (kBandHoehe - u.b.Height()) / 2};
    // Makes sure the right press will hit the piece and not the bare band, where nothing would
    // turn in any case.
    ASSERT_NE(f->band->Picture().Pixel(p.x - f->band->Left() + u.w0 + 38,
                                       u.w1 + 38 + p.y - f->band->Top()),
              kGrundfarbe);
    host->MouseMove(*f, p.x + u.w0 + 38, p.y + u.w1 + 38);
    host->MouseDown(*f, p.x + u.w0 + 38, p.y + u.w1 + 38, ui::MouseButton::Right);
    EXPECT_EQ(Stueck(zweites).bu, bu);
    // The drag goes on with the first piece; the right press neither drops it nor exchanges it.
    EXPECT_EQ(*f->aktteil(), erstes);
}

TEST_F(Fenster, OnlyTheLeftReleaseDropsTheDraggedPiece) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(3, 2));
    const Point ort{0, 0};
    const Tl& t = Stueck(ort);
    const Point von = ImBand(ort), ziel = ImBrett(ort, ort);
    const Point griff{t.w0 + 38, t.w1 + 38};
    host->MouseMove(*f, von.x + griff.x, von.y + griff.y);
    host->MouseDown(*f, von.x + griff.x, von.y + griff.y);
    host->MouseMove(*f, ziel.x + griff.x, ziel.y + griff.y);
    // The presses happen right over the piece's own cell, where a left release would place it. If
    // another button could drop the piece, the cell would be filled here.
    for (ui::MouseButton b : {ui::MouseButton::Right, ui::MouseButton::Middle}) {
        host->MouseDown(*f, ziel.x + griff.x, ziel.y + griff.y, b);
        host->MouseUp(*f, ziel.x + griff.x, ziel.y + griff.y, b);
        EXPECT_TRUE(f->teil->Visible());
        EXPECT_FALSE((f->Spiel().brett[0][0][2] != kLeer));
    }
    // Still in hand: it follows the pointer until the left button lets go.
    host->MouseMove(*f, ziel.x + griff.x + 5, ziel.y + griff.y);
    EXPECT_EQ(f->teil->Left(), ziel.x + 5);
    host->MouseUp(*f, ziel.x + griff.x, ziel.y + griff.y);
    EXPECT_TRUE((f->Spiel().brett[0][0][2] != kLeer));
    EXPECT_FALSE(f->teil->Visible());
}

// The arrows scroll on while a piece is in hand; the drop shows the band
// for where the scroll ended.
TEST_F(Fenster, AnAcceptedDropRedrawsTheBandForTheScrolledPosition) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    const Point ort = *f->Spiel().findteil(0);
    const Tl& t = Stueck(ort);
    const Point pfeil = Mitte(*f->pnr);
    // A short press on the arrow starts a scroll that needs time to run. No time has passed when
    // the piece is taken, so slot 0 is still at the left edge and its place is worked out for
    // scroll position 0.
    host->MouseMove(*f, pfeil.x, pfeil.y);
    host->MouseDown(*f, pfeil.x, pfeil.y);
    host->MouseUp(*f, pfeil.x, pfeil.y);
    const Point von{f->band->Left() + (kPlatz - t.b.Width()) / 2,
                    f->band->Top() + (kBandHoehe - t.b.Height()) / 2};
    const Point griff{t.w0 + 38, t.w1 + 38};
    host->MouseMove(*f, von.x + griff.x, von.y + griff.y);
    host->MouseDown(*f, von.x + griff.x, von.y + griff.y);
    ASSERT_TRUE(f->teil->Visible());
    host->Advance(500);
    // Half a second is enough for one slot of 130 pixels, and the scroll has to finish although a
    // piece is being held.
    ASSERT_EQ(f->Pos(), 130);
    const Point ziel = ImBrett(ort, ort);
    host->MouseMove(*f, ziel.x + griff.x, ziel.y + griff.y);
    host->MouseUp(*f, ziel.x + griff.x, ziel.y + griff.y);
    ASSERT_TRUE((f->Spiel().brett[ort.x][ort.y][2] != kLeer));
    // The band as seen from offset 130, with the emptied slot already drawn in bandbild. A picture
    // kept from the moment of the press would start at offset 0 and differ.
    gfx::Bitmap erwartet(f->band->Width(), kBandHoehe, gfx::PixelFormat::Bgr24, kGrundfarbe);
    f->Spiel().bandbild.Kopieren(erwartet, 130);
    EXPECT_EQ(f->band->Picture(), erwartet);
}

TEST_F(Fenster, AFailedLoadLeavesNoDeadButtonsAndNoEmptyFrame) {
    ASSERT_TRUE(Starten());
    const std::string gut = Puzzle(2, 2);

    Oeffnen(gut);
    ASSERT_TRUE(f->RButton3->Visible());
    Oeffnen(Datei("falsch.pux", Gepackt(FalscheVersion())));
    // The title picture is back, as at the start: nothing to recolour or show.
    EXPECT_FALSE(f->rbutton2->Visible());
    EXPECT_FALSE(f->RButton3->Visible());

    Oeffnen(gut);
    Oeffnen(Datei("kaputt.pux", Gepackt(Beschaedigt())));
    ASSERT_FALSE(f->pu->Visible());
    // Where the board's frame was, the window shows its own colour.
    const gfx::Bitmap bild = Bild();
    const int r = f->pu->Left() + f->pu->Width(), b = f->pu->Top() + f->pu->Height();
    // One point just outside each of three sides of the old board. The window has gone back to its
    // small size, so points that now lie outside it or on its outer edge are skipped.
    for (const Point p : {Point{r + 1, f->pu->Top() + 20}, Point{f->pu->Left() + 20, b + 1},
                          Point{f->pu->Left() - 2, f->pu->Top() + 20}})
        if (p.x < f->ClientWidth() - 6 && p.y < f->ClientHeight() - 6) {
            EXPECT_EQ(bild.Pixel(p.x, p.y), f->Color()) << p.x << "," << p.y;
        }
}

TEST_F(Fenster, FileDroppedDuringAnAnimationOpensAndTheAnimationLeavesItAlone) {
    ASSERT_TRUE(Starten());
    const std::string neu = Puzzle(3, 2, 0, "neu.pux");
    // During the completion display.
    Oeffnen(Datei("glatt.pux", Gepackt(GlattePlatte(2, 1))));
    AusBandInsBrett({0, 0}, {0, 0});
    const std::int64_t start = host->Now();
    // The drop arrives while the call that placed the last piece is still inside the display. The
    // display has to stop there and may not hide or switch anything afterwards, because by then
    // the controls belong to the new puzzle.
    host->At(start + 300, [&] { host->DropFiles(*f, {neu}); });
    AusBandInsBrett({1, 0}, {1, 0});
    EXPECT_LT(host->Now() - start, 1000);
    EXPECT_EQ(f->Spiel().Teile(), 6);
    EXPECT_TRUE(f->band->Visible());
    EXPECT_TRUE(f->Slider1->Visible());
    EXPECT_TRUE(f->rbutton1->Enabled());
    EXPECT_FALSE(f->stern->Visible() || f->geschafft->Visible() || f->gesch2->Visible());
    // Two rows with the band, so the same height as for 2 x 2.
    EXPECT_EQ(f->ClientHeight(), 426);

    // While a refused piece flies back.
    const Point ort = Linksknopf(f->Spiel());
    ASSERT_GE(ort.x, 0);
    // The left knob gets this drop refused, so a flight is under way when the file comes in.
    Ziehen(ort, ImBand(ort), ImBrett(ort, {0, 0}));
    ASSERT_TRUE(f->sperre());
    host->DropFiles(*f, {neu});
    EXPECT_FALSE(f->sperre());
    EXPECT_FALSE(f->teil->Visible());
    // Time enough for the old flight to have landed. Had it gone on, its piece could turn up in
    // the new puzzle, whose slots and board picture have to be as dealt.
    host->Advance(2000);
    for (int k = 0; k < 6; ++k)
        EXPECT_GE(f->Spiel().plaetze[k], 0);
    EXPECT_EQ(f->Spiel().brettbild,
              gfx::Bitmap(3 * kZelle, 2 * kZelle, gfx::PixelFormat::Bgr24, kGrundfarbe));
}

TEST_F(Fenster, RightClickTurnsAPieceOnlyWhenWhollyInView) {
    ASSERT_TRUE(Starten());
    f->SetZufall([](int) { return 3; }); // dealt upright
    Oeffnen(Puzzle(4, 3, 1));
    host->Advance(3100);
    EXPECT_EQ(f->Label5->Caption(), "0 davon verdreht");
    const Point ort = Linksknopf(f->Spiel());
    // A copy, because the turn changes the piece itself, and a reference would show the new state
    // in both places.
    const auto vorher = Stueck(ort).bu;
    const Point p = ImBand(ort);
    const Tl& t = Stueck(ort);
    host->Click(*f, p.x + t.w0 + 38, p.y + t.w1 + 38, ui::MouseButton::Right);
    // A right click moves the four sides on by one place: 0, 1, 2, 3 becomes 3, 0, 1, 2.
    EXPECT_EQ(Stueck(ort).bu,
              (std::array<std::uint8_t, 4>{vorher[3], vorher[0], vorher[1], vorher[2]}));
    // Turning a piece counts as a first move, so the clock is running from here on.
    EXPECT_TRUE(f->Timer3->Enabled());
    EXPECT_EQ(f->band->Picture(), [&] {
        gfx::Bitmap b(f->band->Width(), kBandHoehe, gfx::PixelFormat::Bgr24, kGrundfarbe);
        f->Spiel().bandbild.Kopieren(b, f->Pos());
        return b;
    }());

    // Half scrolled out of the band: neither turned nor taken.
    const Point erstes = *f->Spiel().findteil(0);
    // 65 is half of a slot of 130, so the piece in slot 0 is cut by the left edge of the band.
    f->Slider1->SetPosition(65);
    ASSERT_EQ(f->Pos(), 65);
    const auto jetzt = Stueck(erstes).bu;
    Point treffer{-1, -1};
    // Searches the first 40 columns for a pixel of the cut piece. Slot 0 still has 65 pixels in
    // view, so whatever is found there cannot belong to slot 1.
    for (int x = 0; x < 40 && treffer.x < 0; ++x)
        for (int y = 0; y < kBandHoehe; ++y)
            if (f->band->Picture().Pixel(x, y) != kGrundfarbe) {
                treffer = {f->band->Left() + x, f->band->Top() + y};
                break;
            }
    ASSERT_GE(treffer.x, 0);
    host->Click(*f, treffer.x, treffer.y, ui::MouseButton::Right);
    EXPECT_EQ(Stueck(erstes).bu, jetzt);
    // The no-entry pointer lasts until the release, wherever that happens.
    host->MouseMove(*f, treffer.x, treffer.y);
    host->MouseDown(*f, treffer.x, treffer.y, ui::MouseButton::Right);
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::No);
    // The release happens over another control. The capture taken at the press has to bring it
    // back to where the pointer is restored, or the no-entry sign would stay.
    const Point knopf = Mitte(*f->rbutton1);
    host->MouseMove(*f, knopf.x, knopf.y);
    host->MouseUp(*f, knopf.x, knopf.y, ui::MouseButton::Right);
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
    // The left button is refused in the same way: no drag begins and the slot keeps its piece.
    host->Click(*f, treffer.x, treffer.y);
    EXPECT_FALSE(f->teil->Visible());
    EXPECT_FALSE(f->ziehen());
    EXPECT_GE(f->Spiel().plaetze[0], 0);
}

TEST_F(Fenster, RotationNoticeBlinksThreeSecondsWithTheButtonsOff) {
    ASSERT_TRUE(Starten());
    f->SetZufall([](int n) { return n == 4 ? 0 : 0; });
    host->AnswerFileDialog(Puzzle(3, 2, 1));
    bool rot = false, aus = false, bandLeer = true;
    std::set<int> groessen;
    // Schedules 29 looks, from 100 to 2900 ms, before the click, because the click returns only
    // after the notice. The flags gather over all of them, since the panel blinks and a single
    // look could fall into either phase.
    for (int t = 100; t < 3000; t += 100)
        host->At(host->Now() + t, [&] {
            rot = rot || Bild().Pixel(10, 10) == Color::FromRgb(0xFF0000);
            aus = aus || !f->rbutton1->Enabled();
            groessen.insert(f->Label7->Font().height);
            // The dealt pieces come into view only after the notice.
            bandLeer =
                bandLeer && f->band->Picture() == gfx::Bitmap(f->band->Width(), kBandHoehe,
                                                              gfx::PixelFormat::Bgr24, kGrundfarbe);
        });
    Klick(*f->rbutton1);
    EXPECT_TRUE(rot);
    EXPECT_TRUE(aus);
    EXPECT_TRUE(bandLeer);
    // (65, 65) is the middle of slot 0, where a piece has to be showing by now.
    EXPECT_NE(f->band->Picture().Pixel(65, 65), kGrundfarbe);
    // The label's font jumps between two heights, and a third may not turn up in any of the looks.
    EXPECT_EQ(groessen, (std::set<int>{11, 16}));
    EXPECT_TRUE(f->rbutton1->Enabled());
    // The red of the blinking may not stay behind when the notice ends.
    EXPECT_EQ(f->Panel1->Color(), Color::FromRgb(0x8080FF));
    EXPECT_TRUE(f->Label7->Visible());
    EXPECT_TRUE(f->Label6->Visible());
    // Every piece but the one in column 1, row 0 was turned.
    EXPECT_EQ(f->Label5->Caption(), "5 davon verdreht");
    EXPECT_TRUE(f->Label5->Visible());
}

TEST_F(Fenster, FileDroppedDuringTheRotationNoticeOpensAtOnce) {
    ASSERT_TRUE(Starten());
    const std::string gedreht = Puzzle(3, 2, 1, "gedreht.pux");
    const std::string glatt = Puzzle(2, 2, 0, "glatt.pux");
    host->AnswerFileDialog(gedreht);
    const std::int64_t start = host->Now();
    // Half a second into the notice. The dropped puzzle has no turned pieces, so the notice has to
    // take its label away, give the panel its colour back and switch the controls on again.
    host->At(start + 500, [&] { host->DropFiles(*f, {glatt}); });
    Klick(*f->rbutton1);
    // The notice alone would take three seconds, so less than two proves that it was cut short.
    EXPECT_LT(host->Now() - start, 2000);
    EXPECT_EQ(f->Spiel().Teile(), 4);
    EXPECT_FALSE(f->Label7->Visible());
    EXPECT_TRUE(f->rbutton1->Enabled());
    EXPECT_TRUE(f->Slider1->Aktiv());
    EXPECT_EQ(f->Panel1->Color(), Color::FromRgb(0x8080FF));
}

TEST_F(Fenster, ArrowsScrollOneSlotAndPastEmptySlots) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    ASSERT_EQ(f->band->Width(), 520); // four slots in view
    // Presses an arrow and lets the scroll it starts run to its end. While pressed, the arrow's
    // picture sits one pixel further right, and the release is moved along with it.
    const auto druecke = [&](ui::Image* pfeil) {
        const Point p = Mitte(*pfeil);
        const Point vorher{pfeil->Left(), pfeil->Top()};
        host->MouseMove(*f, p.x, p.y);
        host->MouseDown(*f, p.x, p.y);
        EXPECT_EQ(pfeil->Left(), vorher.x + 1);
        host->MouseUp(*f, p.x + 1, p.y + 1);
        EXPECT_EQ(pfeil->Left(), vorher.x);
        host->Advance(500);
        EXPECT_FALSE(f->Timer2->Running());
    };
    druecke(f->pnr);
    EXPECT_EQ(f->Pos(), 130);
    druecke(f->pnl);
    EXPECT_EQ(f->Pos(), 0);
    // The slot coming into view at the right edge is empty: on to the next.
    const Point ort = *f->Spiel().findteil(4);
    // With slots 0 to 3 in view, a step to the right brings in slot 4. Once that is empty the
    // scroll has to go on to slot 5, which makes two slots or 260 pixels.
    AusBandInsBrett(ort, ort);
    // Puts the band back to its left end, whatever placing the piece did to the scroll position.
    f->Slider1->SetPosition(0);
    druecke(f->pnr);
    EXPECT_EQ(f->Pos(), 260);
    // Back: slot 2 at the left edge is not empty.
    druecke(f->pnl);
    EXPECT_EQ(f->Pos(), 130);
    // At the end the scrolling stops at the slider's maximum.
    f->Slider1->SetPosition(f->Slider1->Max() - 20);
    // The maximum is 1040, so this step starts at 1020. A whole slot would lead to 1150 and has to
    // be cut to 1040.
    druecke(f->pnr);
    EXPECT_EQ(f->Pos(), f->Slider1->Max());
}

TEST_F(Fenster, ClockStartsWithTheFirstPressAndCounts) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(2, 2));
    // Five seconds without a press may not count towards the playing time.
    host->Advance(5000);
    EXPECT_EQ(f->sekunden(), 0);
    // Pressing "Lösung ansehen" shows the solution while held and starts the clock.
    const Point p = Mitte(*f->rbutton2);
    host->MouseMove(*f, p.x, p.y);
    host->MouseDown(*f, p.x, p.y);
    EXPECT_TRUE(f->vorlage->Visible());
    EXPECT_EQ(f->vorlage->BoundsRect(), f->pu->BoundsRect());
    EXPECT_EQ(Bild().Pixel(f->pu->Left() + 40, f->pu->Top() + 40),
              f->Spiel().loesung.Pixel(40, 40));
    host->MouseUp(*f, p.x, p.y);
    EXPECT_FALSE(f->vorlage->Visible());
    // 3723 seconds are 3600 + 2 x 60 + 3, hence 1:02:03. The clock runs on although the button
    // that started it was let go long before.
    host->Advance(3723 * 1000);
    EXPECT_EQ(f->Label3->Caption(), "Zeit 1:02:03");
    // A new load stops and resets it.
    Oeffnen(Puzzle(2, 2));
    EXPECT_EQ(f->Label3->Caption(), "Zeit 0:00:00");
    EXPECT_FALSE(f->Timer3->Enabled());
}

// The button is made of several pictures. uhrud shows while the clock label is on, and uhroh and
// uhruh are the highlighted forms for the label being off and on, seen while the pointer is over
// the button.
TEST_F(Fenster, ClockButtonShowsAndHidesTheClockLabel) {
    ASSERT_TRUE(Starten());
    EXPECT_FALSE(f->Label3->Visible());
    const Point p = Mitte(*f->uhrod);
    host->MouseMove(*f, p.x, p.y);
    EXPECT_TRUE(f->uhroh->Visible());
    host->MouseDown(*f, p.x, p.y);
    host->MouseUp(*f, p.x, p.y);
    EXPECT_TRUE(f->Label3->Visible());
    EXPECT_TRUE(f->uhrud->Visible());
    EXPECT_EQ(f->Label3->Top(), f->rbutton1->Top() + f->rbutton1->Height() + 6);
    // Moves over the window itself put the highlight away.
    host->MouseMove(*f, 250, 200);
    EXPECT_FALSE(f->uhruh->Visible());
    host->MouseMove(*f, p.x, p.y);
    host->Click(*f, p.x, p.y);
    EXPECT_FALSE(f->Label3->Visible());
    EXPECT_FALSE(f->uhrud->Visible());
}

// Gives the whole file as one string. A file that cannot be opened gives an empty one, so the
// searches for settings in it fail as checks and throw nothing.
std::string Lies(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(Fenster, SettingsAreWrittenAtTheEndAndReadAtTheStart) {
    ASSERT_TRUE(Starten());
    EXPECT_EQ(f->Einstellungsdatei(),
              (ordner / "config" / "puzzle-suite" / "pzzlzom.ini").string());
    EXPECT_EQ(f->ordner(), f->Programmordner());
    // A folder below the usual one, so that the remembered path can be told from the default.
    const std::filesystem::path unter = ordner / "puzzles";
    std::filesystem::create_directories(unter);
    Oeffnen(Datei("puzzles/a.pux", tilbo::PuxDateiBytes(Landschaft(2, 2, 1))));
    const Point p = Mitte(*f->uhrod);
    host->MouseMove(*f, p.x, p.y);
    host->Click(*f, p.x, p.y);
    ASSERT_TRUE(f->Label3->Visible());
    // Ends the program, and the settings file is read only after that. Nothing of the old window
    // may be used until Starten() has made a new one.
    host.reset();
    fenster.reset();

    const auto datei = ordner / "config" / "puzzle-suite" / "pzzlzom.ini";
    const std::string text = Lies(datei);
    EXPECT_NE(text.find("[setup2]"), std::string::npos);
    EXPECT_NE(text.find("Z=1"), std::string::npos);
    EXPECT_NE(text.find("initial=" + unter.string()), std::string::npos);
    const auto rechte = std::filesystem::status(datei).permissions();
    EXPECT_EQ(rechte & std::filesystem::perms::owner_write, std::filesystem::perms::none);

    // Read at the next start; written again over the read-only file.
    host = std::make_unique<host_test::TestHost>();
    // A new host does not know the folders given to the old one, so this has to be set before
    // Starten() reads the settings.
    host->SetDocumentsFolder((ordner / "docs").string());
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(f->Label3->Visible());
    EXPECT_TRUE(f->uhrud->Visible());
    EXPECT_EQ(f->ordner(), unter.string());
    // The clock label is on now, so the button is found through uhrud and no longer through uhrod.
    const Point q = Mitte(*f->uhrud);
    host->MouseMove(*f, q.x, q.y);
    EXPECT_TRUE(f->uhruh->Visible());
    host->Click(*f, q.x, q.y);
    EXPECT_FALSE(f->Label3->Visible());
    host.reset();
    fenster.reset();
    EXPECT_NE(Lies(datei).find("Z=0"), std::string::npos);

    // A folder that is gone gives the program folder.
    std::filesystem::remove_all(unter);
    host = std::make_unique<host_test::TestHost>();
    host->SetDocumentsFolder((ordner / "docs").string());
    ASSERT_TRUE(Starten());
    EXPECT_EQ(f->ordner(), f->Programmordner());
    // The dialog is cancelled, since the test is about the folder it was opened with and not about
    // a file.
    host->AnswerFileDialog(std::nullopt);
    Klick(*f->rbutton1);
    EXPECT_EQ(host->FileDialogs().back().initialDir, f->Programmordner());
}

// Settings of earlier versions, in the documents folder: the clock shown and
// a start folder.
std::filesystem::path AlteEinstellungen(const std::filesystem::path& ordner) {
    const std::filesystem::path unter = ordner / "puzzles";
    std::filesystem::create_directories(unter);
    // Settings are read at the start, so this has to be written before Starten() is called.
    const std::string text = "[setup2]\nZ=1\ninitial=" + unter.string() + "\n";
    const auto alt = ordner / "docs" / "pzzlzom.ini";
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void, and this one returns the path.
    EXPECT_TRUE(base::WriteFileAtomically(
                    alt.string(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})
                    .ok());
    return unter;
}

TEST_F(Fenster, SettingsInTheDocumentsFolderMoveToTheConfigFolderOnce) {
    const auto unter = AlteEinstellungen(ordner);
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(f->Label3->Visible());
    EXPECT_EQ(f->ordner(), unter.string());
    host.reset();
    fenster.reset();
    // An empty folder shows that the old file was moved and not just copied, and that no temporary
    // file was left beside it.
    EXPECT_TRUE(std::filesystem::is_empty(ordner / "docs"));
    const std::string text = Lies(ordner / "config" / "puzzle-suite" / "pzzlzom.ini");
    EXPECT_NE(text.find("Z=1"), std::string::npos);
    EXPECT_NE(text.find("initial=" + unter.string()), std::string::npos);
}

TEST_F(Fenster, AConfigFolderThatCannotBeWrittenOrIsMissingDoesNotStopTheProgram) {
    const auto unter = AlteEinstellungen(ordner);
    // A file where the folder should be: nothing can be made below it, not
    // even by root, who writes into read-only folders.
    ASSERT_TRUE(base::WriteFileAtomically((ordner / "config").string(), {}).ok());
    // No settings can be read from the config folder, so the start has to fall back on those in
    // the documents folder.
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(f->Label3->Visible());
    EXPECT_EQ(f->ordner(), unter.string());
    host.reset();
    fenster.reset();
    // The old file stays where it was, to be read again next time.
    EXPECT_NE(Lies(ordner / "docs" / "pzzlzom.ini").find("Z=1"), std::string::npos);

    // A configuration folder that does not exist yet is made at the end.
    setenv("XDG_CONFIG_HOME", (ordner / "neu" / "config").c_str(), 1);
    // Neither neu nor the folders below it exist yet, so the end of this run has to make the whole
    // path before it can write.
    host = std::make_unique<host_test::TestHost>();
    host->SetDocumentsFolder((ordner / "docs").string());
    ASSERT_TRUE(Starten());
    EXPECT_EQ(f->ordner(), unter.string());
    host.reset();
    fenster.reset();
    EXPECT_TRUE(
        std::filesystem::exists(ordner / "neu" / "config" / "puzzle-suite" / "pzzlzom.ini"));
    // The old file goes once the new one is in place. After the first run it had to stay, because
    // nothing could be written there.
    EXPECT_FALSE(std::filesystem::exists(ordner / "docs" / "pzzlzom.ini"));
}

TEST_F(Fenster, DroppedFileOpensAndTwoAreRefused) {
    ASSERT_TRUE(Starten());
    EXPECT_TRUE(host->AcceptsDrops(*f));
    const std::string a = Puzzle(2, 2, 0, "a.pux"), b = Puzzle(3, 2, 0, "b.pux");
    // Two files are refused as a whole, so the first of them is not opened either.
    host->DropFiles(*f, {a, b});
    ASSERT_EQ(host->MessageBoxes().size(), 1u);
    EXPECT_EQ(host->MessageBoxes()[0].text, "Es kann immer nur eine Datei geladen werden!  ");
    EXPECT_EQ(host->MessageBoxes()[0].caption, "Tilbo");
    EXPECT_FALSE(f->Spiel().geladen);
    host->DropFiles(*f, {b});
    EXPECT_TRUE(f->Spiel().geladen);
    EXPECT_EQ(f->Spiel().Teile(), 6);
}

TEST_F(Fenster, CommandLineOpensOneFileAndRefusesTwo) {
    const std::string a = Puzzle(2, 2, 0, "a.pux");
    // Starten() gives false and no form is left behind, so the program ends after its message
    // without a window.
    EXPECT_FALSE(Starten({a, a}));
    ASSERT_EQ(host->MessageBoxes().size(), 1u);
    EXPECT_EQ(host->MessageBoxes()[0].text, "Es kann immer nur eine Datei geladen werden!  ");
    EXPECT_EQ(host->MessageBoxes()[0].caption, "Tilbo");
    EXPECT_EQ(host->MessageBoxes()[0].icon, ui::MessageIcon::Warning);
    EXPECT_TRUE(ui::App().Forms().empty());

    ASSERT_TRUE(Starten({a}));
    EXPECT_TRUE(f->Spiel().geladen);
    EXPECT_EQ(f->Spiel().Teile(), 4);
    EXPECT_EQ(ui::App().Title(), "Tilbo");

    // A name relative to the working folder opens too, and the open dialog
    // later starts in that folder wherever the program is started from.
    TearDown();
    SetUp();
    Puzzle(2, 2, 0, "a.pux");
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(ordner);
    const bool gestartet = Starten({"a.pux"});
    // Put back before the result is checked: a failing ASSERT_TRUE leaves the test at once, and
    // later tests would then run in this test's folder.
    std::filesystem::current_path(vorher);
    ASSERT_TRUE(gestartet);
    EXPECT_TRUE(f->Spiel().geladen);
    // The full folder has to be remembered although the program was given a bare file name.
    EXPECT_EQ(f->ordner(), ordner.string());
}

TEST_F(Fenster, BackgroundColourRecoloursBoardAndBand) {
    ASSERT_TRUE(Starten());
    Oeffnen(Puzzle(4, 3));
    const gfx::Bitmap brett = f->Spiel().brettbild;
    // Choosing the colour already in use has to give the same board picture, pixel for pixel.
    host->AnswerColorDialog(kGrundfarbe);
    Klick(*f->RButton3);
    ASSERT_EQ(host->ColorDialogs().size(), 1u);
    EXPECT_EQ(host->ColorDialogs()[0].color, kGrundfarbe);
    EXPECT_EQ(host->ColorDialogs()[0].customColors.at(0), kGrundfarbe);
    EXPECT_EQ(f->Spiel().brettbild, brett);

    struct Fall {
        Color farbe, punkte;
    };
    // The dots have to stand out from the ground, so the dark colour is expected with lighter dots
    // from heller and the light one with darker dots from dunkler.
    for (const Fall fall : {Fall{Color::FromRgb(0x202020), heller(Color::FromRgb(0x202020))},
                            Fall{Color::FromRgb(0xF0F0C0), dunkler(Color::FromRgb(0xF0F0C0))}}) {
        host->AnswerColorDialog(fall.farbe);
        Klick(*f->RButton3);
        EXPECT_EQ(f->Spiel().grundfarbe, fall.farbe);
        EXPECT_EQ(f->Spiel().punktfarbe, fall.punkte);
        const gfx::Bitmap b = Bild();
        EXPECT_EQ(b.Pixel(f->pu->Left() + 1, f->pu->Top() + 1), fall.farbe);
        EXPECT_EQ(b.Pixel(f->band->Left() + 1, f->band->Top() + 1), fall.farbe);
        // The window keeps its colour.
        EXPECT_EQ(b.Pixel(f->pu->Left() - 10, f->pu->Top() + 10), kGrundfarbe);
    }
    // The next load brings the default back.
    Oeffnen(Puzzle(2, 2));
    EXPECT_EQ(f->Spiel().grundfarbe, kGrundfarbe);
}

TEST_F(Fenster, AboutWindowOpensBesideAndClosesOnEscape) {
    ASSERT_TRUE(Starten());
    TForm2& about = *fenster->form2;
    EXPECT_EQ(about.ClientWidth(), 154);
    EXPECT_EQ(about.ClientHeight(), 154);
    Klick(*f->Image1);
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Left(), f->Left() + 3);
    EXPECT_EQ(about.Top(), f->Top() + 3);
    const gfx::Bitmap b = host->Render(about);
    EXPECT_EQ(b.Pixel(0, 0).Rgb(), 0x0C0E74u);
    EXPECT_EQ(b.Pixel(5, 60).Rgb(), 0xB6B9E9u);
    // Both ways of closing are tried: Escape here, then a click on the picture after the window
    // has been opened again.
    host->PressKey(about, ui::kKeyEscape);
    EXPECT_FALSE(about.Visible());
    Klick(*f->Image1);
    Klick(*about.Image1);
    EXPECT_FALSE(about.Visible());
}

} // namespace
} // namespace tilbo::test
