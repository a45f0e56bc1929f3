// Generating, changing and editing the bars, and saving the puzzle.
#include "bar_puzzle/Cutting.h"
#include "bar_puzzle/Outlines.h"
#include "bar_puzzle/StatusTexts.h"
#include "bar_puzzle/StpxFile.h"
#include "resources/Resources.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "tests/strapix_builder/BuilderFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace strapix_builder::testing {
namespace {

using bar_puzzle::Stein;
using gfx::Color;

// Keeps the order of the list, so the expected lengths read left to right only while a row's bars
// are stored that way. A row without bars gives an empty vector.
std::vector<int> RowLengths(const std::vector<Stein>& steine, int row) {
    std::vector<int> out;
    for (const Stein& s : steine)
        if (s.Y == row) out.push_back(s.L);
    return out;
}

// 1200 x 600 fitted to 600 x 300: 10 x 5 cells of 55 with margins. The
// scripted lengths make every random row 1, 4, 2, 3.
class Bars : public BuilderWindow {
  protected:
    // The work area is lower than the fixture's default, 702 instead of 994, and the fixed screen
    // positions in the tests depend on it. The picture is loaded here so that every test can call
    // Create at once.
    void SetUp() override {
        StartProgram({0, 0, 1280, 702});
        Load(1200, 600);
    }
    // Keeps the uncut picture and its grid fit before the click, because the click replaces
    // Vorlage with the cut picture. Tests need both to work out the expected cut for themselves.
    void Create() {
        before = f->Vorlage();
        fit = f->Raender();
        Click(*f->erstellen);
    }
    // Draws the current picture and bars from scratch, so it must be called after the action under
    // test. Comparing it with Bild shows that the window's own drawing matches its layout.
    gfx::Bitmap Expected() const {
        gfx::Bitmap bild;
        bar_puzzle::ShowLayout(bild, f->Vorlage(), f->Layout().Steine(), 55);
        return bild;
    }
    // A pixel well inside cell (column, row).
    void ClickCell(int column, int row, ui::MouseButton b) {
        // An offset of 27 is the middle of a 55 pixel cell and keeps clear of the bar edges. Cell
        // (3, 0) is clicked at (192, 27).
        ClickBild(column * 55 + 27, row * 55 + 27, b);
    }

    gfx::Bitmap before;
    bar_puzzle::GridFit fit;
};

TEST_F(Bars, CreatingCutsThePictureAndGeneratesTheFirstLayout) {
    Create();
    EXPECT_EQ(f->Vorlage(),
              bar_puzzle::CutToGrid(before, fit, 55, bar_puzzle::FitOption::Beschneiden));
    // 10 columns of 55 give 550 and 5 rows of 55 give 275, so the margins of the 600 x 300 fit are
    // gone.
    EXPECT_EQ(f->Vorlage().Width(), 550);
    EXPECT_EQ(f->Vorlage().Height(), 275);
    EXPECT_EQ(f->Bild->Picture(), Expected());
    EXPECT_EQ(f->Layout().Muster(), 12);
    ASSERT_EQ(f->Layout().Steine().size(), 20u);
    // Each row uses up the four scripted draws, since 1 + 4 + 2 + 3 fills its 10 columns. The
    // script therefore starts afresh on the next row, and 5 rows of 4 bars make the 20 expected
    // above.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(RowLengths(f->Layout().Steine(), row), (std::vector<int>{1, 4, 2, 3}));
    // The headless host records the pauses asked for, so this finds the 300 among them without
    // depending on how many others there were.
    EXPECT_NE(std::find(host.Sleeps().begin(), host.Sleeps().end(), 300), host.Sleeps().end());
    EXPECT_EQ(f->Label3->Caption(), " 20 Teile");
    EXPECT_TRUE(f->Label3->Visible());
    EXPECT_EQ(Status(), bar_puzzle::kStatusAendern);
    EXPECT_EQ(f->Panel1->BoundsRect(), gfx::Rect::FromXywh(45, 211, 550, 275));
    // This pixel lies one step up and left of Panel1's corner at (45, 211), so it belongs to the
    // black frame drawn around the panel.
    EXPECT_EQ(Screen(44, 210), Color::Black());
    EXPECT_EQ(Screen(30, 100), resources::kBuilderWindowColor); // the old frame is gone
}

TEST_F(Bars, CreatingSwitchesToEditingAndSaving) {
    Create();
    // The list's type is spelled out because the controls are pointers to different classes, from
    // which a plain braced list could not deduce a common type.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->pfnl, f->pfnr, f->farbb, f->erstellen, f->schneiden, f->Check1, f->Check2,
             f->Check4, f->Check5})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_FALSE(f->Check1->Checked());
    EXPECT_EQ(f->Labelg->Font().color, Color::FromRgb(0x808080));
    EXPECT_EQ(f->schneiden->PictUp(), resources::Bitmap(resources::kBuilderSg));
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->neu, f->speich, f->Laden, f->Check3, f->Check6, f->Check7})
        EXPECT_TRUE(c->Enabled()) << c->Name();
    for (const ui::Label* l : {f->Label5, f->Label8, f->Label9})
        EXPECT_EQ(l->Font().color, Color::Black());
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);

    // A new picture leaves the generated state.
    Load(800, 500);
    // The or makes this pass only when all three are disabled. A failure does not tell which one
    // was left enabled.
    EXPECT_FALSE(f->neu->Enabled() || f->speich->Enabled() || f->Check3->Enabled());
    EXPECT_TRUE(f->Check3->Checked());
    EXPECT_FALSE(f->Label3->Visible());
    EXPECT_TRUE(f->pfnr->Enabled());
}

TEST_F(Bars, EachFittingOptionCutsItsOwnPart) {
    struct Case {
        ui::Label* label;
        common::TCheck* box;
        bar_puzzle::FitOption option;
    };
    // A null label means that nothing is clicked. That last case relies on Load ticking Check1
    // again after the earlier passes chose other options.
    const Case cases[] = {
        {f->Labelu, f->Check2, bar_puzzle::FitOption::Einpassen},
        {f->Label6, f->Check4, bar_puzzle::FitOption::LRSchneiden},
        {f->Label7, f->Check5, bar_puzzle::FitOption::OUSchneiden},
        {nullptr, f->Check1, bar_puzzle::FitOption::Beschneiden}, // ticked by loading
    };
    for (const Case& c : cases) {
        // Every pass loads again because Create disables the option boxes and replaces the picture
        // with its cut version.
        Load(1200, 600);
        if (c.label) Click(*c.label);
        EXPECT_TRUE(c.box->Checked());
        // The four options exclude one another, so choosing one must clear the box that loading
        // had ticked.
        for (const common::TCheck* other : {f->Check1, f->Check2, f->Check4, f->Check5})
            if (other != c.box) {
                EXPECT_FALSE(other->Checked());
            }
        Create();
        EXPECT_EQ(f->Vorlage(), bar_puzzle::CutToGrid(before, fit, 55, c.option))
            << static_cast<int>(c.option);
    }
}

TEST_F(Bars, WithoutATickedOptionNothingCanBeGenerated) {
    // Loading in SetUp has ticked Check1, so this one click leaves no option chosen. Ticking
    // Check2 afterwards must be enough to enable the button again.
    Click(*f->Labelo); // unticks " Beschneiden"
    EXPECT_FALSE(f->Check1->Checked());
    EXPECT_FALSE(f->erstellen->Enabled());
    Click(*f->Check2);
    EXPECT_TRUE(f->erstellen->Enabled());
}

TEST_F(Bars, TeileAendernStepsDownThroughThePatterns) {
    Create();
    // Create leaves pattern 12 showing, so the first click gives 11. The thirteenth click wraps
    // from 0 back to 12.
    const int expected[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12};
    for (int muster : expected) {
        Click(*f->neu);
        EXPECT_EQ(f->Layout().Muster(), muster);
        EXPECT_EQ(f->Bild->Picture(), Expected()) << muster;
        EXPECT_EQ(f->Label3->Caption(),
                  " " + std::to_string(f->Layout().Steine().size()) + " Teile");
        // Pattern 0 makes every cell a bar of its own, 10 x 5 = 50. They are numbered from 1 along
        // the rows, so the cell at X 3, Y 2 has number 24.
        if (muster == 0) {
            const auto& steine = f->Layout().Steine();
            ASSERT_EQ(steine.size(), 50u);
            for (const Stein& s : steine)
                EXPECT_EQ(s.W, s.Y * 10 + s.X + 1);
        }
        if (muster == 4) {
            // v = 10 * 7 div 55 = 1, so every bar is 2 long.
            EXPECT_EQ(RowLengths(f->Layout().Steine(), 0), (std::vector<int>{2, 2, 2, 2, 2}));
        }
    }
    EXPECT_EQ(Status(), bar_puzzle::kStatusAendern);
}

TEST_F(Bars, ClicksLengthenAndShortenBars) {
    Create();
    // A left click lengthens the bar at the expense of its right neighbour, turning 1, 4 into 2,
    // 3. The row's total stays at 10.
    ClickCell(0, 0, ui::MouseButton::Left); // 1 takes from the 4
    EXPECT_EQ(RowLengths(f->Layout().Steine(), 0), (std::vector<int>{2, 3, 2, 3}));
    EXPECT_EQ(f->Bild->Picture(), Expected());
    EXPECT_EQ(Status(), bar_puzzle::kStatusAendern);
    // The bars now cover columns 0-1, 2-4, 5-6 and 7-9, so column 3 hits the second one. A right
    // click shortens it at its right end.
    ClickCell(3, 0, ui::MouseButton::Right); // the 3 gives its last cell to the 2
    EXPECT_EQ(RowLengths(f->Layout().Steine(), 0), (std::vector<int>{2, 2, 3, 3}));
    // Column 4 was the end of the second bar and now starts the third, which covers columns 4 to
    // 6. The raster has to follow the change along with the list of bars.
    EXPECT_EQ(f->Layout().Raster().At(0, 4), 3);
    EXPECT_EQ(f->Bild->Picture(), Expected());
}

TEST_F(Bars, RefusedAndMissedClicksOnlyTellTheStatusLine) {
    Create();
    // Both are copies, not references, so they still hold the state before the clicks when the
    // window is compared with them.
    const auto steine = f->Layout().Steine();
    const gfx::Bitmap bild = f->Bild->Picture();
    struct Case {
        gfx::Point at;
        ui::MouseButton button;
        std::string_view status;
    };
    // Points are picture pixels: (82, 82) is column 1, row 1, inside the bar of 4. Row 0 ends at y
    // 54, and x 55 is where the bar of 1 meets the bar of 4.
    const Case cases[] = {
        {{82, 82}, ui::MouseButton::Left, bar_puzzle::kStatusNichtMoeglich},  // bar of 4
        {{27, 82}, ui::MouseButton::Right, bar_puzzle::kStatusNichtMoeglich}, // bar of 1
        {{0, 0}, ui::MouseButton::Left, bar_puzzle::kStatusStriche},          // outline
        {{100, 54}, ui::MouseButton::Left, bar_puzzle::kStatusStriche},       // between rows
        {{55, 30}, ui::MouseButton::Right, bar_puzzle::kStatusStriche},       // bar edge
    };
    for (const Case& c : cases) {
        // Cleared so that the message of the previous case cannot satisfy the check, as several
        // cases expect the same text.
        f->status->SetCaption("");
        ClickBild(c.at.x, c.at.y, c.button);
        EXPECT_EQ(Status(), c.status) << c.at.x << "," << c.at.y;
        EXPECT_EQ(f->Layout().Steine(), steine);
        EXPECT_EQ(f->Bild->Picture(), bild);
    }
    ClickCell(0, 0, ui::MouseButton::Middle);
    EXPECT_EQ(f->Layout().Steine(), steine);
}

TEST_F(Bars, SavingWritesThePuzzleAndKeepsTheWindowForMore) {
    Create();
    ClickCell(0, 0, ui::MouseButton::Left);
    Click(*f->Label9); // do not close after saving
    Click(*f->Label8); // " Original daneben"
    const std::string path = (ScratchDir() / "gespeichert.stpx").string();
    // Removes the file of an earlier run, so that what is loaded below must come from this save.
    std::filesystem::remove(path);
    host.AnswerFileDialog(path);
    Click(*f->speich);

    // The first dialog was the one for loading the picture in SetUp, the second is this save.
    ASSERT_EQ(host.FileDialogs().size(), 2u);
    const ui::FileDialogRequest& d = host.FileDialogs().back();
    EXPECT_EQ(d.kind, ui::FileDialogKind::Save);
    EXPECT_EQ(d.filter, "Strapix (*.stpx)|*.stpx");
    EXPECT_EQ(d.defaultExt, "stpx");
    EXPECT_TRUE(d.Has(ui::kOptOverwritePrompt));

    const bar_puzzle::StpxLoad load = bar_puzzle::LoadStpx(path);
    // Stops here on failure, because the document's fields mean nothing unless loading succeeded.
    ASSERT_EQ(load.outcome, bar_puzzle::StpxOutcome::Ok) << load.reason;
    EXPECT_EQ(load.document.Mass, 55);
    EXPECT_EQ(load.document.Steine, f->Layout().Steine());
    EXPECT_TRUE(load.document.Gitter);
    EXPECT_TRUE(load.document.Daneben);
    EXPECT_EQ(load.document.picture, f->Vorlage());
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    EXPECT_FALSE(ui::App().Terminated());
    EXPECT_TRUE(f->neu->Enabled());
}

TEST_F(Bars, CloseAfterSavingClosesEvenWhenTheDialogIsCancelled) {
    Create();
    ASSERT_TRUE(f->Check7->Checked());
    // An empty answer stands for cancelling the dialog. Check7 is still ticked from the start, and
    // that alone decides that the program ends.
    host.AnswerFileDialog(std::nullopt);
    Click(*f->speich);
    EXPECT_TRUE(ui::App().Terminated());
}

TEST_F(Bars, AFailedSaveIsReportedAndTheWindowStays) {
    Create();
    // A missing folder, and a read-only puzzle that must stay as it is.
    const std::string schreibgeschuetzt = (ScratchDir() / "schreibgeschuetzt.stpx").string();
    std::filesystem::remove(schreibgeschuetzt);
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the write permission is taken away.
    std::ofstream(schreibgeschuetzt) << "alt";
    std::filesystem::permissions(schreibgeschuetzt, std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read);
    std::size_t boxes = 0;
    for (const std::string& path :
         {(ScratchDir() / "gibt-es-nicht" / "x.stpx").string(), schreibgeschuetzt}) {
        host.AnswerFileDialog(path);
        Click(*f->speich);
        // The host keeps all message boxes, so the count must grow by exactly one for each failed
        // save.
        ASSERT_EQ(host.MessageBoxes().size(), ++boxes) << path;
        EXPECT_EQ(
            host.MessageBoxes().back(),
            (ui::MessageBoxRequest{"Fehler beim Speichern", "FEHLER", ui::MessageIcon::Error}));
        // Check7 is still ticked here, so this shows that a failed save overrides closing after
        // saving, unlike a cancelled one.
        EXPECT_FALSE(ui::App().Terminated());
        EXPECT_EQ(Status(), bar_puzzle::kStatusAendern);
        EXPECT_TRUE(f->speich->Enabled());
    }
    std::ifstream in(schreibgeschuetzt);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "alt");
    // Gives back the write permission so that the scratch file can be replaced later.
    std::filesystem::permissions(schreibgeschuetzt, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

} // namespace
} // namespace strapix_builder::testing
