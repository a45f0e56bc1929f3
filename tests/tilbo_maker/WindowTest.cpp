/*
 * Drives the maker's real window through a headless host, with simulated clicks, drags and dialog
 * answers, and compares its controls, pictures, captions and saved files with expected values. Two
 * helpers pin down the states the window moves between: ErwarteLeer without a picture,
 * ErwarteBereit with one. A test that needs a picture loads it first, and the answer to a file
 * dialog is given before the click that opens it. The expected sizes follow from cells of 76
 * pixels and a crop that is a whole number of cells. Saved puzzles are read back with LadePux, and
 * one is put together again by Zusammensetzen.
 */
#include "MakerFixture.h"
#include "Zusammensetzen.h"

#include "platform/base/FileIo.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "platform/gfx/Resample.h"
#include "resources/Resources.h"
#include "resources/tilbo_maker/TilboMakerArt.h"
#include "tilbo/PuxLeser.h"
#include "tilbo/Zuschnitt.h"
#include "tilbo_maker/Masze.h"
#include "tilbo_maker/Puzzledatei.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace tilbo_maker::testing {
namespace {

using gfx::Color;

// The controls that need a picture; the size buttons are usable as the
// limits allow, so they are looked at apart.
std::vector<ui::Control*> Befehle(TForm1* f) {
    // Laden is left out because it is usable with and without a picture; both helpers below check
    // it by itself.
    return {f->neu, f->speich, f->Check1, f->Check2, f->Check3};
}

// The state at start-up and after a failed or refused load. The four size buttons belong here too,
// because without a picture none of them has a step to offer.
void ErwarteLeer(TForm1* f) {
    EXPECT_FALSE(f->BildGeladen());
    EXPECT_TRUE(f->Laden->Enabled());
    for (ui::Control* c : Befehle(f))
        EXPECT_FALSE(c->Enabled()) << c->Name();
    for (ui::Control* c : {f->kleinw, f->grossw, f->kleins, f->grosss})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    for (ui::Label* l : {f->Label3, f->Label4, f->Label6, f->Labelw, f->Labels, f->Labelk})
        EXPECT_EQ(l->Font().color, kGrau) << l->Name();
    EXPECT_FALSE(f->Label8->Visible());
    EXPECT_FALSE(f->Label9->Visible());
    EXPECT_FALSE(f->beispiel->Visible());
    EXPECT_FALSE(f->Panel2->Visible());
}

// The state with a picture loaded, expected again after a cancelled dialog and after a save,
// whether it worked or not. The size buttons are not checked, since a picture of 152 x 152 is
// loaded and still leaves all four disabled.
void ErwarteBereit(TForm1* f) {
    EXPECT_TRUE(f->BildGeladen());
    EXPECT_TRUE(f->Laden->Enabled());
    for (ui::Control* c : Befehle(f))
        EXPECT_TRUE(c->Enabled()) << c->Name();
    for (ui::Label* l : {f->Label3, f->Label4, f->Label6})
        EXPECT_EQ(l->Font().color, Color::Black()) << l->Name();
    EXPECT_TRUE(f->Label8->Visible());
    EXPECT_TRUE(f->Label9->Visible());
    EXPECT_FALSE(f->Panel2->Visible());
    // The first piece as the file will hold it, at its real size.
    EXPECT_TRUE(f->beispiel->Visible());
    // The expected piece is cut anew from the source bitmap with the current crop and plan, not
    // from the fitted preview, so an example left over from an earlier state fails here.
    EXPECT_EQ(f->beispiel->Picture(),
              tilbo::Stueckbild(Puzzlebild(f->Quelle().bitmap, f->Zuschnitt()), f->Plan(), 0, 0));
}

// --- start ---

TEST_F(MakerWindow, StartsCentredInThePlayersColoursWithOnlyLoadingUsable) {
    EXPECT_EQ(host.ApplicationTitle(), "TilboMaker");
    EXPECT_EQ(f->Caption(), "TilboMaker");
    EXPECT_EQ(f->Label1->Caption(), "TilboMaker");
    EXPECT_EQ(f->Label5->Caption(), "ZOM-Software   Version 1.0");
    // The 1280 x 994 work area of the test host.
    EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh(190, 157, 900, 680));
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    ErwarteLeer(f);
    // The boxes are ticked although ErwarteLeer has just found them disabled. The save tests build
    // on this: a save closes the maker unless Label6 is clicked first.
    for (common::TCheck* c : {f->Check1, f->Check2, f->Check3})
        EXPECT_TRUE(c->Checked()) << c->Name();
    EXPECT_EQ(f->Label3->Caption(), " Lösung ansehen erlauben");
    EXPECT_EQ(f->Label4->Caption(), " Teile verdrehen");
    EXPECT_EQ(f->Label6->Caption(), " Danach beenden");
    EXPECT_EQ(f->Panel2->Caption(), "Moment bitte !");
    // What the player's window can show on this work area.
    EXPECT_EQ(f->Fenstergrenzen().maxSpalten, 13);
    EXPECT_EQ(f->Fenstergrenzen().maxZeilen, 10);

    // These are points the smoke test also reads from a real screen, there as plain numbers, here
    // through the window's own colour constants.
    const gfx::Bitmap b = host.Render(*f);
    EXPECT_EQ(b.Pixel(0, 0), kLicht);
    EXPECT_EQ(b.Pixel(899, 679), kSchatten);
    EXPECT_EQ(b.Pixel(400, 20), kPanel);
    EXPECT_EQ(b.Pixel(300, 300), kFenster);
    SavePng("leer.png");
}

// Walks the same table the window describes itself with, so a row added there is checked without a
// change here.
TEST_F(MakerWindow, EveryControlOfTheTableIsMadeWithItsNameAndPlace) {
    const auto spalte = f->Spaltenmitte();
    for (const TForm1::Row& e : TForm1::Aufbau()) {
        // A row refers to its control by a pointer to a member of TForm1, and these members differ
        // in type. The visitor applies the pointer to this window and returns the common base
        // class, so one loop serves them all.
        const ui::Component* k =
            std::visit([this](auto ziel) -> const ui::Component* { return f->*ziel; }, e.control);
        // Fatal, because the next line already dereferences the pointer.
        ASSERT_NE(k, nullptr) << e.name;
        EXPECT_EQ(k->Name(), e.name);
        const auto* c = dynamic_cast<const ui::Control*>(k);
        // A component that is no control, or a row without a place, has only its name to check.
        if (!c || !e.place) continue;
        EXPECT_EQ(c->Top(), e.place->top) << e.name;
        // Controls listed in Spaltenmitte are centred, so their left edge depends on their width
        // and need not equal the table's. The centring itself is checked for three labels after
        // the loop.
        if (std::find(spalte.begin(), spalte.end(), c) == spalte.end()) {
            EXPECT_EQ(c->Left(), e.place->left) << e.name;
        }
        if (e.place->width) {
            EXPECT_EQ(c->Width(), *e.place->width) << e.name;
        }
    }
    EXPECT_EQ(f->Laden->Caption(), "Bild laden");
    EXPECT_EQ(f->neu->Caption(), "Neu mischen");
    EXPECT_EQ(f->speich->Caption(), "Speichern");
    EXPECT_EQ(f->Laden->Color(), kPanel);
    // Centred on the button column.
    for (const ui::Label* c : {f->Labelk, f->Labelw, f->Labels})
        EXPECT_LE(std::abs(2 * c->Left() + c->Width() - (2 * kSpalteLinks + kSpalteBreite)), 1)
            << c->Name();
}

TEST_F(MakerWindow, ThePicturesAreDrawnAtTheirSizesInThePlayersColours) {
    struct Fall {
        std::string_view name;
        int breite, hoehe;
    };
    for (const Fall& p :
         {Fall{resources::kTilboMakerIcon, 32, 32}, Fall{resources::kTilboMakerAbout, 158, 46},
          Fall{resources::kTilboMakerKleinwUp, 52, 26},
          Fall{resources::kTilboMakerGrosssDown, 52, 26}}) {
        const gfx::Bitmap& b = resources::Bitmap(p.name);
        EXPECT_EQ(b.Width(), p.breite) << p.name;
        EXPECT_EQ(b.Height(), p.hoehe) << p.name;
    }
    // The icon lies on the title panel, its bottom-left pixel left out.
    EXPECT_EQ(resources::Bitmap(resources::kTilboMakerIcon).Pixel(0, 31), kPanel);
    // A size button: its arrows lavender blue while usable, grey when not.
    const gfx::Bitmap& pfeil = resources::Bitmap(resources::kTilboMakerGrosswUp);
    // The picture holds two states side by side, each 26 x 26: x0 = 0 searches columns 0 to 25,
    // the usable state, and x0 = 26 searches columns 26 to 51, the disabled one.
    auto hat = [&pfeil](int x0, Color c) {
        for (int y = 0; y < 26; ++y)
            for (int x = x0; x < x0 + 26; ++x)
                if (pfeil.Pixel(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(hat(0, Color::FromRgb(0x5A5ED8)));
    EXPECT_FALSE(hat(26, Color::FromRgb(0x5A5ED8)));
    EXPECT_TRUE(hat(26, Color::FromRgb(0xA0A0A0)));
    EXPECT_EQ(f->kleinw->PictUp(), resources::Bitmap(resources::kTilboMakerKleinwUp));
}

TEST_F(MakerWindow, TheDialogsCarryTheirFiltersAndOptions) {
    EXPECT_EQ(f->opd->Filter(), std::string(codecs::kOpenPictureFilter));
    // The whole set of options is compared here, so an additional flag fails the test; for the
    // save dialog below only the overwrite prompt is required.
    EXPECT_EQ(f->opd->Options(), ui::kOptHideReadOnly | ui::kOptPathMustExist |
                                     ui::kOptFileMustExist | ui::kOptEnableSizing);
    EXPECT_EQ(f->sd1->Filter(), "Puzzle (*.pux)|*.pux");
    EXPECT_EQ(f->sd1->DefaultExt(), "pux");
    EXPECT_TRUE(f->sd1->Options() & ui::kOptOverwritePrompt);
}

TEST_F(MakerWindow, TheFrameDragsMinimisesAndShowsTheAboutPicture) {
    const gfx::Point t = Centre(*f->Label1);
    // The right button goes first, so that a count of 0 proves it starts no move. The left press
    // then accounts for the single move counted afterwards.
    host.MouseDown(*f, t.x, t.y, ui::MouseButton::Right);
    host.MouseUp(*f, t.x, t.y, ui::MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(*f, t.x, t.y);
    host.MouseUp(*f, t.x, t.y);
    EXPECT_EQ(host.SystemMoves(), 1);

    EXPECT_FALSE(f->Panel3->Visible());
    const gfx::Point icon = Centre(*f->ic);
    host.MouseMove(*f, icon.x, icon.y);
    EXPECT_TRUE(f->Panel3->Visible());
    host.MouseMove(*f, 400, 400);
    EXPECT_FALSE(f->Panel3->Visible());

    Click(*f->mini);
    EXPECT_TRUE(host.Minimized());
    // Closing comes last because it ends the application that the earlier steps need.
    Click(*f->aus);
    EXPECT_TRUE(f->IsClosing());
    EXPECT_TRUE(ui::App().Terminated());
}

// --- loading ---

TEST_F(MakerWindow, LoadFitsThePreviewAndCentresAStartingCrop) {
    Load(900, 600);
    ErwarteBereit(f);
    EXPECT_EQ(f->Quelle().fullSize, (gfx::Size{900, 600}));
    // The preview, fitted into the picture area and centred in it.
    EXPECT_EQ(f->Vorlage().Width(), 690);
    // The width decides the fit: 690 / 900 = 0.767, and 600 * 0.767 gives 460.
    EXPECT_EQ(f->Vorlage().Height(), 460);
    EXPECT_EQ(f->bild->BoundsRect(),
              gfx::Rect::FromXywh(kBildflaeche.left + (kBildflaeche.Width() - 690) / 2,
                                  kBildflaeche.top + (kBildflaeche.Height() - 460) / 2, 690, 460));
    // 5 x 3 cells: the picture scaled to 380 x 253, the crop centred.
    EXPECT_EQ(f->Zuschnitt().Spalten(), 5);
    EXPECT_EQ(f->Zuschnitt().Zeilen(), 3);
    // The crop of 5 x 3 cells needs 380 x 228. Of the factors 380 / 900 = 0.422 and 228 / 600 =
    // 0.38 the larger is taken, so that the picture covers the crop on both sides: 380 x 253. The
    // 25 spare rows are halved, 12 of them above the crop.
    EXPECT_EQ(f->Zuschnitt().Eingepasst(), (gfx::Size{380, 253}));
    EXPECT_EQ(f->Zuschnitt().Ecke(), (gfx::Point{0, 12}));
    EXPECT_EQ(f->Plan().spalten, 5);
    EXPECT_EQ(f->Plan().zeilen, 3);
    EXPECT_EQ(f->Label9->Caption(), " 5 x 3 = 15 Teile ");
    EXPECT_EQ(f->Label8->Caption(), " 380 x 228 Pixel");
    EXPECT_EQ(Status(), "Legen Sie die Puzzlegröße fest, verschieben Sie den Ausschnitt mit der "
                        "Maus und klicken Sie dann auf \"Speichern\"");
    // Its limits: 11 columns of 76 pixels, 7 rows.
    EXPECT_EQ(f->Bildgrenzen().maxSpalten, 11);
    // Only whole cells count at the picture's own size: 900 / 76 = 11.8 and 600 / 76 = 7.9 are
    // both rounded down.
    EXPECT_EQ(f->Bildgrenzen().maxZeilen, 7);
    for (ui::Control* c : {f->kleinw, f->grossw, f->kleins, f->grosss})
        EXPECT_TRUE(c->Enabled()) << c->Name();

    // Outside the crop tinted towards the window colour, inside as fitted.
    const gfx::Rect a = f->Zuschnitt().InVorschau({690, 460});
    // The crop is as wide as the fitted picture, so only strips above and below it lie outside.
    // The row just over its top edge is in the upper strip.
    const Color roh = f->Vorlage().Pixel(300, a.top - 1);
    // One third picture and two thirds window colour in each channel, in integer division: a red
    // of 100 against 0xCD, which is 205, gives (100 + 410) / 3 = 170.
    EXPECT_EQ(OnBild(300, a.top - 1), Color(static_cast<std::uint8_t>((roh.R() + 2 * 0xCD) / 3),
                                            static_cast<std::uint8_t>((roh.G() + 2 * 0xCE) / 3),
                                            static_cast<std::uint8_t>((roh.B() + 2 * 0xE4) / 3)));
    // The shapes show in the preview as well, so the sample has to miss their outlines. A cell is
    // 690 / 5 = 138 preview pixels wide, and this point lies well inside the first one.
    EXPECT_EQ(OnBild(40, a.top + 10), f->Vorlage().Pixel(40, a.top + 10));
    SavePng("geladen.png");
}

TEST_F(MakerWindow, AFailedLoadShowsTheMessageAndEmptiesTheWindow) {
    Load(900, 600);
    // Stops here if nothing was loaded, since a window that was empty all along would pass the
    // checks below.
    ASSERT_TRUE(f->BildGeladen());
    const std::string kaputt = test_support::WriteScratchFile(kScratch, "kaputt.png", {1, 2, 3});
    Load(kaputt);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{"Fehler beim Laden", "FEHLER", ui::MessageIcon::Error}));
    ErwarteLeer(f);
    EXPECT_TRUE(f->bild->Picture().IsEmpty());
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
}

TEST_F(MakerWindow, PicturesTooSmallForTwoByTwoCellsAreRefused) {
    // Two cells need 2 * 76 = 152 pixels, so 151 is one too few, tried once for the width and once
    // for the height. Each refusal adds one message box, and both are counted after the loop.
    for (gfx::Size g : {gfx::Size{151, 400}, gfx::Size{400, 151}}) {
        Load(WritePicture("klein.png", TestPicture(g.width, g.height)));
        ErwarteLeer(f);
    }
    ASSERT_EQ(host.MessageBoxes().size(), 2u);
    for (const auto& m : host.MessageBoxes())
        EXPECT_EQ(m, (ui::MessageBoxRequest{
                         "Höhe und/oder Breite des Bildes zu klein für ein Puzzle aus 2 x 2 Teilen",
                         "FEHLER", ui::MessageIcon::Error}));
    Load(152, 152);
    EXPECT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Zuschnitt().Spalten(), 2);
    EXPECT_EQ(f->Zuschnitt().Zeilen(), 2);
    // The smallest size is also the largest here, 152 / 76 = 2 in both directions, so there is
    // nothing to step to.
    for (ui::Control* c : {f->kleinw, f->grossw, f->kleins, f->grosss})
        EXPECT_FALSE(c->Enabled()) << c->Name();
}

TEST_F(MakerWindow, ACancelledOpenDialogChangesNothing) {
    Load(900, 600);
    const auto plan = f->Plan();
    // An empty answer stands for a cancelled dialog. It has to be in place before the click that
    // opens the dialog.
    host.AnswerFileDialog(std::nullopt);
    Click(*f->Laden);
    ErwarteBereit(f);
    EXPECT_EQ(f->Plan().bu, plan.bu);
    EXPECT_TRUE(host.MessageBoxes().empty());
}

// --- size, shapes, crop ---

TEST_F(MakerWindow, TheSizeButtonsStepWithinTheLimitsAndRedrawAtOnce) {
    Load(900, 600); // up to 11 x 7
    const gfx::Bitmap vorher = f->bild->Picture();
    Press(*f->grossw);
    EXPECT_EQ(f->Zuschnitt().Spalten(), 6);
    EXPECT_EQ(f->Plan().spalten, 6);
    EXPECT_EQ(f->Label9->Caption(), " 6 x 3 = 18 Teile ");
    EXPECT_NE(f->bild->Picture(), vorher);
    EXPECT_EQ(f->beispiel->Picture(), Beispielteil(f->Quelle().bitmap, f->Zuschnitt(), f->Plan()));
    // Ten more presses from 6 would lead to 16; those past the limit of 11 must change nothing.
    for (int i = 0; i < 10; ++i)
        Press(*f->grossw);
    EXPECT_EQ(f->Zuschnitt().Spalten(), 11);
    EXPECT_FALSE(f->grossw->Enabled());
    // Nine presses lead from 11 down to 2, and the other three meet a disabled button.
    for (int i = 0; i < 12; ++i)
        Press(*f->kleinw);
    EXPECT_EQ(f->Zuschnitt().Spalten(), 2);
    EXPECT_FALSE(f->kleinw->Enabled());
    EXPECT_EQ(f->Labelw->Font().color, kZahlen); // grossw still usable
    for (int i = 0; i < 10; ++i)
        Press(*f->grosss);
    EXPECT_EQ(f->Zuschnitt().Zeilen(), 7);
    EXPECT_FALSE(f->grosss->Enabled());
    Press(*f->kleins);
    EXPECT_EQ(f->Zuschnitt().Zeilen(), 6);
    EXPECT_EQ(f->Plan().zeilen, 6);
    EXPECT_EQ(f->Label9->Caption(), " 2 x 6 = 12 Teile ");
    EXPECT_EQ(f->Label8->Caption(), " 152 x 456 Pixel");
    SavePng("schmal.png");
}

TEST_F(MakerWindow, NeuMischenDrawsNewShapesThatASeedMakesAgain) {
    Load(900, 600);
    // Fixes the shapes so that they can be compared with ZufallsKanten, called with columns, rows
    // and seed. The plan is copied below, as the click on neu replaces it.
    f->SetSaat(5);
    const auto plan5 = f->Plan();
    EXPECT_EQ(plan5.bu, tilbo::ZufallsKanten(5, 3, 5).bu);
    const gfx::Bitmap vorher = f->bild->Picture();
    Click(*f->neu);
    EXPECT_NE(f->Saat(), 5u);
    EXPECT_NE(f->Plan().bu, plan5.bu);
    EXPECT_EQ(f->Plan().bu, tilbo::ZufallsKanten(5, 3, f->Saat()).bu);
    EXPECT_NE(f->bild->Picture(), vorher);
    // Picture and crop have not changed since the first image was kept, so putting back the seed
    // alone must bring back the same preview.
    f->SetSaat(5);
    EXPECT_EQ(f->bild->Picture(), vorher);
}

TEST_F(MakerWindow, TheCropFollowsTheMouseAndStopsAtThePicturesEdges) {
    Load(900, 600); // crop 380 x 228 at (0, 12) of 380 x 253; preview 690 x 460
    const gfx::Point p = f->bild->ClientToForm({300, 200});
    host.MouseMove(*f, p.x, p.y);
    host.MouseDown(*f, p.x, p.y);
    host.MouseMove(*f, p.x, p.y + 11, ui::ShiftState::kLeft);
    EXPECT_EQ(f->Zuschnitt().Ecke(), (gfx::Point{0, 18})); // 11 * 253 / 460, rounded
    // Sideways the crop has no room, as it is as wide as the scaled picture. Downwards 200 * 253 /
    // 460 would be 110 rows, but the corner stops at 253 - 228 = 25.
    host.MouseMove(*f, p.x + 50, p.y + 200, ui::ShiftState::kLeft);
    EXPECT_EQ(f->Zuschnitt().Ecke(), (gfx::Point{0, 25}));
    host.MouseMove(*f, p.x, p.y - 300, ui::ShiftState::kLeft);
    EXPECT_EQ(f->Zuschnitt().Ecke(), (gfx::Point{0, 0}));
    // During the drag the example still shows the piece of an earlier crop; it is renewed only on
    // release.
    EXPECT_NE(f->beispiel->Picture(), Beispielteil(f->Quelle().bitmap, f->Zuschnitt(), f->Plan()));
    host.MouseUp(*f, p.x, p.y - 300);
    // The example follows once the crop is let go.
    EXPECT_EQ(f->beispiel->Picture(), Beispielteil(f->Quelle().bitmap, f->Zuschnitt(), f->Plan()));
    // Without the button held nothing moves.
    host.MouseMove(*f, p.x, p.y);
    EXPECT_EQ(f->Zuschnitt().Ecke(), (gfx::Point{0, 0}));
}

TEST_F(MakerWindow, AClickOnAnOptionsLabelSwitchesItsBox) {
    Load(900, 600);
    for (auto [label, box] : {std::pair{f->Label3, f->Check1}, std::pair{f->Label4, f->Check2},
                              std::pair{f->Label6, f->Check3}}) {
        // The boxes start ticked, so the first click clears one and the second ticks it again.
        Click(*label);
        EXPECT_FALSE(box->Checked()) << label->Name();
        Click(*label);
        EXPECT_TRUE(box->Checked()) << label->Name();
    }
}

// --- saving ---

TEST_F(MakerWindow, ASavedFileHoldsTheChosenPuzzleAndItsPiecesTileTheCrop) {
    // Here the height decides the scale, 304 / 520 = 0.585 against 380 / 700 = 0.543, so the spare
    // pixels lie at the sides and the crop moves sideways.
    Load(WritePicture("bild.png", TestPicture(700, 520)));
    // 5 x 4 on 700 x 520: scaled to 409 x 304, the crop 380 wide at x 14.
    const gfx::Point p = f->bild->ClientToForm({200, 200});
    host.MouseMove(*f, p.x, p.y);
    host.MouseDown(*f, p.x, p.y);
    host.MouseMove(*f, p.x + 200, p.y, ui::ShiftState::kLeft);
    host.MouseUp(*f, p.x + 200, p.y);
    const Ausschnitt a = f->Zuschnitt();
    // Fatal, because the comparison at the end of the test is written with exactly these numbers.
    ASSERT_EQ(a.Eingepasst(), (gfx::Size{409, 304}));
    ASSERT_EQ(a.Ecke(), (gfx::Point{29, 0})); // dragged to the right edge
    Click(*f->Label3);                        // no solution view
    Click(*f->Label6);                        // stay open
    const std::string pfad = ScratchPath("puzzle.pux");
    Save(pfad);
    EXPECT_TRUE(host.MessageBoxes().empty());
    EXPECT_FALSE(ui::App().Terminated());
    // The status line asks for a picture again after a save, yet the loaded one stays usable, as
    // the next check confirms.
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    ErwarteBereit(f);

    const tilbo::PuxErgebnis r = tilbo::LadePux(pfad);
    ASSERT_EQ(r.status, tilbo::LadeStatus::Geladen) << r.grund;
    EXPECT_EQ(r.datei.version, "Version 1.3");
    EXPECT_EQ(r.datei.Spalten(), 5);
    EXPECT_EQ(r.datei.Zeilen(), 4);
    // Label3 was clicked, which cleared its box and gives 0; the box of Label4 was left ticked and
    // gives 1.
    EXPECT_EQ(r.datei.mitloesung, 0);
    EXPECT_EQ(r.datei.mitdrehen, 1);
    for (int c = 0; c < 5; ++c)
        for (int z = 0; z < 4; ++z)
            EXPECT_EQ(r.datei.stuecke[c][z].bu, f->Plan().bu[c][z]);
    // Works out the expected picture independently: scale the whole source, then cut out the crop.
    // The rectangle is given by its edges, not by a size, so it is 409 - 29 = 380 wide, or 5
    // cells, and 304 high, or 4 cells.
    const gfx::Bitmap crop = gfx::Halftone(f->Quelle().bitmap, 409, 304).Copy({29, 0, 409, 304});
    // Zusammensetzen adds failures of its own for gaps, overlaps and pieces that reach outside, so
    // more than the final picture is checked here.
    EXPECT_EQ(Zusammensetzen(r.datei), tilbo::Sichtbar(crop));
}

TEST_F(MakerWindow, WhileSavingTheControlsStayAsAfterLoading) {
    Load(900, 600);
    // The checks run while the save dialog is open, so they have to be registered before Save
    // brings it up.
    host.DuringNextDialog([this] {
        ErwarteBereit(f);
        for (ui::Control* c : {f->kleinw, f->grossw, f->kleins, f->grosss})
            EXPECT_TRUE(c->Enabled()) << c->Name();
    });
    // Clears the box that would close the maker after the save.
    Click(*f->Label6);
    Save(ScratchPath("waehrend.pux"));
    EXPECT_TRUE(std::filesystem::exists(ScratchPath("waehrend.pux")));
}

TEST_F(MakerWindow, AFailedSaveKeepsTheOldFileAndTheMaker) {
    Load(900, 600);
    const std::string pfad =
        test_support::WriteScratchFile(kScratch, "schreibgeschuetzt.pux", {9, 8, 7});
    // Replaces all permissions with reading by the owner: an ordinary user can no longer write the
    // file, but its bytes can still be read back for the comparison below.
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    const auto plan = f->Plan();
    Save(pfad); // " Danach beenden" is ticked: still the maker stays open
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{"Fehler beim Speichern", "FEHLER", ui::MessageIcon::Error}));
    EXPECT_EQ(*base::ReadFile(pfad), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_FALSE(ui::App().Terminated());
    ErwarteBereit(f);
    EXPECT_EQ(f->Plan().bu, plan.bu);
}

TEST_F(MakerWindow, ACancelledSaveDialogChangesNothing) {
    Load(900, 600);
    const std::string status = Status();
    host.AnswerFileDialog(std::nullopt);
    Click(*f->speich);
    EXPECT_FALSE(ui::App().Terminated());
    EXPECT_EQ(Status(), status);
    EXPECT_TRUE(host.MessageBoxes().empty());
    ErwarteBereit(f);
}

TEST_F(MakerWindow, DanachBeendenClosesTheMakerAfterASave) {
    Load(900, 600);
    // Label6 is not clicked here, so its box is still ticked from the start and the save ends the
    // application.
    Save(ScratchPath("ende.pux"));
    EXPECT_TRUE(ui::App().Terminated());
    // Exactly one pause, of 200, is expected over the whole run.
    EXPECT_EQ(host.Sleeps(), (std::vector<int>{200}));
    EXPECT_EQ(tilbo::LadePux(ScratchPath("ende.pux")).status, tilbo::LadeStatus::Geladen);
}

} // namespace
} // namespace tilbo_maker::testing
