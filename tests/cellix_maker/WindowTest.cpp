/*
 * Drives the real maker window on the headless host, from the empty start through loading, sizing,
 * masking, cutting and saving, and checks controls, crop and pixels after each step. Load brings
 * in a picture through the file dialog, the size boxes, arrows and sliders change Ausschnitt, and
 * Erstellen replaces Vorlage with the cropped picture and fills Teile. Dialog answers and
 * callbacks are queued on the host, so they have to be set before the click or load that opens the
 * dialog. Most expected numbers follow from one picture, 2000 x 1000, which is fitted to 738 x
 * 369.
 */
#include "MakerFixture.h"

#include "cellix_maker/Texte.h"
#include "honeycomb/CellGrid.h"
#include "honeycomb/CelxReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileIo.h"
#include "platform/codecs/OpenPictureFilter.h"
#include "resources/Resources.h"
#include "resources/cellix_maker/CellixMakerArt.h"

#include <fstream>
#include <initializer_list>

namespace cellix_maker::testing {
namespace {

using gfx::Color;
using honeycomb::CellSize;
using honeycomb::GridFit;

// The mask colour before the user picks another: no red, full green and blue.
constexpr Color kMaskeStart = Color::FromRgb(0x00FFFF);

// The expected preview colour outside the crop before cutting, one third picture and two thirds
// mask, rounded down per channel. The sum can reach 765, so it is formed as int and narrowed only
// after the division.
Color Tint(Color c, Color m) {
    return Color(static_cast<std::uint8_t>((c.R() + 2 * m.R()) / 3),
                 static_cast<std::uint8_t>((c.G() + 2 * m.G()) / 3),
                 static_cast<std::uint8_t>((c.B() + 2 * m.B()) / 3));
}

// The expected colour of the strip outside the cells once they are cut. It is an even mix, weaker
// than Tint, and rounds down: 255 and 0 give 127.
Color Half(Color c, Color m) {
    return Color(static_cast<std::uint8_t>((c.R() + m.R()) / 2),
                 static_cast<std::uint8_t>((c.G() + m.G()) / 2),
                 static_cast<std::uint8_t>((c.B() + m.B()) / 2));
}

// --- start ---

TEST_F(MakerWindow, StartsCentredWithTheTitleAndOnlyLoadingUsable) {
    EXPECT_EQ(host.ApplicationTitle(), "CellixMaker");
    EXPECT_EQ(f->Caption(), "CellixMaker");
    // The icon covers x 5 to 31 of this label, which itself starts at x 4; the leading blanks move
    // the words to the right of it.
    EXPECT_EQ(f->Label1->Caption(), "        CellixMaker");
    EXPECT_EQ(f->Label5->Caption(), "ZOM-Software   Version 1.0");
    // The 1280 x 994 work area of the test host.
    EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh(190, 97, 900, 800));
    // This text marks the empty state; the refusal and load error tests below expect the window to
    // come back to it.
    EXPECT_EQ(Status(), "Laden Sie ein Bild");

    EXPECT_TRUE(f->Laden->Enabled());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->farb, f->Erstellen, f->zur, f->speich, f->kleinw, f->kleins, f->grossw, f->grosss})
        EXPECT_FALSE(c->Enabled()) << c->Caption();
    // No class is ticked before a picture is there, because its size decides which classes can be
    // offered.
    for (common::TCheck* c : f->Klassenboxen()) {
        EXPECT_FALSE(c->Enabled());
        EXPECT_FALSE(c->Checked());
    }
    EXPECT_FALSE(f->Slider1->Aktiv());
    EXPECT_FALSE(f->Slider2->Aktiv());
    // Options: disabled until cells exist; three ticked.
    for (common::TCheck* c : {f->Check5, f->Check6, f->Check7, f->Check8})
        EXPECT_FALSE(c->Enabled());
    // In this order the boxes stand for the border, the allowed correction, the permanent picture
    // and ending after a save. The saving tests depend on these starting values, above all on
    // Check5 being ticked.
    EXPECT_TRUE(f->Check8->Checked());
    EXPECT_TRUE(f->Check7->Checked());
    EXPECT_FALSE(f->Check6->Checked());
    EXPECT_TRUE(f->Check5->Checked());
    EXPECT_EQ(f->Label11->Font().color, Color::FromRgb(0x808080));

    EXPECT_EQ(f->Maskenfarbe(), kMaskeStart);
    EXPECT_EQ(f->farb->Color(), kMaskeStart);
    EXPECT_EQ(f->farb->Font().color, Color::Black());
    EXPECT_FALSE(f->Label8->Visible());
    EXPECT_FALSE(f->Label9->Visible());
    EXPECT_FALSE(f->Panel1->Visible());
    // The W56 example below the size boxes.
    EXPECT_EQ(f->beispiel->Picture(), resources::Bitmap(resources::kMakerW56));
    // Its middle is at x 825, the middle of the 130 wide buttons that start at 760.
    EXPECT_EQ(f->beispiel->BoundsRect(), gfx::Rect::FromXywh(795, 265, 60, 60));
}

// Pins the fixed layout in window coordinates. Boxes and buttons are compared as whole rectangles;
// labels only by position or by their centring, since their width comes from the text.
TEST_F(MakerWindow, ControlsSitWhereTheLayoutPutsThem) {
    struct Case {
        const ui::Control* c;
        gfx::Rect r;
    };
    const Case cases[] = {
        {f->Label1, gfx::Rect::FromXywh(4, 0, 892, 38)},
        {f->ic, gfx::Rect::FromXywh(5, 5, 27, 27)},
        {f->min, gfx::Rect::FromXywh(850, 8, 22, 22)},
        {f->aus, gfx::Rect::FromXywh(874, 8, 22, 22)},
        {f->Panel1, gfx::Rect::FromXywh(300, 404, 149, 29)},
        {f->Laden, gfx::Rect::FromXywh(760, 46, 130, 30)},
        {f->farb, gfx::Rect::FromXywh(760, 86, 130, 30)},
        {f->Check1, gfx::Rect::FromXywh(795, 155, 12, 12)},
        {f->Check4, gfx::Rect::FromXywh(795, 221, 12, 12)},
        {f->kleinw, gfx::Rect::FromXywh(760, 363, 26, 26)},
        {f->kleins, gfx::Rect::FromXywh(864, 363, 26, 26)},
        {f->grossw, gfx::Rect::FromXywh(760, 390, 26, 26)},
        {f->grosss, gfx::Rect::FromXywh(864, 390, 26, 26)},
        {f->Slider1, gfx::Rect::FromXywh(773, 433, 104, 10)},
        {f->Slider2, gfx::Rect::FromXywh(773, 463, 104, 10)},
        {f->Erstellen, gfx::Rect::FromXywh(760, 485, 130, 30)},
        {f->zur, gfx::Rect::FromXywh(760, 525, 130, 30)},
        {f->Check8, gfx::Rect::FromXywh(760, 570, 12, 12)},
        {f->Check7, gfx::Rect::FromXywh(760, 595, 12, 12)},
        {f->Check6, gfx::Rect::FromXywh(760, 620, 12, 12)},
        {f->speich, gfx::Rect::FromXywh(760, 645, 130, 30)},
        {f->Check5, gfx::Rect::FromXywh(760, 687, 12, 12)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.c->BoundsRect(), c.r) << c.c->Name();
    // Each of these labels starts where its 12 pixel wide box ends, for example 795 + 12 = 807,
    // and one pixel higher than the box.
    const std::pair<const ui::Control*, gfx::Point> labels[] = {
        {f->Labelc1, {807, 154}}, {f->Labelc4, {807, 220}}, {f->Label11, {772, 569}},
        {f->Label10, {772, 594}}, {f->Label7, {772, 619}},  {f->Label6, {772, 686}}};
    for (auto [l, p] : labels)
        EXPECT_EQ((gfx::Point{l->Left(), l->Top()}), p) << l->Caption();
    // Centred on Laden.
    for (auto [l, top] : {std::pair<const ui::Control*, int>{f->wabgr, 126},
                          {f->Labelk, 385},
                          {f->Label3, 418},
                          {f->Label4, 448}}) {
        // The expected place is worked out from the measured width, so the check holds whatever
        // font the host uses.
        EXPECT_EQ(l->Left(), 760 + (130 - l->Width()) / 2) << l->Caption();
        EXPECT_EQ(l->Top(), top) << l->Caption();
    }
    // Version right of the title, 10 pixels before the minimise button.
    EXPECT_EQ(f->Label5->Left() + f->Label5->Width(), 840);
    EXPECT_EQ(f->Label5->Top(), (38 - f->Label5->Height()) / 2);
    // Status centred on the picture area in the status line.
    EXPECT_EQ(f->Label2->Left(), (750 - f->Label2->Width()) / 2);
    // The status line runs from y 762 to the window's lower edge at 800, which makes it 38 high
    // like the title bar.
    EXPECT_EQ(f->Label2->Top(), 762 + (38 - f->Label2->Height()) / 2);
}

TEST_F(MakerWindow, TheDialogsCarryTheirFiltersAndOptions) {
    EXPECT_EQ(f->opd->Filter(), std::string(codecs::kOpenPictureFilter));
    // The open dialog's options are compared as a whole, so an additional flag fails too; for the
    // save dialog only the overwrite question is checked.
    EXPECT_EQ(f->opd->Options(), ui::kOptHideReadOnly | ui::kOptPathMustExist |
                                     ui::kOptFileMustExist | ui::kOptEnableSizing);
    EXPECT_EQ(f->sd1->Filter(), "Cellix|*.celx");
    EXPECT_EQ(f->sd1->DefaultExt(), "celx");
    EXPECT_TRUE(f->sd1->Options() & ui::kOptOverwritePrompt);
}

// --- loading ---

TEST_F(MakerWindow, LoadFitsThePictureAndCentresTheCropForNormalCells) {
    // The reference case for the tests that follow. Of 738 columns, 8 * 84 = 672 are used and 66
    // are left, 33 on each side. Five rows take 21 + 5 * 64 - 1 = 340 of 369, and of the 29 left
    // the odd one goes to the bottom: 14 above, 15 below.
    Load(2000, 1000);
    ASSERT_TRUE(f->BildGeladen());
    EXPECT_EQ(host.FileDialogs().size(), 1u);
    EXPECT_EQ(f->Eingepasst(), (gfx::Size{738, 369}));
    EXPECT_EQ(f->Mass().s, 84);
    EXPECT_EQ(CheckedBox(), 2);
    const GridFit g = f->Ausschnitt();
    // The fields are columns, rows, width, height, then the left, right, top and bottom margins.
    EXPECT_EQ(g, (GridFit{8, 5, 672, 340, 33, 33, 14, 15}));
    // A slider's range is the whole free margin in its direction and its position is the left or
    // top margin, so 66 and 33 across, 29 and 14 down.
    EXPECT_EQ(f->Slider1->Max(), 66);
    EXPECT_EQ(f->Slider1->Position(), 33);
    EXPECT_EQ(f->Slider2->Max(), 29);
    EXPECT_EQ(f->Slider2->Position(), 14);
    EXPECT_TRUE(f->Slider1->Aktiv());
    EXPECT_TRUE(f->Slider2->Aktiv());
    EXPECT_EQ(f->Label3->Font().color, Color::Black());
    EXPECT_EQ(f->Label8->Caption(), " 672 x 340 Pixel");
    EXPECT_TRUE(f->Label8->Visible());
    EXPECT_EQ(f->Label8->Left(), 760 + (130 - f->Label8->Width()) / 2);
    // Narrower and lower possible, not wider or higher.
    EXPECT_TRUE(f->kleinw->Enabled());
    EXPECT_TRUE(f->kleins->Enabled());
    EXPECT_FALSE(f->grossw->Enabled());
    EXPECT_FALSE(f->grosss->Enabled());
    EXPECT_EQ(Status(), "Legen Sie die Ausschnittsgröße sowie die Wabengröße fest und klicken "
                        "Sie dann auf \"Erstellen\"");
    EXPECT_TRUE(f->farb->Enabled());
    EXPECT_TRUE(f->Erstellen->Enabled());
    EXPECT_FALSE(f->zur->Enabled());
    EXPECT_FALSE(f->speich->Enabled());
    EXPECT_FALSE(f->Panel1->Visible());
    // Loading must not leave a busy cursor or Panel1 behind.
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(f->Verfuegbar(i));
        EXPECT_TRUE(f->Klassenboxen()[i]->Enabled());
    }
    // The preview is centred, framed in the window colour, and the example
    // cell shows the chosen size.
    EXPECT_EQ(f->bild->BoundsRect(), gfx::Rect::FromXywh(7, 214, 738, 369));
    // The frame is one pixel wide and lies in the background picture, just outside the preview: x
    // 6 is left of 7, and (745, 583) is the lower right corner, 7 + 738 and 214 + 369.
    EXPECT_EQ(f->hig->Picture().Pixel(6, 300), Color::FromRgb(0x005000));
    EXPECT_EQ(f->hig->Picture().Pixel(745, 583), Color::FromRgb(0x005000));
    // The example cell changes size around a fixed middle, (825, 293): 825 - 42 = 783 and 293 - 42
    // = 251.
    EXPECT_EQ(f->beispiel->BoundsRect(), gfx::Rect::FromXywh(783, 251, 84, 84));
    // Three pixels tell the parts of the cell apart: the filling in the middle, the outline
    // halfway down the left side, and the panel colour in the corner, which the hexagon does not
    // reach.
    EXPECT_EQ(f->beispiel->Picture().Pixel(42, 42), Color::FromRgb(0xD3DDC1));
    EXPECT_EQ(f->beispiel->Picture().Pixel(0, 40), Color::FromRgb(0x408040));
    EXPECT_EQ(f->beispiel->Picture().Pixel(0, 0), Color::FromRgb(0xE3EDD1));
}

TEST_F(MakerWindow, TintCoversExactlyThePixelsOutsideTheCrop) {
    Load(2000, 1000);
    const gfx::Bitmap& v = f->Vorlage();
    ASSERT_EQ(v.Width(), 738);
    // Crop x 33..704, y 14..353.
    struct Case {
        int x, y;
        bool tinted;
    };
    // Each pair straddles one edge of the crop. The last kept column is 33 + 672 - 1 = 704 and the
    // last kept row 14 + 340 - 1 = 353.
    const Case cases[] = {{32, 100, true}, {33, 100, false}, {704, 100, false}, {705, 100, true},
                          {300, 13, true}, {300, 14, false}, {300, 353, false}, {300, 354, true}};
    for (const Case& c : cases) {
        // The expected colour is taken from Vorlage, which stays untinted while the preview
        // changes.
        const Color want = c.tinted ? Tint(v.Pixel(c.x, c.y), kMaskeStart) : v.Pixel(c.x, c.y);
        EXPECT_EQ(f->bild->Picture().Pixel(c.x, c.y), want) << c.x << "," << c.y;
        EXPECT_EQ(OnBild(c.x, c.y), want) << c.x << "," << c.y;
    }
}

// The pictures are loaded one after the other into the same window, so each case also shows that
// classes, status and crop of the one before are replaced.
TEST_F(MakerWindow, PicturesAreFittedAndOfferTheClassesTheyAreLargeEnoughFor) {
    struct Case {
        int w, h;
        gfx::Size fitted;
        int checked;
        std::array<bool, 4> available;
        std::string status;
    };
    const std::string festlegen =
        "Legen Sie die Ausschnittsgröße sowie die Wabengröße fest und klicken Sie dann auf "
        "\"Erstellen\"";
    // Status and classes follow from the fitted size. 300 x 300 has 300 - 252 = 48 columns and 300
    // - 276 = 24 rows free, too little for another cell or row, and 104 would need 312 columns.
    // 200 x 200 allows only 52, and 200 - 156 = 44 leaves no room for a fourth column.
    const Case cases[] = {
        {800, 1600, {350, 700}, 2, {true, true, true, true}, festlegen},
        {1000, 1000, {700, 700}, 2, {true, true, true, true}, festlegen},
        {2000, 1990, {704, 700}, 2, {true, true, true, true}, festlegen},
        {500, 400, {500, 400}, 2, {true, true, true, true}, festlegen},
        // Three columns and four rows of 84 fill it: no crop size button.
        {300,
         300,
         {300, 300},
         2,
         {true, true, true, false},
         "Legen Sie die Wabengröße fest und klicken Sie dann auf \"Erstellen\""},
        {200, 200, {200, 200}, 0, {true, false, false, false}, "Klicken Sie auf \"Erstellen\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Load(c.w, c.h);
        EXPECT_EQ(f->Eingepasst(), c.fitted);
        EXPECT_EQ(f->Vorlage().Width(), c.fitted.width);
        EXPECT_EQ(f->Vorlage().Height(), c.fitted.height);
        // The preview and its frame stay between the title and the status line.
        const gfx::Rect b = f->bild->BoundsRect();
        // The 1 on each side is the frame, which has to fit in as well.
        EXPECT_GE(b.top - 1, 38);
        EXPECT_LE(b.bottom + 1, 762);
        EXPECT_GE(b.left - 1, 4);
        EXPECT_LE(b.right + 1, 748);
        EXPECT_EQ(CheckedBox(), c.checked);
        EXPECT_EQ(f->Mass().s, honeycomb::kWabengroessen[c.checked]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(f->Verfuegbar(i), c.available[i]) << i;
            EXPECT_EQ(f->Klassenboxen()[i]->Enabled(), c.available[i]) << i;
        }
        EXPECT_EQ(f->Labelc4->Font().color,
                  c.available[3] ? Color::Black() : Color::FromRgb(0x808080));
        EXPECT_EQ(Status(), c.status);
        // A newly loaded picture gets the crop Berechnen gives for its fitted size and class, with
        // nothing carried over from the picture before.
        EXPECT_EQ(f->Ausschnitt(), GridFit::Berechnen(c.fitted.width, c.fitted.height,
                                                      CellSize::makemass(f->Mass().s)));
    }
}

TEST_F(MakerWindow, TransparentPartsOfAPictureShowWhite) {
    gfx::Bitmap bm(400, 300, gfx::PixelFormat::Bgra32, Color::FromRgb(0x204060));
    // The left half becomes fully transparent while its colour values stay, so a loader that
    // merely dropped the alpha channel would show 0x204060 there instead of white.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
            bm.SetAlpha(x, y, 0);
    Load(WritePicture("durchsichtig.png", bm));
    ASSERT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->Vorlage().Format(), gfx::PixelFormat::Bgr24);
    // 400 x 300 is small enough to keep its size, so these points lie in the same halves as in the
    // file.
    EXPECT_EQ(f->Vorlage().Pixel(50, 150), Color::White());
    EXPECT_EQ(f->Vorlage().Pixel(350, 150), Color::FromRgb(0x204060));
}

TEST_F(MakerWindow, APictureTooSmallForTheSmallestCellsIsRefused) {
    // A good picture comes first, so that the refusal has something to clear.
    Load(2000, 1000);
    std::string statusDuringBox;
    // Has to be armed after the first load, since it waits for the next file dialog and then for
    // the message box that follows it.
    StatusDuringMessageBox(statusDuringBox);
    // The refusal goes by the fitted size: 112 columns are fewer than the 156 the smallest class
    // needs, although the file itself has 160.
    Load(160, 1000); // fitted to 112 x 700
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{"Höhe und/oder Breite des Bildes zu klein für die "
                                     "Verarbeitung",
                                     "FEHLER", ui::MessageIcon::Error, ui::MessageButtons::Ok}));
    EXPECT_EQ(statusDuringBox, "FEHLER");
    // The error status lasts only while the box is open; afterwards the window is back at its
    // starting text.
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    EXPECT_FALSE(f->BildGeladen());
    EXPECT_FALSE(f->Erstellen->Enabled());
    EXPECT_FALSE(f->farb->Enabled());
    EXPECT_FALSE(f->Label8->Visible());
    EXPECT_EQ(CheckedBox(), -1);
    for (common::TCheck* c : f->Klassenboxen())
        EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(f->Slider1->Aktiv());
    EXPECT_FALSE(f->kleinw->Enabled());
    EXPECT_EQ(f->beispiel->Picture(), resources::Bitmap(resources::kMakerW56));
    EXPECT_FALSE(f->Panel1->Visible());
    EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
    // The preview is blanked in the panel colour.
    EXPECT_EQ(f->bild->Picture().Pixel(10, 10), Color::FromRgb(0xE3EDD1));
}

// Six files fail in different ways: text behind a PNG signature, an unknown extension, a path with
// no file, an empty file, half a PNG and a huge BMP. All must end in the same message and the same
// empty window, even when cells had already been cut.
TEST_F(MakerWindow, AnUnreadablePictureReturnsTheWindowToTheEmptyState) {
    const std::string bad = (ScratchDir() / "kaputt.png").string();
    {
        // The inner block closes the stream, so the bytes are on disk before the window reads the
        // file.
        std::ofstream out(bad, std::ios::binary);
        out << "\x89PNG\r\n\x1a\n this is not a picture";
    }
    const std::string unknown = (ScratchDir() / "bild.xyz").string();
    {
        std::ofstream out(unknown, std::ios::binary);
        out << "BM";
    }
    // Empty, cut short, and a header that claims a picture far too large to hold.
    const std::string leer = test_support::WriteScratchFile(kScratch, "leer.bmp", {});
    std::vector<std::uint8_t> png =
        base::ReadFile(WritePicture("ganz.png", TestPicture(400, 300))).value();
    // The first half keeps the signature and header, so the failure comes only when the picture
    // data runs out.
    png.resize(png.size() / 2);
    const std::string halb = test_support::WriteScratchFile(kScratch, "halb.png", png);
    // A BMP that is nothing but its 54 header bytes. At three bytes a pixel it claims about 120
    // GB, and the pixel count of 40,000,000,000 does not even fit in 32 bits.
    base::ByteWriter bmp;
    bmp.Text("BM");
    bmp.U32(54);
    bmp.U32(0);
    bmp.U32(54);
    bmp.U32(40);
    bmp.I32(200000); // width
    bmp.I32(200000); // height
    bmp.U16(1);
    bmp.U16(24);
    // The fields above take 30 bytes; six more of four bytes each complete the 54.
    for (int i = 0; i < 6; ++i)
        bmp.U32(0);
    const std::string riesig = test_support::WriteScratchFile(kScratch, "riesig.bmp", bmp.Take());
    for (const std::string& path :
         {bad, unknown, (ScratchDir() / "fehlt.png").string(), leer, halb, riesig}) {
        SCOPED_TRACE(path);
        // Every round starts from a cut picture, because the failed load before it has emptied the
        // window.
        Load(2000, 1000);
        Click(*f->Erstellen); // cells made: saving possible
        ASSERT_TRUE(f->speich->Enabled());
        // The host keeps its list of boxes across the rounds, so the new one is counted from here.
        const std::size_t boxes = host.MessageBoxes().size();
        std::string statusDuringBox;
        // Armed only now, because the load at the top of the round opens a file dialog too and
        // would use up the callback.
        StatusDuringMessageBox(statusDuringBox);
        Load(path);
        ASSERT_EQ(host.MessageBoxes().size(), boxes + 1);
        EXPECT_EQ(host.MessageBoxes().back(),
                  (ui::MessageBoxRequest{"Fehler beim Laden", "FEHLER", ui::MessageIcon::Error,
                                         ui::MessageButtons::Ok}));
        EXPECT_EQ(statusDuringBox, "FEHLER");
        EXPECT_EQ(Status(), "Laden Sie ein Bild");
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 f->farb, f->Erstellen, f->zur, f->speich, f->kleinw, f->kleins})
            EXPECT_FALSE(c->Enabled());
        EXPECT_FALSE(f->Label8->Visible());
        EXPECT_FALSE(f->Label9->Visible());
        // The options go back to disabled together with the cells they belong to.
        for (common::TCheck* c : {f->Check5, f->Check6, f->Check7, f->Check8})
            EXPECT_FALSE(c->Enabled());
        EXPECT_EQ(f->Label6->Font().color, Color::FromRgb(0x808080));
        EXPECT_EQ(f->beispiel->Picture(), resources::Bitmap(resources::kMakerW56));
        EXPECT_FALSE(f->Panel1->Visible());
        EXPECT_EQ(ui::App().ScreenCursor(), ui::Cursor::Default);
    }
}

TEST_F(MakerWindow, CancellingTheOpenDialogChangesNothing) {
    Load(2000, 1000);
    // Kept as an object of its own; a reference to the live picture would be compared with itself.
    const gfx::Bitmap before = f->bild->Picture();
    // An empty answer stands for the user's cancel.
    host.AnswerFileDialog(std::nullopt);
    Click(*f->Laden);
    EXPECT_TRUE(f->BildGeladen());
    EXPECT_EQ(f->bild->Picture(), before);
    EXPECT_TRUE(f->Erstellen->Enabled());
    EXPECT_TRUE(host.MessageBoxes().empty());
}

// --- size classes ---

TEST_F(MakerWindow, ClickingAClassLabelChoosesItAndSizesTheCropAnew) {
    // Label and box do the same, so one class is chosen through its label and one through its box.
    Load(2000, 1000);
    Click(*f->Labelc2); // " klein"
    EXPECT_EQ(CheckedBox(), 1);
    EXPECT_EQ(f->Mass().s, 68);
    // A change of class works the crop out afresh from the fitted picture, so size and margins
    // match a direct call of Berechnen.
    EXPECT_EQ(f->Ausschnitt(), GridFit::Berechnen(738, 369, CellSize::makemass(68)));
    EXPECT_EQ(f->Label8->Caption(), PixelText(f->Ausschnitt().breite, f->Ausschnitt().hoehe));
    EXPECT_EQ(f->beispiel->BoundsRect(), gfx::Rect::FromXywh(791, 259, 68, 68));
    // Once a class has been chosen by hand, the status no longer asks for sizes but offers moving
    // the crop.
    EXPECT_EQ(Status(), "Klicken Sie auf \"Erstellen\" oder verschieben Sie den Bildausschnitt");
    Click(*f->Check4);
    EXPECT_EQ(CheckedBox(), 3);
    EXPECT_EQ(f->Mass().s, 104);
    // 7 * 104 = 728 fits into 738, an eighth column does not.
    EXPECT_EQ(f->Ausschnitt().spalten, 7);
}

TEST_F(MakerWindow, TheTickedClassCannotBeUnticked) {
    Load(2000, 1000);
    // The boxes act as a one-of-four choice: a click on the ticked one, or on its label, must
    // leave it ticked and the crop as it was.
    Click(*f->Check3);
    EXPECT_EQ(CheckedBox(), 2);
    Click(*f->Labelc3);
    EXPECT_EQ(CheckedBox(), 2);
    EXPECT_EQ(f->Mass().s, 84);
    EXPECT_EQ(f->Ausschnitt(), (GridFit{8, 5, 672, 340, 33, 33, 14, 15}));
}

TEST_F(MakerWindow, AnUnavailableClassCannotBeChosen) {
    // 200 columns are enough for 52 but not for 68, which needs 204, or 84, which needs 252.
    // Neither the label nor the box may get round that.
    Load(200, 200);
    Click(*f->Labelc3);
    Click(*f->Check2);
    EXPECT_EQ(CheckedBox(), 0);
    EXPECT_EQ(f->Mass().s, 52);
}

// --- moving and sizing the crop ---

TEST_F(MakerWindow, MovingTheSlidersMovesTheCropAndItsTint) {
    Load(2000, 1000);
    const gfx::Bitmap& v = f->Vorlage();
    // Drag the horizontal thumb to the far left with the mouse.
    const gfx::Point thumb =
        f->Slider1->ClientToForm({f->Slider1->Stelle() + 4, f->Slider1->Height() / 2});
    // The press has to land on the thumb for the drag to start. The thumb stands in the middle of
    // a slider 104 wide, so 80 pixels to the left is more than it can travel and the position
    // stops at 0.
    host.MouseMove(*f, thumb.x, thumb.y);
    host.MouseDown(*f, thumb.x, thumb.y);
    host.MouseMove(*f, thumb.x - 80, thumb.y, ui::ShiftState::kLeft);
    host.MouseUp(*f, thumb.x - 80, thumb.y);
    EXPECT_EQ(f->Slider1->Position(), 0);
    // Setting the position in code must move the crop just as the mouse does; 29 is the slider's
    // maximum.
    f->Slider2->SetPosition(29);
    const GridFit g = f->Ausschnitt();
    // Moving shifts the free pixels from one side to the other and keeps their sums, 66 across and
    // 29 down.
    EXPECT_EQ(g.randLinks, 0);
    EXPECT_EQ(g.randRechts, 66);
    EXPECT_EQ(g.randOben, 29);
    EXPECT_EQ(g.randUnten, 0);
    // The crop now covers x 0 to 671 and y 29 to 368, so column 672 and row 28 are the first
    // tinted ones next to it.
    EXPECT_EQ(f->bild->Picture().Pixel(0, 100), v.Pixel(0, 100));
    EXPECT_EQ(f->bild->Picture().Pixel(672, 100), Tint(v.Pixel(672, 100), kMaskeStart));
    EXPECT_EQ(f->bild->Picture().Pixel(300, 28), Tint(v.Pixel(300, 28), kMaskeStart));
    EXPECT_EQ(f->bild->Picture().Pixel(300, 368), v.Pixel(300, 368));
    // Moving only the crop leaves Zurücksetzen unavailable.
    EXPECT_FALSE(f->zur->Enabled());
}

TEST_F(MakerWindow, ArrowsShrinkAndGrowTheCropByHalfACellOnEachSide) {
    Load(2000, 1000);
    // One column less frees 84 pixels, 42 on each side: 33 + 42 = 75. The slider's range grows
    // with them to 150.
    Press(*f->kleinw);
    GridFit g = f->Ausschnitt();
    EXPECT_EQ(g.spalten, 7);
    EXPECT_EQ(g.breite, 588);
    EXPECT_EQ(g.randLinks, 75);
    EXPECT_EQ(g.randRechts, 75);
    EXPECT_EQ(f->Slider1->Max(), 150);
    EXPECT_EQ(f->Label8->Caption(), " 588 x 340 Pixel");
    EXPECT_TRUE(f->grossw->Enabled());
    EXPECT_TRUE(f->zur->Enabled());
    EXPECT_TRUE(f->PfeileBenutzt());
    EXPECT_EQ(f->bild->Picture().Pixel(74, 100), Tint(f->Vorlage().Pixel(74, 100), kMaskeStart));
    EXPECT_EQ(f->bild->Picture().Pixel(75, 100), f->Vorlage().Pixel(75, 100));

    // Growing takes the same halves away again, so the odd pixel stays at the bottom and the crop
    // is exactly the first one.
    Press(*f->grossw);
    EXPECT_EQ(f->Ausschnitt(), (GridFit{8, 5, 672, 340, 33, 33, 14, 15}));
    EXPECT_FALSE(f->grossw->Enabled());

    Press(*f->kleins);
    g = f->Ausschnitt();
    EXPECT_EQ(g.zeilen, 4);
    EXPECT_EQ(g.hoehe, 276);
    // A row less frees one pitch of 64, thus 32 above and 32 below.
    EXPECT_EQ(g.randOben, 14 + 32);
    EXPECT_EQ(g.randUnten, 15 + 32);
    EXPECT_FALSE(f->kleins->Enabled()); // stops at 4 rows
    EXPECT_TRUE(f->grosss->Enabled());
    Press(*f->grosss);
    EXPECT_EQ(f->Ausschnitt(), (GridFit{8, 5, 672, 340, 33, 33, 14, 15}));
}

// 672 x 340: eight columns of normal cells fill the width; four rows leave
// exactly one row pitch (64) free, and five rows fill the height.
TEST_F(MakerWindow, ArrowsMakeTheSlidersUsableAndGrowARowWhereOneFits) {
    Load(672, 340);
    // Berechnen itself stops at four rows here, although 276 + 64 = 340 would fit exactly; the
    // fifth row comes only through the arrow.
    ASSERT_EQ(f->Ausschnitt(), (GridFit{8, 4, 672, 276, 0, 0, 32, 32}));
    // With no free column the slider has nowhere to go and is switched off. It comes back as soon
    // as an arrow leaves a margin, and its label's colour follows.
    EXPECT_FALSE(f->Slider1->Aktiv());
    EXPECT_TRUE(f->grosss->Enabled());
    Press(*f->grosss);
    EXPECT_EQ(f->Ausschnitt(), (GridFit{8, 5, 672, 340, 0, 0, 0, 0}));
    EXPECT_FALSE(f->grosss->Enabled());
    EXPECT_FALSE(f->Slider2->Aktiv());
    EXPECT_EQ(f->Label4->Font().color, Color::FromRgb(0x808080));

    Press(*f->kleins);
    EXPECT_TRUE(f->Slider2->Aktiv());
    EXPECT_EQ(f->Label4->Font().color, Color::Black());
    // One column less leaves 42 on each side, which brings the horizontal slider to life; widening
    // again takes it away.
    Press(*f->kleinw);
    EXPECT_TRUE(f->Slider1->Aktiv());
    EXPECT_EQ(f->Label3->Font().color, Color::Black());
    Press(*f->grossw);
    EXPECT_FALSE(f->Slider1->Aktiv());
}

TEST_F(MakerWindow, NarrowingStopsAtThreeColumns) {
    Load(2000, 1000);
    // Five presses lead from eight columns to three; the last two meet a disabled button and must
    // change nothing.
    for (int i = 0; i < 7; ++i)
        Press(*f->kleinw);
    EXPECT_EQ(f->Ausschnitt().spalten, 3);
    EXPECT_EQ(f->Ausschnitt().breite, 252);
    EXPECT_EQ(f->Ausschnitt().randLinks + f->Ausschnitt().randRechts, 738 - 252);
    EXPECT_FALSE(f->kleinw->Enabled());
    // The button is disabled by its own press and must not stay drawn as pressed.
    EXPECT_FALSE(f->kleinw->Down());
}

TEST_F(MakerWindow, GrowingAtThePictureEdgeStopsThere) {
    Load(2000, 1000);
    // The margins are now 66 and 0, so narrowing makes them 108 and 42.
    f->Slider1->SetPosition(66); // crop at the right edge
    Press(*f->kleinw);
    EXPECT_EQ(f->Ausschnitt().randLinks, 108);
    EXPECT_EQ(f->Ausschnitt().randRechts, 42);
    f->Slider1->SetPosition(150);
    // From 150 and 0, taking 42 off each side would give 108 and -42. The crop is pushed back
    // inside instead, so the left side gives up the whole 84 and the margins are 66 and 0.
    Press(*f->grossw);
    EXPECT_EQ(f->Ausschnitt().spalten, 8);
    EXPECT_EQ(f->Ausschnitt().randLinks, 66);
    EXPECT_EQ(f->Ausschnitt().randRechts, 0);
}

TEST_F(MakerWindow, ACropAsWideAsThePictureNeverLeavesIt) {
    // 672 wide: eight cells of 84 fill it, so the slider has nothing to move.
    Load(672, 369);
    EXPECT_EQ(f->Ausschnitt().randLinks, 0);
    EXPECT_EQ(f->Ausschnitt().randRechts, 0);
    EXPECT_FALSE(f->Slider1->Aktiv());
    Press(*f->kleinw);
    // One pixel off the middle of 84 free ones, margins 43 and 41. Half a cell off each side would
    // give 1 and -1; with the full width in use both have to end at 0.
    f->Slider1->SetPosition(43);
    Press(*f->grossw);
    const GridFit g = f->Ausschnitt();
    EXPECT_EQ(g.breite, 672);
    EXPECT_EQ(g.randLinks, 0);
    EXPECT_EQ(g.randRechts, 0);
    // Cutting and saving follow because a crop that sticks out of the picture would show up there,
    // in the width of Vorlage or in a file that does not load.
    Click(*f->Erstellen);
    EXPECT_EQ(f->Vorlage().Width(), 672);
    const std::string path = (ScratchDir() / "breit.celx").string();
    // Otherwise the successful save would end the program.
    f->Check5->SetChecked(false);
    host.AnswerFileDialog(path);
    Click(*f->speich);
    EXPECT_TRUE(host.MessageBoxes().empty());
    EXPECT_TRUE(honeycomb::LoadCelx(path).ok());
}

// --- reset ---

TEST_F(MakerWindow, ResetAfterTheArrowsKeepsTheCellSize) {
    Load(2000, 1000);
    // A class other than the starting one, so that a reset which returns to normal cells would be
    // noticed.
    Click(*f->Labelc2);
    Press(*f->kleinw);
    Click(*f->zur);
    EXPECT_EQ(CheckedBox(), 1);
    EXPECT_EQ(f->Mass().s, 68);
    EXPECT_EQ(f->Ausschnitt(), GridFit::Berechnen(738, 369, CellSize::makemass(68)));
    // With the arrows' changes undone there is nothing left to reset, so the button goes off as
    // well.
    EXPECT_FALSE(f->PfeileBenutzt());
    EXPECT_FALSE(f->zur->Enabled());
    EXPECT_TRUE(f->BildGeladen());
    EXPECT_EQ(host.FileDialogs().size(), 1u); // Quelle is reused
}

// Unlike a reset before cutting, this one also gives up the chosen class: 68 goes back to 84 and
// the crop to the middle.
TEST_F(MakerWindow, ResetAfterCuttingStartsOverWithNormalCells) {
    Load(2000, 1000);
    Click(*f->Labelc2);
    f->Slider1->SetPosition(0);
    Click(*f->Erstellen);
    Click(*f->zur);
    EXPECT_EQ(CheckedBox(), 2);
    EXPECT_EQ(f->Mass().s, 84);
    EXPECT_EQ(f->Ausschnitt(), (GridFit{8, 5, 672, 340, 33, 33, 14, 15}));
    // Erstellen had replaced Vorlage with the crop; the width of 738 shows that the whole fitted
    // picture is back.
    EXPECT_EQ(f->Vorlage().Width(), 738);
    EXPECT_FALSE(f->speich->Enabled());
    EXPECT_FALSE(f->Label9->Visible());
    EXPECT_TRUE(f->Erstellen->Enabled());
    for (common::TCheck* c : f->Klassenboxen())
        EXPECT_TRUE(c->Enabled());
    // The options are usable only while there are cells.
    EXPECT_FALSE(f->Check5->Enabled());
}

// --- mask colour ---

TEST_F(MakerWindow, MaskColourRetintsAndSetsTheCaptionColour) {
    Load(2000, 1000);
    const gfx::Bitmap& v = f->Vorlage();
    struct Case {
        Color chosen, used, caption;
    };
    // White is the one choice here that is not taken as it is, but stored as 0xFFFFFE. The caption
    // follows R + 5G + B: blue gives 255 and a white caption, yellow 255 + 1275 = 1530 and a black
    // one.
    const Case cases[] = {
        {Color::White(), Color::FromRgb(0xFFFFFE), Color::Black()},
        {Color::FromRgb(0x0000FF), Color::FromRgb(0x0000FF), Color::White()},
        {Color::FromRgb(0xFFFF00), Color::FromRgb(0xFFFF00), Color::Black()},
    };
    for (const Case& c : cases) {
        const Color before = f->Maskenfarbe();
        host.AnswerColorDialog(c.chosen);
        Click(*f->farb);
        // The dialog opens with the colour in use until then, so it has to be noted before the
        // click.
        EXPECT_EQ(host.ColorDialogs().back().color, before);
        EXPECT_EQ(f->Maskenfarbe(), c.used);
        EXPECT_EQ(f->farb->Color(), c.used);
        EXPECT_EQ(f->farb->Font().color, c.caption);
        // Column 10 lies in the left margin of 33 and is tinted anew; column 100 is inside the
        // crop and keeps the picture's colour.
        EXPECT_EQ(f->bild->Picture().Pixel(10, 100), Tint(v.Pixel(10, 100), c.used));
        EXPECT_EQ(f->bild->Picture().Pixel(100, 100), v.Pixel(100, 100));
    }
    // Custom colours the user made are offered again next time; a cancel keeps the colour.
    host.AnswerColorDialog(Color::FromRgb(0xFFFF00), {Color::FromRgb(0x123456)});
    Click(*f->farb);
    // The cancelled dialog does two jobs: its request shows the custom colours handed over, and
    // its empty answer must leave yellow in place.
    host.AnswerColorDialog(std::nullopt);
    Click(*f->farb);
    EXPECT_EQ(host.ColorDialogs().back().customColors,
              (std::vector<Color>{Color::FromRgb(0x123456)}));
    EXPECT_EQ(f->Maskenfarbe(), Color::FromRgb(0xFFFF00));
}

// --- cells ---

TEST_F(MakerWindow, ErstellenCutsTheCropIntoCells) {
    Load(2000, 1000);
    // Erstellen replaces Vorlage, so the fitted picture is kept here to compare the crop with.
    const gfx::Bitmap fitted = f->Vorlage();
    Click(*f->Erstellen);
    const gfx::Bitmap& v = f->Vorlage();
    EXPECT_EQ(v, fitted.Copy(gfx::Rect::FromXywh(33, 14, 672, 340)));
    const honeycomb::CellGrid g(CellSize::makemass(84), 8, 5);
    // Every second row is set in by half a cell and holds one cell less: 8 + 7 + 8 + 7 + 8 = 38.
    EXPECT_EQ(f->Teile(), g.Teile());
    EXPECT_EQ(f->Label9->Caption(), " 38 Teile ");
    EXPECT_TRUE(f->Label9->Visible());
    EXPECT_EQ(f->Label9->Top(), 762);
    EXPECT_EQ(f->Label9->Left(), 760 + (130 - f->Label9->Width()) / 2);
    EXPECT_EQ(Status(), "Klicken Sie auf \"Speichern\" oder \"Zurücksetzen\" oder laden Sie neu");
    // The preview shrinks to the crop and is centred again: 40 + 672 + 40 takes the same 752 as 7
    // + 738 + 7 before.
    EXPECT_EQ(f->bild->BoundsRect(), gfx::Rect::FromXywh(40, 229, 672, 340));

    // Class and crop are fixed once cells exist. The tick stays to show the size in use, and a
    // reset or a new picture opens the choice again.
    for (common::TCheck* c : f->Klassenboxen())
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(CheckedBox(), 2);
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->Erstellen, f->kleinw, f->kleins, f->grossw, f->grosss})
        EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(f->Slider1->Aktiv());
    EXPECT_EQ(f->Labelc3->Font().color, Color::FromRgb(0x808080));
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->speich, f->zur, f->farb, f->Check5, f->Check6, f->Check7, f->Check8})
        EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(f->Label7->Font().color, Color::Black());

    // Outlines inverted, the strip outside the cells half mask colour.
    const gfx::Bitmap& b = f->bild->Picture();
    // Row 30 crosses the straight left side of the first cell, which starts below its slanted top
    // of 21 rows, so column 0 is outline there.
    const Color o = v.Pixel(0, 30);
    EXPECT_EQ(b.Pixel(0, 30), Color(255 - o.R(), 255 - o.G(), 255 - o.B()));
    // Row 1 begins half a cell in, at x 42, so column 5 lies outside the cells while column 84 is
    // in the middle of its first one.
    EXPECT_EQ(b.Pixel(5, 100), Half(v.Pixel(5, 100), kMaskeStart)); // left ring, row 1
    EXPECT_EQ(b.Pixel(84, 100), v.Pixel(84, 100));                  // inside a cell

    // A new mask colour repaints only the ring.
    host.AnswerColorDialog(Color::FromRgb(0x0000FF));
    Click(*f->farb);
    EXPECT_EQ(f->bild->Picture().Pixel(5, 100), Half(v.Pixel(5, 100), Color::FromRgb(0x0000FF)));
    // The outline is still the inverse of the picture's pixel; inverting the drawn picture a
    // second time would have brought the original colour back.
    EXPECT_EQ(f->bild->Picture().Pixel(0, 30), Color(255 - o.R(), 255 - o.G(), 255 - o.B()));
    EXPECT_EQ(f->Teile(), g.Teile());
}

TEST_F(MakerWindow, OptionLabelsSwitchTheirBoxes) {
    Load(2000, 1000);
    // A label must not get past its disabled box.
    Click(*f->Label7); // disabled before cutting
    EXPECT_FALSE(f->Check6->Checked());
    Click(*f->Erstellen);
    for (auto [label, box] : {std::pair{f->Label6, f->Check5},
                              {f->Label7, f->Check6},
                              {f->Label10, f->Check7},
                              {f->Label11, f->Check8}}) {
        // The boxes start with different values, so the change is checked and not a fixed result.
        const bool before = box->Checked();
        Click(*label);
        EXPECT_NE(box->Checked(), before) << label->Caption();
    }
    Click(*f->Labelk); // does nothing
    EXPECT_TRUE(f->speich->Enabled());
}

// --- saving ---

TEST_F(MakerWindow, ASavedPuzzleOpensInThePlayerAndCanBeSavedAgain) {
    Load(2000, 1000);
    Click(*f->Erstellen);
    // This box starts ticked and would end the program after the first save, but the test needs
    // the window for a second one.
    Click(*f->Label6);  // not " Danach Beenden"
    Click(*f->Label7);  // " Dauerbild anzeigen"
    Click(*f->Label10); // no " Korrektur erlauben"
    const std::string path = (ScratchDir() / "puzzle.celx").string();
    host.AnswerFileDialog(path);
    Click(*f->speich);
    EXPECT_EQ(host.FileDialogs().back().defaultExt, "celx");
    EXPECT_TRUE(host.MessageBoxes().empty());
    // After a save the status invites a new picture, yet the cells stay and can be saved again.
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    EXPECT_TRUE(host.IsShown(*f));
    EXPECT_TRUE(f->speich->Enabled());

    // Reading the file back with honeycomb's own loader checks what was written, not just that no
    // error was reported.
    const honeycomb::CelxLoad loaded = honeycomb::LoadCelx(path);
    ASSERT_TRUE(loaded.ok()) << loaded.why;
    EXPECT_EQ(loaded.document.Wabengroesse, 84);
    EXPECT_EQ(loaded.document.Teile, f->Teile());
    EXPECT_TRUE(loaded.document.dauerbildAn);
    EXPECT_FALSE(loaded.document.korrekturAn);
    EXPECT_TRUE(loaded.document.umrandungAn);
    // Cell size, cells, options and picture all have to come back unchanged, the picture pixel for
    // pixel.
    EXPECT_EQ(loaded.document.Bild, f->Vorlage());

    // Again, with the border option off, under another name.
    Click(*f->Label11);
    const std::string again = (ScratchDir() / "wieder.celx").string();
    host.AnswerFileDialog(again);
    Click(*f->speich);
    const honeycomb::CelxLoad second = honeycomb::LoadCelx(again);
    ASSERT_TRUE(second.ok()) << second.why;
    // The option is read at the time of saving, so a change after cutting reaches the next file.
    EXPECT_FALSE(second.document.umrandungAn);
    EXPECT_EQ(second.document.Bild, f->Vorlage());
}

TEST_F(MakerWindow, DanachBeendenEndsTheProgramAfterASuccessfulSave) {
    Load(800, 1600);
    Click(*f->Erstellen);
    const std::string path = (ScratchDir() / "ende.celx").string();
    host.AnswerFileDialog(path);
    // Check5 is left at its ticked start value, so this save ends the program after a pause the
    // host records.
    Click(*f->speich);
    EXPECT_TRUE(honeycomb::LoadCelx(path).ok());
    ASSERT_FALSE(host.Sleeps().empty());
    EXPECT_EQ(host.Sleeps().back(), 200);
    EXPECT_TRUE(ui::App().Terminated());
}

TEST_F(MakerWindow, AFailedSaveIsReportedAndKeepsTheCells) {
    Load(2000, 1000);
    Click(*f->Erstellen);
    // A copy of the cells from before the save, to compare with those left after it fails.
    const auto teile = f->Teile();
    // The folder in between does not exist, so the file cannot be created.
    const std::string path = (ScratchDir() / "fehlt" / "x.celx").string();
    host.AnswerFileDialog(path);
    Click(*f->speich);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0],
              (ui::MessageBoxRequest{"Fehler beim Speichern", "FEHLER", ui::MessageIcon::Error,
                                     ui::MessageButtons::Ok}));
    EXPECT_FALSE(ui::App().Terminated()); // " Danach Beenden" only after success
    EXPECT_TRUE(f->speich->Enabled());
    EXPECT_EQ(f->Teile(), teile);
    EXPECT_EQ(Status(), "Klicken Sie auf \"Speichern\" oder \"Zurücksetzen\" oder laden Sie neu");
    EXPECT_FALSE(std::filesystem::exists(path));

    // A cancelled save writes nothing and does not end the program either.
    host.AnswerFileDialog(std::nullopt);
    // Check5 is still ticked, so both the failure and the cancel really test that only a completed
    // save ends the program.
    Click(*f->speich);
    EXPECT_FALSE(ui::App().Terminated());
}

TEST_F(MakerWindow, AReadOnlyPuzzleIsNotReplaced) {
    Load(2000, 1000);
    Click(*f->Erstellen);
    const std::string path =
        test_support::WriteScratchFile(kScratch, "geschuetzt.celx", {'a', 'l', 't'});
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // On Linux a new file can be renamed over a read-only one if the folder is writable, so the
    // file's mode alone does not protect it from being replaced. The three old bytes must still be
    // there afterwards.
    host.AnswerFileDialog(path);
    Click(*f->speich);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    EXPECT_EQ(host.MessageBoxes()[0].text, "Fehler beim Speichern");
    EXPECT_EQ(base::ReadFile(path).value(), (std::vector<std::uint8_t>{'a', 'l', 't'}));
    EXPECT_FALSE(ui::App().Terminated());
    EXPECT_TRUE(f->speich->Enabled());
    // Gives the write permission back, so that the file can be written again.
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// --- frame ---

TEST_F(MakerWindow, FrameDragsMinimisesClosesAndShowsTheAboutPicture) {
    const gfx::Point icon = Centre(*f->ic);
    // The about picture opens when the pointer is over the icon, stays while the pointer is on the
    // picture itself, and closes once it is elsewhere.
    host.MouseMove(*f, icon.x, icon.y);
    EXPECT_TRUE(f->Panel2->Visible());
    host.MouseMove(*f, icon.x + 80, icon.y); // inside the about picture
    EXPECT_TRUE(f->Panel2->Visible());
    host.MouseMove(*f, 400, 300);
    EXPECT_FALSE(f->Panel2->Visible());

    // Only the left button may move the window, so this press must not count.
    host.MouseDown(*f, 300, 300, ui::MouseButton::Right); // window background
    host.MouseUp(*f, 300, 300, ui::MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(*f, 300, 300);
    host.MouseUp(*f, 300, 300);
    const gfx::Point title = Centre(*f->Label1);
    host.MouseDown(*f, title.x, title.y);
    host.MouseUp(*f, title.x, title.y);
    const gfx::Point version = Centre(*f->Label5);
    host.MouseDown(*f, version.x, version.y);
    host.MouseUp(*f, version.x, version.y);
    // One move each for the background, the title and the version text; the labels cover the title
    // bar and have to pass the drag on.
    EXPECT_EQ(host.SystemMoves(), 3);

    Click(*f->min);
    EXPECT_TRUE(host.Minimized());
    // Closing comes last, because it ends the program.
    Click(*f->aus);
    EXPECT_TRUE(ui::App().Terminated());
}

} // namespace
} // namespace cellix_maker::testing
