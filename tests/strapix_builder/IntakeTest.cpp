// Loading, fitting, the mask, the grid unit, the trim dialog and the mask colour.
#include "fixtures/TestEncoders.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "platform/gfx/Resample.h"
#include "resources/Resources.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "tests/strapix_builder/BuilderFixture.h"

#include <fstream>
#include <iterator>

namespace strapix_builder::testing {
namespace {

using gfx::Color;

constexpr Color kGrau = Color::FromRgb(0x808080);
constexpr Color kBlau = Color::FromRgb(0x2020D0);

// Repeats the mask's mixing rule independently of maske. The sums are computed as int, so 255 +
// 510 = 765 does not overflow before the division brings it back into a byte.
gfx::Color Tinted(gfx::Color c, gfx::Color m) {
    return {static_cast<std::uint8_t>((c.R() + 2 * m.R()) / 3),
            static_cast<std::uint8_t>((c.G() + 2 * m.G()) / 3),
            static_cast<std::uint8_t>((c.B() + 2 * m.B()) / 3)};
}

// A work area 702 high gives a square work area of 600: a 1200 x 600
// picture is fitted to 600 x 300; at 55 that is 10 x 5 cells with margins
// 25 / 25 and 12 / 13.
class Intake : public BuilderWindow {
  protected:
    void SetUp() override { StartProgram({0, 0, 1280, 702}); }
    void LoadStandard() { Load(1200, 600); }
    // Compares the shown picture with the untinted one. It can only answer for pixels that the mix
    // really changes: one that already has the mask colour would count as not tinted.
    bool IsTinted(int x, int y) const {
        return f->Bild->Picture().Pixel(x, y) != f->Vorlage().Pixel(x, y);
    }
};

TEST_F(Intake, LoadingFitsThePictureAndTintsTheMargins) {
    LoadStandard();
    ASSERT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Flaeche(), 600);
    EXPECT_EQ(f->Vorlage().Width(), 600);
    EXPECT_EQ(f->Vorlage().Height(), 300);
    EXPECT_EQ(f->Mass(), 55);
    const bar_puzzle::GridFit& r = f->Raender();
    EXPECT_EQ((std::array{r.Spalten, r.Zeilen, r.randLinks, r.randRechts, r.randOben, r.randUnten}),
              (std::array{10, 5, 25, 25, 12, 13}));
    // Kept: columns 25 .. 575 and rows 12 .. 287, both ends included.
    EXPECT_TRUE(IsTinted(24, 100));
    // The last kept column is width minus right margin, 600 - 25 = 575, and the last kept row is
    // 300 - 13 = 287; the checks sit on both sides of each limit.
    EXPECT_FALSE(IsTinted(25, 100));
    EXPECT_FALSE(IsTinted(575, 100));
    EXPECT_TRUE(IsTinted(576, 100));
    EXPECT_TRUE(IsTinted(300, 11));
    EXPECT_FALSE(IsTinted(300, 287));
    EXPECT_TRUE(IsTinted(300, 288));
    EXPECT_EQ(f->Bild->Picture().Pixel(3, 3), Tinted(f->Vorlage().Pixel(3, 3), f->Maskenfarbe()));

    // The caption gives the area of the whole cells, 600 - 50 by 300 - 25, which is 10 x 55 by 5 x
    // 55.
    EXPECT_EQ(f->Label2->Caption(), " 550 x 275 ");
    EXPECT_TRUE(f->Label2->Visible());
    EXPECT_EQ(Status(), "Die Maske läßt sich mit der Maus schieben");
    EXPECT_EQ(f->Panel1->BoundsRect(), gfx::Rect::FromXywh(20, 199, 600, 300));
    EXPECT_EQ(Screen(19, 198), Color::Black()); // frame just outside the picture
    EXPECT_EQ(Screen(620, 499), Color::Black());
    EXPECT_FALSE(f->Panel2->Visible());
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
}

TEST_F(Intake, LoadingMakesTheFittingOptionsAndGridUnitUsable) {
    LoadStandard();
    EXPECT_TRUE(f->Check1->Checked());
    for (const common::TCheck* c : {f->Check1, f->Check2, f->Check4, f->Check5})
        EXPECT_TRUE(c->Enabled());
    EXPECT_FALSE(f->Check2->Checked() || f->Check4->Checked() || f->Check5->Checked());
    for (const common::TPictBtn* b :
         {f->Laden, f->farbb, f->schneiden, f->erstellen, f->pfnl, f->pfnr})
        EXPECT_TRUE(b->Enabled()) << b->Caption();
    // These two need generated bars, so loading alone must leave them disabled.
    EXPECT_FALSE(f->neu->Enabled());
    EXPECT_FALSE(f->speich->Enabled());
    EXPECT_EQ(f->Labelg->Font().color, kBlau);
    EXPECT_EQ(f->pf->Picture(), resources::Bitmap(resources::kBuilderPb));
    EXPECT_EQ(f->Labelo->Font().color, Color::Black());
    EXPECT_TRUE(f->Check3->Checked());
    EXPECT_FALSE(f->Check6->Checked());
    for (const common::TCheck* c : {f->Check3, f->Check6, f->Check7})
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(f->Label5->Font().color, kGrau);
    Click(*f->Label5); // unavailable until bars exist
    EXPECT_TRUE(f->Check3->Checked());

    // Load goes through the program's own file dialog, so its request can be examined here;
    // exactly one must have been made.
    ASSERT_EQ(host.FileDialogs().size(), 1u);
    const ui::FileDialogRequest& d = host.FileDialogs().front();
    EXPECT_EQ(d.kind, ui::FileDialogKind::OpenPicture);
    EXPECT_EQ(d.filter, std::string(codecs::kOpenPictureFilter));
    EXPECT_TRUE(d.Has(ui::kOptFileMustExist) && d.Has(ui::kOptPathMustExist));
}

TEST_F(Intake, TheStartGridUnitDependsOnThePictureSize) {
    struct Case {
        int w, h;
        gfx::Size fitted;
        int mass;
    };
    // 275 is 5 x 55, the smallest side here that still starts at 55. Pictures are shrunk but not
    // enlarged: 300 x 300 stays, while 274 x 800 is scaled by 0.75 to 205.5, rounded to 206, and
    // starts at 40.
    const Case cases[] = {
        {300, 300, {300, 300}, 55},
        {275, 275, {275, 275}, 55},
        {274, 800, {206, 600}, 40},
        {800, 274, {600, 206}, 40},
    };
    for (const Case& c : cases) {
        Load(WritePicture("start.png", TestPicture(c.w, c.h)));
        EXPECT_EQ(f->Vorlage().Width(), c.fitted.width) << c.w << "x" << c.h;
        EXPECT_EQ(f->Vorlage().Height(), c.fitted.height) << c.w << "x" << c.h;
        EXPECT_EQ(f->Mass(), c.mass) << c.w << "x" << c.h;
        // 40 is the lowest grid unit, so the left arrow has nowhere to go from there.
        EXPECT_EQ(f->pfnl->Enabled(), c.mass > 40);
        EXPECT_TRUE(f->pfnr->Enabled());
    }
}

TEST_F(Intake, APictureDecodedSmallerIsFittedByItsFullSize) {
    // 1200 x 601 fits 600 x 300 (300.5 rounds to even); a JPEG decoded at
    // half size, 600 x 301, must not make that 600 x 301.
    const auto jpeg =
        codecs::testing::EncodeJpeg(TestPicture(1200, 601), 95, codecs::testing::Chroma::Full444);
    Load(test_support::WriteScratchFile(kScratch, "gross.jpg", jpeg));
    ASSERT_TRUE(f->BildGeladen());
    // Makes sure that the decoder really delivered a reduced picture; without that, the size
    // checks below would not exercise the case.
    EXPECT_LT(f->Quelle().Width(), 1200); // decoded smaller
    EXPECT_EQ(f->Vorlage().Width(), 600);
    EXPECT_EQ(f->Vorlage().Height(), 300);
    EXPECT_EQ(f->Raender(), bar_puzzle::rechnen(55, 600, 300));
}

TEST_F(Intake, TransparentPartsOfAPictureBecomeWhite) {
    // The transparent half carries the same colour values as the opaque one, so white on the left
    // can only come from honouring the alpha channel.
    gfx::Bitmap bm(300, 300, gfx::PixelFormat::Bgra32, Color(10, 20, 30));
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            bm.SetAlpha(x, y, x < 150 ? 0 : 255);
    Load(WritePicture("durchsichtig.png", bm));
    ASSERT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Vorlage().Format(), gfx::PixelFormat::Bgr24);
    EXPECT_EQ(f->Vorlage().Pixel(10, 150), Color::White());
    EXPECT_EQ(f->Vorlage().Pixel(290, 150), Color(10, 20, 30));
}

TEST_F(Intake, APictureOfWholeCellsNeedsNoFittingOption) {
    // 550 x 275 is exactly 10 x 5 cells of 55. With no excess there is nothing to mask or fit, and
    // the status goes straight on to generating.
    Load(550, 275);
    EXPECT_FALSE(f->Raender().HasMargins());
    for (const common::TCheck* c : {f->Check1, f->Check2, f->Check4, f->Check5})
        EXPECT_FALSE(c->Enabled() || c->Checked());
    EXPECT_TRUE(f->erstellen->Enabled());
    EXPECT_EQ(Status(), "Generieren Sie die Balken");
    EXPECT_EQ(f->Bild->Picture(), f->Vorlage());
}

TEST_F(Intake, APictureWithoutAWholeRowCannotBeGenerated) {
    Load(5000, 200); // fitted to 600 x 24: no row of 40
    ASSERT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Raender().Zeilen, 0);
    EXPECT_FALSE(f->erstellen->Enabled());
    EXPECT_EQ(Status(), "Bild zu flach oder zu schmal für ganze Teile");
    // Choosing another fitting option still works, but it cannot supply the missing row, so
    // generating must stay disabled.
    Click(*f->Labelu);
    EXPECT_TRUE(f->Check2->Checked());
    EXPECT_FALSE(f->erstellen->Enabled());
}

TEST_F(Intake, ATooSmallPictureIsRefusedWithTheSizeMessage) {
    // One pixel below the limit: a side of 200 is still accepted, as the 5000 x 200 picture shows.
    Load(199, 500);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(
        host.MessageBoxes()[0],
        (ui::MessageBoxRequest{"Höhe und/oder Breite des Bildes zu klein für die Verarbeitung",
                               "FEHLER", ui::MessageIcon::Error}));
    EXPECT_FALSE(f->BildGeladen());
    // The grid unit is 55 before the first load, so the refusal itself leaves it at 40, and the
    // label must show the same number.
    EXPECT_EQ(f->Mass(), 40);
    EXPECT_EQ(f->Labelg->Caption(), "Maß     40");
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    EXPECT_TRUE(f->Bild->Picture().IsEmpty());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->erstellen, f->farbb, f->schneiden, f->pfnl, f->pfnr, f->Check1})
        EXPECT_FALSE(c->Enabled()) << c->Name();
}

TEST_F(Intake, AnUnreadablePictureLeavesNoPicture) {
    const std::string garbage = (ScratchDir() / "kaputt.png").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // program opens the file.
    std::ofstream(garbage) << "this is no picture";
    const std::string unknown = (ScratchDir() / "bild.xyz").string();
    // The content is a valid PNG; only the unknown extension can make this load fail.
    std::filesystem::copy_file(WritePicture("echt.png", TestPicture(400, 300)), unknown,
                               std::filesystem::copy_options::overwrite_existing);
    const std::string missing = (ScratchDir() / "fehlt.png").string();
    // Clears a leftover from an earlier run; removing a file that does not exist is no error.
    std::filesystem::remove(missing);
    const std::string empty = test_support::WriteScratchFile(kScratch, "leer.bmp", {});
    std::vector<std::uint8_t> png;
    {
        const std::string whole = WritePicture("ganz.png", TestPicture(400, 300));
        std::ifstream in(whole, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Half of the file keeps the valid PNG signature at the start, so the failure has to be
    // noticed while the picture is being decoded.
    png.resize(png.size() / 2);
    const std::string truncated = test_support::WriteScratchFile(kScratch, "halb.png", png);
    // A BMP header that claims 100000 x 100000 pixels and brings none.
    std::vector<std::uint8_t> huge(54, 0);
    // Writes the value lowest byte first, as BMP headers store it. The caller must leave four
    // bytes from the offset on inside the 54.
    auto put32 = [&huge](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            huge[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    huge[0] = 'B';
    huge[1] = 'M';
    // 54 is the 14-byte file header plus the 40-byte info header, used both as file size and as
    // pixel data offset. At 24 bits the claimed picture would need about 30 GB, so the loader must
    // fail cleanly instead of relying on the header.
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    huge[26] = 1;
    huge[28] = 24;
    const std::string riesig = test_support::WriteScratchFile(kScratch, "riesig.bmp", huge);
    // The JPEG start marker and the beginning of a first segment, cut off in the middle of its
    // length field.
    const std::string jpegHead =
        test_support::WriteScratchFile(kScratch, "kopf.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0x00});
    // The RIFF header announces 40 bytes, but only the WEBP and VP8 tags follow.
    const std::string webpHead = test_support::WriteScratchFile(
        kScratch, "kopf.webp", {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', ' '});
    // A complete 24-byte ftyp box followed by a meta box of 8 bytes, which is just its own header:
    // recognisable as HEIC, but with no picture in it.
    const std::string heicHead = test_support::WriteScratchFile(
        kScratch, "kopf.heic", {0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c', 0, 0, 0, 0, 'm',
                                'i', 'f', '1', 'h', 'e', 'i', 'c', 0, 0, 0, 8, 'm', 'e', 't', 'a'});
    for (const std::string& path :
         {garbage, unknown, missing, empty, truncated, riesig, jpegHead, webpHead, heicHead}) {
        // Each bad file is loaded over a finished state with picture and bars, so the checks below
        // prove that the failure clears all of it and not merely that nothing was ever there.
        LoadStandard();
        Click(*f->erstellen);
        ASSERT_TRUE(f->Label3->Visible());
        Load(path);
        // Fatal on purpose, because calling back() on an empty list is undefined.
        ASSERT_FALSE(host.MessageBoxes().empty()) << path;
        EXPECT_EQ(host.MessageBoxes().back(),
                  (ui::MessageBoxRequest{"Fehler beim Laden", "FEHLER", ui::MessageIcon::Error}));
        EXPECT_FALSE(f->BildGeladen());
        EXPECT_TRUE(f->Bild->Picture().IsEmpty());
        EXPECT_EQ(Status(), "Laden Sie ein Bild");
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 f->erstellen, f->neu, f->speich, f->farbb, f->schneiden, f->pfnl, f->pfnr,
                 f->Check1, f->Check3})
            EXPECT_FALSE(c->Enabled()) << c->Name() << " " << path;
        EXPECT_FALSE(f->Label2->Visible() || f->Label3->Visible() || f->Panel2->Visible());
        EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
    }
}

TEST_F(Intake, AFailedLoadAlsoEndsTheTrimDialog) {
    LoadStandard();
    Click(*f->schneiden);
    // Sets a border first, so the failed load has an unfinished trim to discard.
    ClickBild(100, 150);
    Load((ScratchDir() / "fehlt-auch.png").string());
    EXPECT_FALSE(f->ImZuschnitt());
    EXPECT_EQ(f->schneiden->Caption(), "Verkleinern");
    EXPECT_FALSE(ui::App().Confinement().has_value());
    host.PressKey(*f, ui::kKeyEscape); // nothing to go back to
    EXPECT_FALSE(f->BildGeladen());
    EXPECT_TRUE(f->Bild->Picture().IsEmpty());
}

TEST_F(Intake, CancellingTheOpenDialogChangesNothing) {
    LoadStandard();
    // A copy, so that the comparison below sees the picture as it was before the dialog.
    const gfx::Bitmap before = f->Bild->Picture();
    host.AnswerFileDialog(std::nullopt);
    Click(*f->Laden);
    EXPECT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Bild->Picture(), before);
    EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(Intake, DraggingTheMaskSlidesItAndStopsAtTheEdge) {
    LoadStandard();
    PressBild(300, 150);
    MoveBild(290, 146);
    // The pointer moved by -10 and -4, so left and right go from 25 / 25 to 15 / 35 and top and
    // bottom from 12 / 13 to 8 / 17.
    EXPECT_EQ(f->Raender().randLinks, 15);
    EXPECT_EQ(f->Raender().randRechts, 35);
    EXPECT_EQ(f->Raender().randOben, 8);
    EXPECT_EQ(f->Raender().randUnten, 17);
    EXPECT_EQ(f->Label2->Caption(), " 550 x 275 ");
    MoveBild(0, 150);
    ReleaseBild(0, 150);
    // 290 further to the left is far more than the 15 available; the mask stops at the edge and
    // the whole excess of 50 lands on the right.
    EXPECT_EQ(f->Raender().randLinks, 0);
    EXPECT_EQ(f->Raender().randRechts, 50);
    EXPECT_FALSE(IsTinted(0, 100));
    EXPECT_FALSE(IsTinted(550, 100));
    EXPECT_TRUE(IsTinted(551, 100));
    // Moves without the left button leave the mask alone.
    MoveBild(200, 100, {});
    // The right button has no meaning for the mask outside the trim dialog, neither on its own nor
    // while dragging.
    PressBild(200, 100, ui::MouseButton::Right);
    MoveBild(400, 100, ui::ShiftState::kRight);
    EXPECT_EQ(f->Raender().randLinks, 0);
}

TEST_F(Intake, TheFirstMoveAfterLoadingIsIgnored) {
    LoadStandard();
    const gfx::Point p = OnBild(300, 150);
    host.MouseDown(*f, p.x, p.y); // the pointer has not moved over the picture yet
    host.MouseMove(*f, p.x - 10, p.y, ui::ShiftState::kLeft);
    EXPECT_EQ(f->Raender().randLinks, 25);
    // The distance counts from the press, not from the ignored move: 25 - 20 = 5. Had the first
    // move become the new reference, the result would be 15.
    host.MouseMove(*f, p.x - 20, p.y, ui::ShiftState::kLeft);
    EXPECT_EQ(f->Raender().randLinks, 5);
}

TEST_F(Intake, HoldingTheRightArrowStepsEvery220msUpTo70) {
    LoadStandard();
    const gfx::Point p = Centre(*f->pfnr);
    host.MouseMove(*f, p.x, p.y);
    host.MouseDown(*f, p.x, p.y);
    EXPECT_EQ(f->Mass(), 56); // the first step at once
    // One millisecond short of the interval, then exactly on it, to pin down when the repeat
    // fires.
    host.Advance(219);
    EXPECT_EQ(f->Mass(), 56);
    host.Advance(1);
    EXPECT_EQ(f->Mass(), 57);
    // 13 more steps from 57 reach the upper limit of 70, where the arrow disables itself although
    // it is still held.
    host.Advance(220 * 13);
    EXPECT_EQ(f->Mass(), 70);
    EXPECT_FALSE(f->pfnr->Enabled());
    EXPECT_TRUE(f->pfnl->Enabled());
    host.Advance(2000);
    EXPECT_EQ(f->Mass(), 70);
    host.MouseUp(*f, p.x, p.y);
    EXPECT_EQ(f->Labelg->Caption(), "Maß     70");
    // The sample square is one pixel larger than the grid unit and moves up by half of it, 35, to
    // stay centred.
    EXPECT_EQ(f->anzeige->Height(), 71);
    EXPECT_EQ(f->anzeige->Top(), 180 - 35);
    EXPECT_EQ(f->anzeige->Picture().Pixel(0, 0), kBlau);
    // At 70 only 4 rows fit inside 300 pixels: too small to generate.
    EXPECT_EQ(f->Raender().Zeilen, 4);
    EXPECT_EQ(f->schneiden->Caption(), "zu klein");
    EXPECT_FALSE(f->schneiden->Enabled());
    EXPECT_FALSE(f->erstellen->Enabled());
    EXPECT_EQ(f->Label2->Color(), Color::FromRgb(0xFF0000));
    // 600 / 70 gives 8 columns and 300 / 70 gives 4 rows, hence 8 x 70 by 4 x 70.
    EXPECT_EQ(f->Label2->Caption(), " 560 x 280 "); // the area at 70, not at 55
    EXPECT_EQ(Status(), "Bild zu klein für Verarbeitung");
    EXPECT_EQ(f->Bild->Picture(), f->Vorlage()); // no mask while too small
}

TEST_F(Intake, LettingGoOfAnArrowAnywhereEndsTheRepeat) {
    LoadStandard();
    const gfx::Point p = Centre(*f->pfnr);
    host.MouseMove(*f, p.x, p.y);
    host.MouseDown(*f, p.x, p.y);
    // Released over the arrow's transparent corner, which the button ignores.
    const gfx::Point corner = f->pfnr->ClientToForm({0, 0});
    // Guards the premise of the test: if new artwork gave this corner a different colour from
    // pixel (0, 26), the release might no longer fall on a spot the button ignores.
    ASSERT_EQ(f->pfnr->PictUp().Pixel(0, 0), f->pfnr->PictUp().Pixel(0, 26));
    host.MouseMove(*f, corner.x, corner.y, ui::ShiftState::kLeft);
    host.MouseUp(*f, corner.x, corner.y);
    // Five more intervals would reach 61 if the repeat had survived the release.
    host.Advance(220 * 5);
    EXPECT_EQ(f->Mass(), 56);
    EXPECT_FALSE(f->pfnr->Down());
}

TEST_F(Intake, SteppingBackMakesGenerationPossibleAgain) {
    LoadStandard();
    const gfx::Point r = Centre(*f->pfnr);
    host.MouseMove(*f, r.x, r.y);
    host.MouseDown(*f, r.x, r.y);
    // The press gives 56 and 14 intervals add the rest up to 70.
    host.Advance(220 * 14);
    host.MouseUp(*f, r.x, r.y);
    ASSERT_EQ(f->Mass(), 70);
    const gfx::Point l = Centre(*f->pfnl);
    host.MouseMove(*f, l.x, l.y);
    host.MouseDown(*f, l.x, l.y);
    // The press gives 69 and nine intervals lead to 60; the second that passes after the release
    // must not add a step.
    host.Advance(220 * 9);
    host.MouseUp(*f, l.x, l.y);
    host.Advance(1000);
    EXPECT_EQ(f->Mass(), 60); // 10 x 5 cells, no margins
    EXPECT_TRUE(f->pfnr->Enabled());
    EXPECT_TRUE(f->schneiden->Enabled());
    EXPECT_EQ(f->schneiden->Caption(), "Verkleinern");
    EXPECT_TRUE(f->erstellen->Enabled());
    EXPECT_EQ(Status(), "Generieren Sie die Balken");
}

TEST_F(Intake, HoldingTheLeftArrowStopsAt40) {
    LoadStandard();
    const gfx::Point p = Centre(*f->pfnl);
    host.MouseMove(*f, p.x, p.y);
    host.MouseDown(*f, p.x, p.y);
    // The press gives 54, so 14 intervals are enough for 40; the remaining six show that it goes
    // no lower.
    host.Advance(220 * 20);
    host.MouseUp(*f, p.x, p.y);
    EXPECT_EQ(f->Mass(), 40);
    EXPECT_FALSE(f->pfnl->Enabled());
    EXPECT_TRUE(f->pfnr->Enabled());
    EXPECT_EQ(f->Raender(), bar_puzzle::rechnen(40, 600, 300));
    EXPECT_TRUE(f->Check1->Checked());
}

TEST_F(Intake, ClickingTheGridUnitLabelSetsFifty) {
    Click(*f->Labelg); // grey: no picture yet
    EXPECT_EQ(f->Mass(), 55);
    // Starts at 40, so that the jump to 50 is visible and the left arrow has to be enabled again.
    Load(274, 800);
    ASSERT_EQ(f->Mass(), 40);
    Click(*f->Labelg);
    EXPECT_EQ(f->Mass(), 50);
    EXPECT_TRUE(f->pfnr->Enabled());
    EXPECT_TRUE(f->pfnl->Enabled());
    // The label sets the value in one go and must not leave the arrows' repeat timer running.
    EXPECT_EQ(f->Timer1->Interval(), 0);
}

TEST_F(Intake, TheTrimDialogOpensWithClearedBordersOverTheOptions) {
    LoadStandard();
    Click(*f->schneiden);
    EXPECT_TRUE(f->ImZuschnitt());
    EXPECT_EQ(f->schneiden->Caption(), "Bestätigen");
    EXPECT_EQ(f->ListBox1->Items().size(), 9u);
    EXPECT_EQ(f->ListBox1->Items()[7], " Dann \"Bestätigen\" oder");
    EXPECT_EQ(Status(),
              "Linke Maustaste rechten und linken Rand anklicken; rechte Maustaste oben und unten");
    // Opening the dialog drops the fitted margins 25 / 25 and 12 / 13, so trimming starts from the
    // whole picture, untinted.
    EXPECT_EQ(f->Raender().randLinks + f->Raender().randRechts + f->Raender().randOben +
                  f->Raender().randUnten,
              0);
    EXPECT_EQ(f->Bild->Picture(), f->Vorlage());
    EXPECT_EQ(f->Label2->Caption(), " 600 x 300 ");
    EXPECT_FALSE(f->pfnl->Enabled() || f->pfnr->Enabled());
    // The help covers "Teile erstellen".
    const gfx::Point e = Centre(*f->erstellen);
    EXPECT_NE(f->ControlAtPos(e, false), f->erstellen);
}

TEST_F(Intake, TrimClicksSetTheBordersAndConfineThePointer) {
    LoadStandard();
    Click(*f->schneiden);
    PressBild(100, 150);
    ASSERT_TRUE(ui::App().Confinement().has_value());
    // The confinement is in screen coordinates, so the panel's place in the form is shifted by the
    // window's own position.
    EXPECT_EQ(*ui::App().Confinement(), f->Panel1->FormRect().Translated(f->Left(), f->Top()));
    ReleaseBild(100, 150);
    EXPECT_FALSE(ui::App().Confinement().has_value());
    ClickBild(300, 280, ui::MouseButton::Right);
    EXPECT_EQ(f->Raender().randLinks, 100);
    EXPECT_EQ(f->Raender().randUnten, 300 - 280 - 1);
    // 600 - 100 by 300 - 19. That still holds 9 x 5 cells of 55, which is why confirming stays
    // possible.
    EXPECT_EQ(f->Label2->Caption(), " 500 x 281 ");
    EXPECT_TRUE(IsTinted(99, 100));
    EXPECT_FALSE(IsTinted(100, 100));
    EXPECT_TRUE(f->schneiden->Enabled());
    EXPECT_EQ(f->schneiden->Caption(), "Bestätigen");
}

TEST_F(Intake, DraggingABorderAcrossTheOtherLeavesAFivePixelStrip) {
    LoadStandard();
    Click(*f->schneiden);
    ClickBild(500, 150); // right border 99
    PressBild(100, 150);
    // Passes the middle on the way, where a fresh click would no longer choose the left border.
    MoveBild(300, 150);
    MoveBild(560, 150);
    ReleaseBild(560, 150);
    EXPECT_EQ(f->Raender().randLinks, 560);
    // The right border gives way from 99 to 600 - 560 - 5 = 35. Five pixels hold no whole cell, so
    // the button refuses to confirm while the dialog stays open.
    EXPECT_EQ(f->Raender().randRechts, 35);
    EXPECT_EQ(f->Label2->Caption(), " 5 x 300 ");
    EXPECT_EQ(f->schneiden->Caption(), "zu klein");
    EXPECT_FALSE(f->schneiden->Enabled());
    EXPECT_EQ(Status(), "Bild zu klein für Verarbeitung");
    EXPECT_EQ(f->Label2->Color(), Color::FromRgb(0xFF0000));
    EXPECT_EQ(f->Label2->Font().color, Color::White());
    EXPECT_TRUE(f->ImZuschnitt());
}

TEST_F(Intake, ConfirmingWithoutBordersReloadsUnchangedWithTheGridUnitFixed) {
    LoadStandard();
    const gfx::Bitmap vorlage = f->Vorlage();
    Click(*f->schneiden);
    // The same button opens the dialog and confirms it; this second click confirms with all
    // borders at 0.
    Click(*f->schneiden);
    EXPECT_FALSE(f->ImZuschnitt());
    EXPECT_EQ(f->Vorlage(), vorlage);
    EXPECT_EQ(f->Raender(), bar_puzzle::rechnen(55, 600, 300));
    EXPECT_EQ(f->schneiden->Caption(), "Verkleinern");
    // Confirming fixes the grid unit even when nothing was cut off, whereas leaving with Escape
    // gives the arrows back.
    EXPECT_FALSE(f->pfnl->Enabled() || f->pfnr->Enabled());
    EXPECT_EQ(f->Labelg->Font().color, kGrau);
    EXPECT_TRUE(f->erstellen->Enabled());
    EXPECT_EQ(f->schneiden->PictUp(), resources::Bitmap(resources::kBuilderSr));
}

TEST_F(Intake, ConfirmingBordersKeepsThePartInsideThem) {
    LoadStandard();
    const gfx::Bitmap old = f->Vorlage();
    Click(*f->schneiden);
    ClickBild(100, 150);
    ClickBild(300, 20, ui::MouseButton::Right);
    Click(*f->schneiden);
    ASSERT_FALSE(f->ImZuschnitt());
    gfx::Bitmap expected(500, 280);
    // The source rectangle starts one pixel past each chosen border, so 499 x 279 pixels are
    // stretched to the 500 x 280 that the margins leave. A plain copy would not match.
    gfx::HalftoneScale(old, {101, 21, 600, 300}, expected, expected.Bounds());
    EXPECT_EQ(f->Vorlage(), expected);
    // The source is replaced as well as the fitted picture, and the part is not enlarged to fill
    // the work area again.
    EXPECT_EQ(f->Quelle(), expected);
    EXPECT_EQ(f->Mass(), 55);
    EXPECT_EQ(f->Raender(), bar_puzzle::rechnen(55, 500, 280));
    EXPECT_EQ(f->schneiden->PictUp(), resources::Bitmap(resources::kBuilderSg));
    EXPECT_FALSE(f->pfnr->Enabled());
}

TEST_F(Intake, EscapeLeavesTheTrimDialogAndOnlyThere) {
    LoadStandard();
    PressBild(300, 150);
    MoveBild(290, 150);
    ReleaseBild(290, 150);
    host.PressKey(*f, ui::kKeyEscape);
    // A reload would have put the mask back to 25, so 15 proves that Escape did nothing here.
    EXPECT_EQ(f->Raender().randLinks, 15); // no reload outside the dialog
    const gfx::Bitmap vorlage = f->Vorlage();
    Click(*f->schneiden);
    ClickBild(100, 150);
    host.PressKey(*f, ui::kKeyEscape);
    EXPECT_FALSE(f->ImZuschnitt());
    EXPECT_EQ(f->Vorlage(), vorlage);
    // Leaving the dialog fits the picture afresh: the margins are the centred 25 / 25, not the 15
    // / 35 dragged before it opened.
    EXPECT_EQ(f->Raender(), bar_puzzle::rechnen(55, 600, 300));
    EXPECT_TRUE(f->pfnl->Enabled() && f->pfnr->Enabled());
    EXPECT_EQ(f->schneiden->Caption(), "Verkleinern");
}

TEST_F(Intake, EscapeDuringABorderDragEndsTheDrag) {
    LoadStandard();
    Click(*f->schneiden);
    PressBild(100, 150); // the left border, held
    host.PressKey(*f, ui::kKeyEscape);
    // This release arrives when the dialog is already gone; it must neither set a border nor leave
    // the pointer confined.
    ReleaseBild(100, 150);
    EXPECT_FALSE(f->ImZuschnitt());
    EXPECT_FALSE(ui::App().Confinement().has_value());
    // The next dialog starts afresh: a click right of the middle sets the right border.
    Click(*f->schneiden);
    ClickBild(500, 150);
    // If the left border were still held from the interrupted drag, this click would have set it
    // to 500 instead.
    EXPECT_EQ(f->Raender().randLinks, 0);
    EXPECT_EQ(f->Raender().randRechts, 99);
}

TEST_F(Intake, TheMaskColourTintsTheMarginsAndTheButton) {
    LoadStandard();
    host.AnswerColorDialog(Color::Black());
    Click(*f->farbb);
    ASSERT_EQ(host.ColorDialogs().size(), 1u);
    // The dialog must open with the current mask colour, here still the one the program starts
    // with.
    EXPECT_EQ(host.ColorDialogs()[0].color, Color::FromRgb(0x00FFFF));
    EXPECT_EQ(f->Maskenfarbe(), Color::Black());
    const Color c = f->Vorlage().Pixel(5, 5);
    EXPECT_EQ(f->Bild->Picture().Pixel(5, 5), Color(c.R() / 3, c.G() / 3, c.B() / 3));
    EXPECT_EQ(f->farbb->PictUp().Pixel(3, 3), Color::Black());
    // The button's second frame begins at x = 112 and shows the light variant: 0 + 100 = 0x64 in
    // each channel.
    EXPECT_EQ(f->farbb->PictUp().Pixel(112 + 3, 3), Color::FromRgb(0x646464));
    EXPECT_EQ(f->farbb->Font().color, Color::White());

    // A cancelled colour dialog must keep the colour chosen before.
    host.AnswerColorDialog(std::nullopt);
    Click(*f->farbb);
    EXPECT_EQ(f->Maskenfarbe(), Color::Black());
    host.AnswerColorDialog(Color::FromRgb(0xFFFF00));
    Click(*f->farbb);
    // Yellow weighs 255 + 5 x 255 + 0 = 1530, not below 1024, so the caption turns black; black
    // weighed 0 and got white.
    EXPECT_EQ(f->farbb->Font().color, Color::Black());
    EXPECT_EQ(f->farbb->PictUp().Pixel(3, 3), Color::FromRgb(0xFFFF00));
}

} // namespace
} // namespace strapix_builder::testing
