/*
 * Drives the player with mouse, dialog answers and command line, and checks the state of its
 * controls as well as rendered pixels. Load queues a file name and clicks Laden, so a test goes
 * through the same path as a user. The expected sizes are worked out from the board, the Mass and
 * the longest bar. Message boxes and dialogs pile up on the host during a test, so their counts
 * depend on the loads before. Fixtures that need another work area or command line replace SetUp,
 * which otherwise starts the program.
 */
#include "tests/strapix/PlayerWindowFixture.h"

#include "bar_puzzle/StpxFile.h"

namespace strapix::testing {
namespace {

using gfx::Color;

constexpr Color kWindow = Color::FromRgb(0xD2D2A0);
constexpr Color kLight = Color::FromRgb(0xE2E2B0);
constexpr Color kShadow = Color::FromRgb(0xA2A270);

// The window without a puzzle. The Mass is a parameter because a file with the wrong magic keeps
// that of the last puzzle, while the other failures go back to 33.
void ExpectEmptyState(TForm1& f1, int mass) {
    EXPECT_EQ(f1.Mass(), mass);
    EXPECT_EQ(f1.schild->Picture(), resources::Bitmap(resources::kSld));
    EXPECT_TRUE(f1.Version->Visible());
    EXPECT_TRUE(f1.Laden->Visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{f1.hinter, f1.next, f1.LSG, f1.Panel1,
                                                              f1.anf, f1.zusatz, f1.Label4})
        EXPECT_FALSE(c->Visible()) << c->Name();
    EXPECT_EQ(f1.Timer1->Interval(), 0);
    EXPECT_EQ(f1.Timer2->Interval(), 0);
}

TEST_F(PlayerWindow, StartsEmptyAndCentredWithOnlyTheLoadButton) {
    ExpectEmptyState(*f1, 33);
    // The divider stands 78 pixels right of the board's width, at 152 + 78 = 230. Then come 24,
    // room for four cells of 33, and 20, which makes 406. The height is the board's 146 + 114.
    EXPECT_EQ(f1->Width(), 406);
    EXPECT_EQ(f1->Height(), 260);
    // Centred in the fixture's default work area of 1280 x 994.
    EXPECT_EQ(f1->Left(), (1280 - 406) / 2);
    EXPECT_EQ(f1->Top(), (994 - 260) / 2);
    EXPECT_EQ(f1->schild->BoundsRect(), gfx::Rect::FromXywh(43, 75, 152, 146));
    EXPECT_EQ(f1->Version->Left(), 43 + 45);
    EXPECT_EQ(f1->Version->Top(), 75 + 100);
    EXPECT_EQ(f1->Laden->BoundsRect(), gfx::Rect::FromXywh(230 + 30, 50, 112, 28));
    EXPECT_EQ(f1->aus->Left(), 406 - 34);
    EXPECT_EQ(f1->Label1->Caption(), "           Strapix");
    // Start-up: the hidden main window, the player shown, the side window not.
    EXPECT_EQ(ui::App().MainForm(), windows.form3);
    EXPECT_FALSE(host.IsShown(*windows.form3));
    EXPECT_TRUE(host.IsShown(*f1));
    EXPECT_FALSE(host.IsShown(*f2));
    EXPECT_EQ(f1->Caption(), "Strapix");

    const gfx::Bitmap shot = host.Render(*f1);
    EXPECT_EQ(shot.Pixel(0, 0), kLight); // raised outer bevel
    // The last pixel of a window of 406 x 260.
    EXPECT_EQ(shot.Pixel(405, 259), kShadow);
    EXPECT_EQ(shot.Pixel(230, 100), kLight); // divider
    EXPECT_EQ(shot.Pixel(233, 100), kShadow);
    EXPECT_EQ(shot.Pixel(42, 74), Color::FromRgb(0x727240)); // frame round the board
    EXPECT_EQ(shot.Pixel(20, 20 + 30), kWindow);
    SavePng(*f1, "empty.png");
}

TEST_F(PlayerWindow, LoadingPreparesBoardBarHintAndSideWindow) {
    // Gitter and Daneben are both on, so one load shows the grid lines and makes LSG a button that
    // stays down.
    const bar_puzzle::Document doc = Puzzle(40, {{2, 3}, {1, 4}, {5}}, true, true);
    Load(doc);
    const auto& od = host.FileDialogs().back();
    EXPECT_EQ(od.filter, "Strapix (*.stpx)|*.stpx");
    EXPECT_EQ(od.defaultExt, "stpx");
    EXPECT_TRUE(od.Has(ui::kOptFileMustExist));

    EXPECT_EQ(f1->Mass(), 40);
    EXPECT_EQ(f1->schild->BoundsRect(), gfx::Rect::FromXywh(43, 75, 200, 120));
    // The button column holds the longest bar, five cells.
    EXPECT_EQ(f1->Width(), 200 + 78 + 24 + 5 * 40 + 20);
    // Three rows are too few for the bar column: the window reaches below
    // the bar at home (199 + 40) and the count under it.
    EXPECT_EQ(f1->Height(), 199 + 40 + 4 + 28);
    EXPECT_EQ(f1->Spiel().Total(), 5);
    EXPECT_EQ(f1->Label4->Caption(), " 5 Teile ");
    EXPECT_TRUE(f1->Label4->Visible());
    for (ui::Control* c : std::initializer_list<ui::Control*>{f1->hinter, f1->next, f1->LSG,
                                                              f1->Panel1, f1->anf, f1->zusatz})
        EXPECT_TRUE(c->Visible()) << c->Name();
    EXPECT_FALSE(f1->Version->Visible());
    EXPECT_TRUE(f1->LSG->Snap());

    // The bar beside the board, its picture cut from the puzzle picture.
    const auto& s = f1->Spiel().CurrentStein();
    // The bar is centred under Laden, which is 112 wide. Two cells start (112 - 80) / 2 = 16
    // pixels inside the button's left edge, three cells (112 - 120) / 2 = -4, so longer bars stick
    // out on both sides. Which bar it is depends on the deal.
    EXPECT_EQ(f1->Panel1->BoundsRect(),
              gfx::Rect::FromXywh(f1->Laden->Left() + (112 - s.L * 40) / 2, 199, s.L * 40, 40));
    EXPECT_EQ(f1->balken->Picture(),
              doc.picture.Copy(gfx::Rect::FromXywh(s.X * 40, s.Y * 40, s.L * 40, 40)));
    // The frame reaches 4 pixels beyond the bar on each side, so it starts at 199 - 4 = 195 and is
    // 40 + 8 high.
    EXPECT_EQ(f1->zusatz->BoundsRect(),
              gfx::Rect::FromXywh(f1->Panel1->Left() - 4, 195, s.L * 40 + 8, 48));

    // The empty board: window colour with dotted grid lines between the cells.
    const gfx::Bitmap& board = f1->schild->Picture();
    EXPECT_EQ(board.Pixel(5, 5), kWindow);
    EXPECT_EQ(board.Pixel(39, 39), kWindow);
    int dots = 0;
    for (int y = 0; y < 120; ++y)
        dots += board.Pixel(40, y) == Color::FromRgb(0x9C9C6A);
    EXPECT_GT(dots, 40);
    EXPECT_LT(dots, 80);

    // The side window's picture has the dashed grid.
    EXPECT_EQ(f2->Width(), 230);
    EXPECT_EQ(f2->Height(), f1->Height());
    EXPECT_EQ(f2->schild2->Picture(), f1->loesungGitter->Picture());
    EXPECT_NE(f2->schild2->Picture(), doc.picture);
    // The grid is drawn into a second picture, so the plain one stays as it was loaded.
    EXPECT_EQ(f1->loesung->Picture(), doc.picture);

    SavePng(*f1, "loaded.png");
    host.Advance(300);
    EXPECT_FALSE(f1->zusatz->Visible()); // the frame blinks
    host.Advance(300);
    EXPECT_TRUE(f1->zusatz->Visible());
}

TEST_F(PlayerWindow, WithoutGitterNoViewShowsGridLines) {
    const bar_puzzle::Document doc = Puzzle(40, {{2, 3}, {5}}, false, true);
    Load(doc);
    const gfx::Bitmap& board = f1->schild->Picture();
    // Looks at every pixel, as a stray line could be anywhere.
    for (int y = 0; y < board.Height(); ++y)
        for (int x = 0; x < board.Width(); ++x)
            ASSERT_EQ(board.Pixel(x, y), kWindow);
    // loesungGitter is filled even without a grid, with the plain picture, so the side window can
    // show it in both cases.
    EXPECT_EQ(f1->loesungGitter->Picture(), doc.picture);
    EXPECT_EQ(f2->schild2->Picture(), doc.picture);
}

TEST_F(PlayerWindow, LayoutFollowsABoardOf550By385WithMass55) {
    // Bars of at most four cells: the column keeps its room for four.
    Load(Puzzle(
        55, {{4, 3, 3}, {4, 4, 2}, {1, 4, 1, 4}, {2, 4, 4}, {3, 4, 3}, {1, 4, 4, 1}, {3, 3, 4}}));
    ASSERT_EQ(f1->schild->Width(), 550);
    // 550 + 78 + 24 + 4 x 55 + 20 = 892, and 385 + 114 = 499.
    EXPECT_EQ(f1->Width(), 892);
    EXPECT_EQ(f1->Height(), 499);
    EXPECT_EQ(f1->Left(), (1280 - 892) / 2);
    const gfx::Bitmap shot = host.Render(*f1);
    // The divider starts at 550 + 78 = 628 and is two light and two dark pixels wide.
    EXPECT_EQ(shot.Pixel(628, 300), kLight);
    EXPECT_EQ(shot.Pixel(629, 300), kLight);
    EXPECT_EQ(shot.Pixel(630, 300), kShadow);
    EXPECT_EQ(shot.Pixel(631, 300), kShadow);
    EXPECT_EQ(f1->Label4->Top(), 499 - 28);
    EXPECT_EQ(f1->anf->Left(), (628 - 200) / 2 + 4);
    // The halving drops the remainder: 269 / 2 is 134, so the top is 48 + 134 + 3 = 185.
    EXPECT_EQ(f1->anf->Top(), 40 + 8 + (499 - 32 - 32 - 166) / 2 + 3);
}

TEST_F(PlayerWindow, WrongMagicKeepsMassAndShowsFalscheVersion) {
    Load(Puzzle(40, {{2, 3}, {5}}));
    // Another Mass than the first puzzle's, so that a Mass taken from the refused file would show.
    auto bytes = bar_puzzle::EncodeStpx(Puzzle(50, {{2}}));
    bytes[9] = '2';
    Load(WriteBytes("wrong-magic.stpx", bytes));
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{"Falsche Version", "FEHLER", ui::MessageIcon::Error}));
    ExpectEmptyState(*f1, 40);
    // The board is back at its start size, with the divider at 230, but the bar column still
    // follows the kept Mass: 4 x 40 = 160.
    EXPECT_EQ(f1->Width(), 230 + 24 + 160 + 20);
}

TEST_F(PlayerWindow, EveryOtherFailureShowsTheOpenErrorAndTheStartSize) {
    const auto good = bar_puzzle::EncodeStpx(Puzzle(40, {{2, 3}, {5}}));
    const std::vector<std::uint8_t> cutInPicture(good.begin(), good.end() - 100);
    // The records start at byte 26 and take 16 bytes each, so 30 bytes end inside the first one.
    const std::vector<std::uint8_t> cutInRecords(good.begin(), good.begin() + 30);
    // Files no builder writes: a bar beyond the grid, a bar already marked placed.
    bar_puzzle::Document outside = Puzzle(40, {{2, 3}, {5}});
    // This bar is three cells long, so from column 4 it would reach column 7 on a grid of five.
    outside.Steine[1].X = 4;
    bar_puzzle::Document placed = Puzzle(40, {{2, 3}, {5}});
    placed.Steine[2].W = 0;
    for (const auto& bytes : {cutInPicture, cutInRecords, bar_puzzle::EncodeStpx(outside),
                              bar_puzzle::EncodeStpx(placed)}) {
        // A good puzzle comes first each time, so the failure has to clear a loaded game and bring
        // the Mass from 40 back to 33.
        Load(Puzzle(40, {{2, 3}, {5}}));
        Load(WriteBytes("broken.stpx", bytes));
        ASSERT_FALSE(host.MessageBoxes().empty());
        // The boxes of earlier rounds are still in the list, so the last one counts.
        EXPECT_EQ(host.MessageBoxes().back(),
                  (ui::MessageBoxRequest{"Fehler beim Öffnen der Datei", "FEHLER",
                                         ui::MessageIcon::Error}));
        ExpectEmptyState(*f1, 33);
        EXPECT_EQ(f1->Width(), 406);
        EXPECT_EQ(f1->Height(), 260);
    }
    // A vanished file fails the same way, and ends the game it replaces: the
    // side window and the clock of that game are gone too.
    Load(Puzzle(40, {{2, 3}, {5}}, false, true));
    // With Daneben on, this click opens the side window, which the failed load then has to close.
    Click(*f1->LSG);
    ASSERT_TRUE(host.IsShown(*f2));
    DragBarTo({Bar().left, Bar().top}); // picked up and put back: the clock runs
    host.Advance(3000);
    ASSERT_EQ(f1->Clock().Text(), "00:00:03");
    Load("/nonexistent/strapix.stpx");
    EXPECT_EQ(host.MessageBoxes().back().text, "Fehler beim Öffnen der Datei");
    ExpectEmptyState(*f1, 33);
    EXPECT_FALSE(host.IsShown(*f2));
    EXPECT_FALSE(f1->LSG->Down());
    EXPECT_EQ(f1->Label2->Caption(), "00:00:00");
}

// A 7000 x 4200 picture at Mass 70 needs a window larger than any screen.
// Only the picture's header tells its size: the refusal comes before any
// pixel is decoded, so the missing rows are never missed.
TEST_F(PlayerWindow, APuzzleTooLargeForTheScreenIsRefusedNamingTheSizeItNeeds) {
    bar_puzzle::Document doc = Puzzle(70, {{1}});
    // The bars are replaced by hand: 60 rows of 25 bars with four cells, a grid of 100 x 60. The
    // encoded picture is still the small one of 70 x 70.
    doc.Steine.clear();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; x += 4)
            doc.Steine.push_back({static_cast<int>(doc.Steine.size()) + 1, x, y, 4});
    auto bytes = bar_puzzle::EncodeStpx(doc);
    // The picture follows the 26 bytes at the start and the records of 16 bytes per bar.
    const std::size_t bmp = 26 + 16 * doc.Steine.size();
    // In a BMP file width and height are 32-bit little-endian numbers at offsets 18 and 22. They
    // must match the grid, 100 x 70 = 7000 and 60 x 70 = 4200, for the file to get as far as the
    // size check.
    for (auto [at, v] : {std::pair{bmp + 18, 7000}, std::pair{bmp + 22, 4200}})
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    Load(Puzzle(40, {{2, 3}, {5}}));
    Load(WriteBytes("huge.stpx", bytes));
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    // By the same sums as above: 7000 + 78 + 24 + 4 x 70 + 20 = 7402, and 4200 + 114 = 4314.
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{
                  "Das Puzzle passt nicht auf den Bildschirm. Es braucht 7402 x 4314 Bildpunkte.",
                  "FEHLER", ui::MessageIcon::Error}));
    ExpectEmptyState(*f1, 33);

    // The largest puzzle the builder makes on this screen: 648 x 648.
    Load(Puzzle(54, std::vector<std::vector<int>>(12, {4, 4, 4})));
    // Still the one box from the refused file. This puzzle needs 986 x 762 and fits.
    EXPECT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_TRUE(f1->next->Visible());
    EXPECT_LE(f1->Width(), ui::App().WorkAreaFor(f1).Width());
    EXPECT_LE(f1->Height(), ui::App().WorkAreaFor(f1).Height());
}

TEST_F(PlayerWindow, CancelledDialogChangesNothing) {
    Load(Puzzle(40, {{2, 3}, {5}}));
    const int current = f1->Spiel().Current();
    // An answer without a path stands for a cancelled dialog.
    host.AnswerFileDialog(std::nullopt);
    Click(*f1->Laden);
    EXPECT_EQ(f1->Spiel().Current(), current);
    EXPECT_EQ(f1->Mass(), 40);
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(PlayerWindow, HoldingLoesungSehenShowsThePictureOverTheBoard) {
    for (bool gitter : {false, true}) {
        Load(Puzzle(40, {{2, 3}, {5}}, gitter, false));
        // Without Daneben the button does not stay down, so the picture shows just while it is
        // held.
        EXPECT_FALSE(f1->LSG->Snap());
        ui::Image* shown = gitter ? f1->loesungGitter : f1->loesung;
        Press(*f1->LSG);
        EXPECT_TRUE(shown->Visible());
        EXPECT_EQ(shown->BoundsRect(), Board());
        EXPECT_FALSE(f1->anf->Visible());
        const gfx::Bitmap shot = host.Render(*f1);
        // A pixel of the rendered window proves that the picture really lies on top of the board.
        EXPECT_EQ(shot.Pixel(Board().left + 1, Board().top + 1), shown->Picture().Pixel(1, 1));
        Release(*f1->LSG);
        EXPECT_FALSE(f1->loesung->Visible());
        EXPECT_FALSE(f1->loesungGitter->Visible());
        EXPECT_FALSE(host.IsShown(*f2));
    }
}

TEST_F(PlayerWindow, WithDanebenEachClickTogglesTheSideWindowLeftOfThePlayer) {
    Load(Puzzle(40, {{2, 3}, {5}}, true, true));
    Click(*f1->LSG);
    ASSERT_TRUE(host.IsShown(*f2));
    // The player is 522 wide and starts at (1280 - 522) / 2 = 379, which leaves room for the 230
    // pixels of the side window.
    EXPECT_EQ(f2->Left(), f1->Left() - f2->Width());
    EXPECT_EQ(f2->Top(), f1->Top());
    EXPECT_EQ(f2->schild2->Top(), f1->schild->Top());
    EXPECT_EQ(f2->schild2->Left(), 15);
    SavePng(*f2, "side.png");
    Click(*f1->LSG);
    EXPECT_FALSE(host.IsShown(*f2));
    // Its close button hides it and releases the button.
    Click(*f1->LSG);
    Click(*f2->aus);
    EXPECT_FALSE(host.IsShown(*f2));
    EXPECT_FALSE(f1->LSG->Down());
}

class PlayerAtLeftEdge : public PlayerWindow {
  protected:
    // A work area too narrow for the side window left of the centred player
    // (229 < 230), just wide enough right of it.
    void SetUp() override { StartProgram({0, 0, 981, 994}); }
};

TEST_F(PlayerAtLeftEdge, SideWindowOpensToTheRight) {
    Load(Puzzle(40, {{2, 3}, {5}}, false, true));
    ASSERT_EQ(f1->Width(), 200 + 78 + 24 + 5 * 40 + 20);
    ASSERT_EQ(f1->Left(), (981 - f1->Width()) / 2);
    Click(*f1->LSG);
    ASSERT_TRUE(host.IsShown(*f2));
    // The player covers 229 to 751, and 751 + 230 = 981 ends exactly at the edge of the work area.
    EXPECT_EQ(f2->Left(), f1->Left() + f1->Width());
}

class PlayerInANarrowWorkArea : public PlayerWindow {
  protected:
    // Just as wide as the player: no room for the side window on either side.
    void SetUp() override { StartProgram({0, 0, 530, 994}); }
};

TEST_F(PlayerInANarrowWorkArea, SideWindowStaysWholeOnTheWorkArea) {
    Load(Puzzle(40, {{2, 3}, {5}}, false, true));
    Click(*f1->LSG);
    ASSERT_TRUE(host.IsShown(*f2));
    // The player starts at 4 and ends at 526, so neither side has 230 pixels free. The side window
    // is pushed back to 530 - 230 = 300 and overlaps the player rather than leaving the work area.
    EXPECT_EQ(f2->Left(), 530 - f2->Width());
    EXPECT_EQ(f2->Top(), f1->Top());
}

TEST_F(PlayerWindow, HintergrundRefillsOnlyTheEmptyCells) {
    Load(Puzzle(40, {{2, 3}, {5}}, true, false));
    DropHome();
    // A copy from before the change, to compare the cells under the placed bar with.
    const gfx::Bitmap before = f1->schild->Picture();
    host.AnswerColorDialog(Color::Black());
    Click(*f1->hinter);
    ASSERT_EQ(host.ColorDialogs().size(), 1u);
    EXPECT_EQ(host.ColorDialogs()[0].customColors, std::vector<Color>{kWindow});
    EXPECT_EQ(f1->Hintergrund(), Color::Black());
    EXPECT_FALSE(f1->anf->Visible());

    const gfx::Bitmap& board = f1->schild->Picture();
    // The grid dots on black. On the window's own colour they are darker than the ground, here
    // they are lighter.
    const Color lighter = Color::FromRgb(0x646464);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i) {
            // 10 pixels inside the cell, clear of the grid lines at its edges.
            const gfx::Point p{i * 40 + 10, j * 40 + 10};
            // The bar dropped home may be two, three or five cells long, depending on the deal, so
            // the game is asked which cells are covered.
            if (f1->Spiel().Belegt().IsCovered(i, j)) {
                EXPECT_EQ(board.Pixel(p.x, p.y), before.Pixel(p.x, p.y));
            } else {
                EXPECT_EQ(board.Pixel(p.x, p.y), Color::Black());
                // Lines run between cells, so the first column has none at its left edge.
                if (i > 0) {
                    int dots = 0;
                    for (int y = j * 40; y < j * 40 + 40; ++y)
                        dots += board.Pixel(i * 40, y) == lighter;
                    EXPECT_GT(dots, 10) << i << "," << j;
                }
            }
        }
    SavePng(*f1, "black-background.png");
}

TEST_F(PlayerWindow, NewLoadResetsTheRunningGame) {
    Load(Pairs());
    // The drag starts the clock, so there is a running game for the next load to end.
    DropOnCell(0, 0);
    host.Advance(2000);
    ASSERT_EQ(f1->Clock().Text(), "00:00:02");
    Load(Puzzle(40, {{2, 3}, {5}}));
    EXPECT_EQ(f1->Clock().Text(), "00:00:00");
    EXPECT_EQ(f1->Timer1->Interval(), 0);
    EXPECT_EQ(f1->Spiel().Placed(), 0);
    EXPECT_EQ(f1->Hintergrund(), kWindow);
    // After a finished game the next one plays as well.
    Load(Puzzle(40, {{2}}));
    // The puzzle has a single bar, so this drop finishes the game.
    DropHome();
    host.Advance(4000);
    Load(Puzzle(40, {{1, 1}}));
    DropHome();
    EXPECT_EQ(f1->Spiel().Placed(), 1);
}

TEST_F(PlayerWindow, FrameMovesMinimisesAndShowsTheAboutPicture) {
    // The right button must not move the window; just the left one hands the drag to the system.
    host.MouseDown(*f1, 200, 20, ui::MouseButton::Right);
    host.MouseUp(*f1, 200, 20, ui::MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(*f1, 200, 20);
    EXPECT_EQ(host.SystemMoves(), 1);
    EXPECT_EQ(host.LastSystemMove(), f1);
    host.MouseUp(*f1, 200, 20);

    // Starts from a point outside, so that the next move enters the corner.
    host.MouseMove(*f1, 100, 150);
    host.MouseMove(*f1, 20, 20);
    EXPECT_TRUE(f1->Panel2->Visible());
    EXPECT_EQ(f1->Panel2->BoundsRect(), gfx::Rect::FromXywh(8, 8, 157, 46));
    host.MouseMove(*f1, 100, 30); // still on the about picture
    EXPECT_TRUE(f1->Panel2->Visible());
    host.MouseMove(*f1, 100, 150);
    EXPECT_FALSE(f1->Panel2->Visible());

    Click(*f1->mini);
    EXPECT_TRUE(host.Minimized());

    // The side window is dragged by its title and its icon.
    Load(Puzzle(40, {{2, 3}, {5}}, false, true));
    Click(*f1->LSG);
    host.MouseDown(*f2, 20, 20);
    host.MouseUp(*f2, 20, 20);
    host.MouseDown(*f2, 150, 20);
    // The count runs on over both windows: one move of the player and two of the side window.
    EXPECT_EQ(host.SystemMoves(), 3);
    EXPECT_EQ(host.LastSystemMove(), f2);
}

TEST_F(PlayerWindow, ClosingThePlayerEndsTheProgram) {
    // The main form is the hidden form3, so closing the player must end the program although it is
    // not the main window.
    Click(*f1->aus);
    EXPECT_TRUE(ui::App().Terminated());
}

// Arguments as the program receives them, and whether they should open a puzzle.
struct CommandLine {
    std::vector<std::string> args;
    bool loads;
};

class PlayerCommandLine : public PlayerWindow, public ::testing::WithParamInterface<CommandLine> {
  protected:
    // Left empty because the arguments must be set before the program starts. The test calls
    // StartProgram itself, and until then f1 is null.
    void SetUp() override {}
};

TEST_P(PlayerCommandLine, OpensAnExistingStpxFileNamedByTheArguments) {
    WritePuzzle("mit leer zeichen.stpx", Puzzle(40, {{2, 3}, {5}}));
    WritePuzzle("anders.dat", Puzzle(40, {{2, 3}, {5}}));
    ui::App().SetArguments(GetParam().args);
    StartProgram();
    // 40 is the Mass of the written puzzles, 33 that of the empty window.
    EXPECT_EQ(f1->Mass(), GetParam().loads ? 40 : 33);
    // An argument that does not fit is passed over without a message.
    EXPECT_TRUE(host.MessageBoxes().empty());
    EXPECT_TRUE(host.FileDialogs().empty());
}

// Has to be the folder WritePuzzle writes to. It is spelled out because the parameters are made
// before a test has written its files.
const std::string kDir = (std::filesystem::temp_directory_path() / "strapix-tests").string();

// The first case is a path with spaces that arrives as three arguments and must be joined again.
// The .dat file exists and holds a good puzzle, so its ending alone keeps it from being opened.
INSTANTIATE_TEST_SUITE_P(
    Arguments, PlayerCommandLine,
    ::testing::Values(CommandLine{{kDir + "/mit", "leer", "zeichen.stpx"}, true},
                      CommandLine{{kDir + "/mit leer zeichen.stpx"}, true},
                      CommandLine{{kDir + "/anders.dat"}, false},
                      CommandLine{{kDir + "/fehlt.stpx"}, false}, CommandLine{{}, false}));

} // namespace
} // namespace strapix::testing
