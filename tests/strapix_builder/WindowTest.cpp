// Layout, start state and window frame of the builder.
#include "resources/Resources.h"
#include "resources/strapix_builder/StrapixBuilderArt.h"
#include "tests/strapix_builder/BuilderFixture.h"

namespace strapix_builder::testing {
namespace {

using gfx::Color;

// The left edge of 190 is what centring gives on a work area 1280 pixels wide: (1280 - 900) / 2.
TEST_F(BuilderWindow, StartsCentredAtItsDefaultSizeWithTheTitle) {
    EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh(190, 122, 900, 750));
    // Flaeche() follows the window height with 102 pixels taken off: 750 - 102 = 648. The tests
    // with a low work area rely on the same difference.
    EXPECT_EQ(f->Flaeche(), 648);
    EXPECT_EQ(ui::App().Title(), "Strapix-Builder");
    EXPECT_EQ(f->Caption(), "Strapix-Builder");
    EXPECT_EQ(f->Label1->Caption(), "           Strapix-Builder");
    EXPECT_EQ(ui::App().MainForm(), f);
}

// Pins the layout in pixels. Fixed places go through the table, and places that depend on the
// width or height of a text are checked by a formula further down.
TEST_F(BuilderWindow, ControlsSitWhereTheLayoutPutsThem) {
    struct Case {
        const char* name;
        const ui::Control* control;
        gfx::Point topLeft;
    };
    const Case cases[] = {
        {"Label1", f->Label1, {8, 8}},
        {"Image1", f->Image1, {10, 10}},
        {"aus", f->aus, {866, 13}},
        {"mini", f->mini, {842, 13}},
        {"Panel1", f->Panel1, {15, 47}},
        {"Laden", f->Laden, {753, 66}},
        {"farbb", f->farbb, {753, 116}},
        {"pfnl", f->pfnl, {755, 167}},
        {"pfnr", f->pfnr, {848, 167}},
        {"Labelg", f->Labelg, {780, 172}},
        {"pf", f->pf, {812, 170}},
        {"schneiden", f->schneiden, {753, 217}},
        {"Check1", f->Check1, {753, 272}},
        {"Labelo", f->Labelo, {765, 271}},
        {"Check2", f->Check2, {753, 297}},
        {"Check4", f->Check4, {753, 322}},
        {"Check5", f->Check5, {753, 347}},
        {"Panel3", f->Panel3, {733, 246}},
        {"erstellen", f->erstellen, {753, 371}},
        {"neu", f->neu, {753, 427}},
        {"Check3", f->Check3, {753, 472}},
        {"Check6", f->Check6, {753, 497}},
        {"speich", f->speich, {753, 527}},
        {"Check7", f->Check7, {753, 570}},
        {"Panel2", f->Panel2, {269, 355}},
        {"Panel5", f->Panel5, {8, 8}},
    };
    // EXPECT_EQ carries on after a failure, so one run reports every misplaced control, and the
    // streamed name tells which row it was.
    for (const Case& c : cases)
        EXPECT_EQ(c.control->BoundsRect().TopLeft(), c.topLeft) << c.name;
    // 884 is the window width less a margin of 8 on both sides: 900 - 2 * 8.
    EXPECT_EQ(f->Label1->BoundsRect().Width(), 884);
    EXPECT_EQ(f->Label1->Height(), 32);
    EXPECT_EQ(f->Laden->Width(), 112);
    EXPECT_EQ(f->Laden->Height(), 28);
    EXPECT_EQ(f->pfnl->Width(), 15);
    EXPECT_EQ(f->pfnl->Height(), 27);
    // From its top at 246 the panel reaches down to 416, past the top of erstellen at 371.
    EXPECT_EQ(f->Panel3->Width(), 154);
    EXPECT_EQ(f->Panel3->Height(), 170);
    EXPECT_EQ(f->Panel4->Left(), 733);
    // The height of Label9 depends on its text, so Panel4 is checked relative to it and not at a
    // fixed y.
    EXPECT_EQ(f->Panel4->Top(), f->Label9->Top() + f->Label9->Height() + 5);
    EXPECT_EQ(f->Label2->Top(), 690);
    EXPECT_EQ(f->Label3->Top(), 712);
    EXPECT_EQ(f->status->Top(), 720);
    // The status is centred on the 648 pixels of Flaeche(), not on the window's 900. SmallScreen
    // covers a text too wide for that.
    EXPECT_EQ(f->status->Left(), (648 - f->status->Width()) / 2);
    // Label4 is anchored by its right end, so its left edge moves with the width of its text while
    // the gap of 11 to mini stays.
    EXPECT_EQ(f->Label4->Left() + f->Label4->Width() + 11, f->mini->Left());
    // The sample box: one bar high, centred on y = 180.
    EXPECT_EQ(f->anzeige->BoundsRect(), gfx::Rect::FromXywh(753, 180 - 28, 112, 56));
}

// Pins what is enabled, checked, visible and captioned before a picture is loaded.
TEST_F(BuilderWindow, StartsWithOnlyLoadingUsable) {
    EXPECT_EQ(Status(), "Laden Sie ein Bild");
    EXPECT_TRUE(f->Laden->Enabled());
    // The list names the base class as its element type, because a bare braced list of different
    // control classes would not compile.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             f->farbb, f->pfnl, f->pfnr, f->schneiden, f->erstellen, f->neu, f->speich, f->Check1,
             f->Check2, f->Check4, f->Check5, f->Check3, f->Check6, f->Check7})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_EQ(f->Mass(), 55);
    EXPECT_EQ(f->Labelg->Caption(), "Maß     55");
    EXPECT_EQ(f->Labelg->Font().color, Color::FromRgb(0x808080));
    EXPECT_EQ(f->schneiden->Caption(), "Verkleinern");
    EXPECT_FALSE(f->Check3->Checked());
    EXPECT_FALSE(f->Check6->Checked());
    EXPECT_TRUE(f->Check7->Checked());
    EXPECT_EQ(f->Label9->Font().color, Color::FromRgb(0x808080));
    EXPECT_FALSE(f->Panel3->Visible());
    EXPECT_TRUE(f->Panel4->Visible());
    // Only the first line of the list is compared.
    EXPECT_EQ(f->ListBox2->Items().front(), "Bilder, bei denen große");
    EXPECT_EQ(f->Maskenfarbe(), Color::FromRgb(0x00FFFF));
    EXPECT_EQ(f->Timer1->Interval(), 0);
}

TEST_F(BuilderWindow, BackgroundHasItsBevelsDividersAndOptionFrame) {
    // One rendering serves all the pixel checks below.
    const gfx::Bitmap shot = host.Render(*f);
    // Raised outer bevel, then the sunken inner one.
    EXPECT_EQ(shot.Pixel(0, 0), Color::FromRgb(0xC0C0C0));
    // (899, 749) is the last pixel of the 900 x 750 window. A raised edge is light at the top left
    // and dark at the bottom right, and a sunken one the other way round, hence the swapped
    // colours at x = 4 and x = 895.
    EXPECT_EQ(shot.Pixel(899, 749), Color::FromRgb(0x808080));
    EXPECT_EQ(shot.Pixel(4, 300), Color::FromRgb(0x808080));
    EXPECT_EQ(shot.Pixel(895, 300), Color::FromRgb(0xC0C0C0));
    // Etched dividers beside and under the work area.
    EXPECT_EQ(shot.Pixel(678, 300), Color::FromRgb(0xC0C0C0));
    EXPECT_EQ(shot.Pixel(681, 300), Color::FromRgb(0x808080));
    EXPECT_EQ(shot.Pixel(300, 710), Color::FromRgb(0xC0C0C0));
    EXPECT_EQ(shot.Pixel(300, 708), Color::FromRgb(0x808080));
    // The frame round the fitting options, the title bar, the window colour.
    EXPECT_EQ(shot.Pixel(743, 300), Color::FromRgb(0x909090));
    EXPECT_EQ(shot.Pixel(874, 300), Color::FromRgb(0x909090));
    EXPECT_EQ(shot.Pixel(400, 20), Color::Black());
    EXPECT_EQ(shot.Pixel(300, 300), Color::FromRgb(0xE0E0E0));
}

// Uses no fixture, because the work area has to be set before Start() places the window.
TEST(BuilderWorkArea, ALowWorkAreaShrinksTheWindowAndItsWorkArea) {
    host_test::TestHost host;
    // The edges are left, top, right and bottom, so the usable height is 750 - 30 = 720.
    host.SetWorkArea({0, 30, 1280, 750});
    TForm1* f = Start();
    EXPECT_EQ(f->BoundsRect(), gfx::Rect::FromXywh(190, 30, 900, 720));
    // The window loses 750 - 720 = 30 pixels, and Flaeche() and both labels give up the same 30:
    // 648 to 618, 690 to 660 and 720 to 690.
    EXPECT_EQ(f->Flaeche(), 618);
    EXPECT_EQ(f->Label2->Top(), 660);
    EXPECT_EQ(f->status->Top(), 690);
}

// Replaces the start in SetUp, so the window is created on a screen only 600 pixels high.
class SmallScreen : public BuilderWindow {
  protected:
    void SetUp() override { StartProgram({0, 0, 1024, 600}); }
};

// Here Flaeche() is 600 - 102 = 498. Centring a wider text would give a negative left edge, for
// example (498 - 520) / 2 = -11, so the window must hold it at 8.
TEST_F(SmallScreen, TheLongStatusStartsInsideTheWindow) {
    ASSERT_EQ(f->Flaeche(), 498);
    Load(800, 600);
    Click(*f->erstellen);
    // Without this precondition the check of the left edge would say nothing about texts that are
    // too wide.
    ASSERT_GT(f->status->Width(), 498); // the text about changing bars
    EXPECT_EQ(f->status->Left(), 8);
}

TEST_F(BuilderWindow, FrameDragsMinimisesClosesAndShowsTheAboutPicture) {
    const gfx::Point version = Centre(*f->Label4);
    host.MouseDown(*f, version.x, version.y, ui::MouseButton::Right);
    host.MouseUp(*f, version.x, version.y, ui::MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(*f, version.x, version.y);
    host.MouseUp(*f, version.x, version.y);
    host.MouseDown(*f, 400, 20);
    host.MouseUp(*f, 400, 20);
    // The count adds up over the test: one move from the version label and one from the title bar,
    // none from the right button.
    EXPECT_EQ(host.SystemMoves(), 2);

    const gfx::Point icon = Centre(*f->Image1);
    host.MouseMove(*f, icon.x, icon.y);
    EXPECT_TRUE(f->Panel5->Visible());
    // 60 pixels to the right the mouse has left the icon, so the panel has to stay open for a
    // mouse over itself.
    host.MouseMove(*f, icon.x + 60, icon.y); // inside the about picture
    EXPECT_TRUE(f->Panel5->Visible());
    host.MouseMove(*f, 400, 200);
    EXPECT_FALSE(f->Panel5->Visible());

    Click(*f->mini);
    EXPECT_TRUE(host.Minimized());
    // Closing comes last because it ends the program.
    Click(*f->aus);
    EXPECT_TRUE(ui::App().Terminated());
}

TEST(BuilderPictures, HaveTheSizesTheWindowNeeds) {
    resources::Register(resources::StrapixBuilderPictures());
    struct Case {
        std::string_view name;
        gfx::Size size;
    };
    // The button strips hold three frames of 112 pixels (336), the width of Laden, and the arrow
    // strips three of 15 (45), the width of pfnl.
    const Case cases[] = {
        {resources::kBuilderKnopfUp, {336, 28}},
        {resources::kBuilderKnopfDown, {336, 28}},
        {resources::kBuilderSr, {336, 28}},
        {resources::kBuilderSg, {336, 28}},
        {resources::kBuilderPfeilLinksUp, {45, 27}},
        {resources::kBuilderPfeilRechtsDown, {45, 27}},
        {resources::kBuilderPb, {9, 21}},
        {resources::kBuilderPg, {9, 21}},
        {resources::kBuilderIcon, {30, 28}},
        {resources::kBuilderAbout, {157, 46}},
    };
    for (const Case& c : cases) {
        const gfx::Bitmap& bm = resources::Bitmap(c.name);
        EXPECT_EQ(bm.Width(), c.size.width) << c.name;
        EXPECT_EQ(bm.Height(), c.size.height) << c.name;
    }
    // The trim button's disabled frame is yellow in "sr" and grey in "sg";
    // the faces are flat from (3, 3) so the window can flood-fill them.
    const gfx::Color yellow = resources::Bitmap(resources::kBuilderSr).Pixel(224 + 10, 10);
    const gfx::Color grey = resources::Bitmap(resources::kBuilderSg).Pixel(224 + 10, 10);
    EXPECT_GT(yellow.R(), yellow.B() + 100);
    EXPECT_EQ(grey.R(), grey.B());
    const gfx::Bitmap& up = resources::Bitmap(resources::kBuilderKnopfUp);
    EXPECT_EQ(up.Pixel(3, 3), up.Pixel(100, 20));
    EXPECT_EQ(up.Pixel(0, 0), resources::kBuilderWindowColor);
    EXPECT_EQ(resources::Bitmap(resources::kBuilderPb).Pixel(4, 10), Color::FromRgb(0x2020D0));

    // A sheet of all of them, four times enlarged, for a person to look at.
    gfx::Bitmap sheet(4 * 360, 4 * 200, gfx::PixelFormat::Bgr24, resources::kBuilderWindowColor);
    gfx::Canvas canvas(sheet);
    // Position and row height count in unenlarged pixels; the factor 4 comes in only when drawing.
    int x = 0, y = 0, rowHeight = 0;
    for (const Case& c : cases) {
        const gfx::Bitmap& bm = resources::Bitmap(c.name);
        // Starts a new row when the picture would cross 360. The first strip leaves x at 340, so
        // the second (340 + 336) goes to y = 28 + 4 = 32. The last row starts at y = 128 and ends
        // at 174, within the sheet's 200.
        if (x + bm.Width() > 360) {
            x = 0;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        canvas.StretchDraw(gfx::Rect::FromXywh(4 * x, 4 * y, 4 * bm.Width(), 4 * bm.Height()), bm);
        x += bm.Width() + 4;
        rowHeight = std::max(rowHeight, bm.Height());
    }
    EXPECT_TRUE(codecs::WritePng(sheet, (ScratchDir() / "pictures.png").string()).ok());
    resources::Register({});
}

} // namespace
} // namespace strapix_builder::testing
