/*
 * Checks the helpers that dress a window without a system frame: drag sources, drawn border,
 * minimise and close buttons, about picture and black title. FrameTest lays out one full window
 * and attaches the behaviour, and its tests then send pointer events by form coordinates, so a
 * test that aims at a control depends on the bounds set there. The last three tests build smaller
 * forms of their own to check the looks and button colours. Results are read from the host, the
 * application object and rendered pixels.
 */
#include "common/WindowFrame.h"
#include "common/FormBorder.h"

#include "FormFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace {

using common::TPictBtn;
using common_test::FormTest;

// A window dressed like the programs' windows: title label, icon, about panel
// with its picture over the icon, minimise and close buttons.
class FrameTest : public FormTest {
  protected:
    void SetUp() override {
        MakeForm(
            [this](ui::Form& f) {
                // A fixed size makes the label cover 8..207 by 8..39 whatever its caption, so a
                // press at (100, 30) hits it.
                title = f.Make<ui::Label>();
                title->SetAutoSize(false);
                title->SetBounds(8, 8, 200, 32);
                title->SetCaption("        Titel");
                icon = f.Make<ui::Image>();
                icon->SetBounds(10, 10, 16, 16);
                icon->SetPicture(
                    gfx::Bitmap(16, 16, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0xFFD000)));
                // Lies over the icon, which is why it starts hidden: shown, it would take the
                // pointer before the icon could.
                panel = f.Make<ui::Panel>();
                panel->SetBounds(8, 8, 120, 60);
                panel->Hide();
                picture = panel->Make<ui::Image>();
                // As a child of the panel the picture is placed from the panel's corner and
                // appears and vanishes with it.
                picture->SetParent(panel);
                picture->SetBounds(0, 0, 120, 60);
                picture->SetPicture(gfx::Bitmap(120, 60));
                mini = f.Make<TPictBtn>();
                mini->SetBounds(250, 13, 22, 22);
                aus = f.Make<TPictBtn>();
                aus->SetBounds(274, 13, 22, 22);
                // The attaching comes last, since these calls take references to controls that
                // must already have been made.
                common::AttachFrameButtons(*mini, *aus, f);
                common::AddDragSource(*title, f);
                common::AttachAbout(*icon, *panel, *picture);
            },
            320, 120);
    }

    ui::Label* title = nullptr;
    ui::Image* icon = nullptr;
    ui::Panel* panel = nullptr;
    ui::Image* picture = nullptr;
    TPictBtn* mini = nullptr;
    TPictBtn* aus = nullptr;
};

// The right and middle presses come first, so the count of 0 shows that they start no move, and
// the count of 1 afterwards belongs to the left press.
TEST_F(FrameTest, OnlyALeftPressOnTheTitleMovesTheWindow) {
    host_.MouseDown(form(), 100, 30, ui::MouseButton::Right);
    host_.MouseUp(form(), 100, 30, ui::MouseButton::Right);
    host_.MouseDown(form(), 100, 30, ui::MouseButton::Middle);
    host_.MouseUp(form(), 100, 30, ui::MouseButton::Middle);
    EXPECT_EQ(host_.SystemMoves(), 0);
    host_.MouseDown(form(), 100, 30);
    EXPECT_EQ(host_.SystemMoves(), 1);
    EXPECT_EQ(host_.LastSystemMove(), &form());
    // The system carries on the move from here, so the label must not keep the mouse captured
    // after the press.
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
}

TEST_F(FrameTest, ThePlainBackgroundCanBeADragSourceToo) {
    // The form serves both as the surface that is pressed and as the window that moves. The point
    // (150, 100) used below lies clear of the title, the buttons and the hidden panel.
    common::AddDragSource(form(), form());
    host_.MouseDown(form(), 150, 100, ui::MouseButton::Right);
    EXPECT_EQ(host_.SystemMoves(), 0);
    host_.MouseDown(form(), 150, 100);
    EXPECT_EQ(host_.SystemMoves(), 1);
}

TEST_F(FrameTest, BorderOnTheWindowItselfUsesItsClientSize) {
    const gfx::Color licht = gfx::Color::FromRgb(0xAAAAFF),
                     schatten = gfx::Color::FromRgb(0x777799);
    // The form is 320 by 120, so the outer ring ends at 319 and 119. The 3 puts the inner ring 3
    // pixels further in, at 3 and 319 - 3 = 316, with light and shadow changed over.
    common::border(form(), licht, schatten, true, 3);
    const gfx::Bitmap& buf = form().BackBuffer();
    EXPECT_EQ(buf.Pixel(0, 0), licht);
    EXPECT_EQ(buf.Pixel(319, 0), schatten);
    EXPECT_EQ(buf.Pixel(319, 119), schatten);
    EXPECT_EQ(buf.Pixel(3, 60), schatten); // first inner ring, reversed
    EXPECT_EQ(buf.Pixel(316, 60), licht);
}

TEST_F(FrameTest, FrameButtonsAreTwentyTwoSquareAndShowTheirOverFrame) {
    EXPECT_EQ(mini->Width(), 22);
    EXPECT_EQ(mini->Height(), 22);
    EXPECT_EQ(aus->PictType(), common::TPicts::pbOver);
    EXPECT_FALSE(aus->AllowUp());
    host_.MouseMove(form(), 285, 24);
    // Frames lie side by side in the strip, 22 pixels each, so an offset of 22 is the second one,
    // shown while the pointer is over the button.
    EXPECT_EQ(aus->FrameOffset(), 22);
}

TEST_F(FrameTest, MinimiseSendsTheWholeApplicationAway) {
    // The middle of the minimise button: 250 + 11 and 13 + 11.
    host_.Click(form(), 261, 24);
    EXPECT_TRUE(host_.Minimized());
    // Minimising is a state of the application; the form itself still counts as shown.
    EXPECT_TRUE(host_.IsShown(form()));
}

TEST_F(FrameTest, CloseEndsTheMainWindow) {
    // Closing the main window also ends the application, so both states are checked.
    host_.Click(form(), 285, 24);
    EXPECT_TRUE(form().IsClosing());
    EXPECT_TRUE(ui::App().Terminated());
}

TEST_F(FrameTest, AboutPictureShowsOnTheIconAndHidesWhenLeavingThePicture) {
    host_.MouseMove(form(), 150, 100);
    EXPECT_FALSE(panel->Visible());
    host_.MouseMove(form(), 15, 15);
    EXPECT_TRUE(panel->Visible());
    // The picture covers 8..127 by 8..67 once shown, so it now lies under the pointer instead of
    // the icon, and leaving the icon must not hide it.
    host_.MouseMove(form(), 100, 50); // inside the picture, away from the icon
    EXPECT_TRUE(panel->Visible());
    // Back over the icon's place the picture is still on top, so nothing is left and the panel
    // stays.
    host_.MouseMove(form(), 15, 15);
    EXPECT_TRUE(panel->Visible());
    host_.MouseMove(form(), 150, 100);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(FrameTest, AboutPictureHidesWhenThePointerLeavesItWithTheNextMove) {
    // One quick move from the icon straight out: the picture that appeared
    // under the pointer heard its enter at once, so it hears this leave.
    host_.MouseMove(form(), 15, 15);
    // An assertion, because the check for a hidden panel below would prove nothing if it had never
    // appeared.
    ASSERT_TRUE(panel->Visible());
    host_.MouseMove(form(), 150, 100);
    EXPECT_FALSE(panel->Visible());
}

TEST_F(FormTest, AboutPanelIsAHiddenFrameOfItsPictureAtTheTopLeft) {
    const gfx::Bitmap about(157, 46, gfx::PixelFormat::Bgr24, gfx::Color::FromRgb(0x123456));
    ui::Panel* panel = nullptr;
    ui::Image* picture = nullptr;
    // As a control table makes them: the panel gets the picture's size.
    MakeForm(
        [&](ui::Form& f) {
            panel = f.Make<ui::Panel>();
            panel->SetParent(&f);
            // This look is what hides the panel and takes its bevel away; no call in the builder
            // does so directly.
            common::AboutPanelLook(*panel);
            panel->SetBounds(0, 0, about.Width(), about.Height());
            picture = f.Make<ui::Image>();
            picture->SetParent(panel);
            // The picture gets no bounds of its own here, yet has to end up 157 by 46 at the
            // panel's corner.
            picture->SetPicture(about);
            common::AboutPictureLook(*picture);
        },
        320, 120);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->BevelOuter(), ui::Bevel::None);
    EXPECT_EQ(panel->BoundsRect(), (gfx::Rect{0, 0, 157, 46}));
    EXPECT_EQ(picture->BoundsRect(), (gfx::Rect{0, 0, 157, 46}));
    panel->Show();
    // The last pixel of the panel already shows the picture, so no bevel or margin takes room from
    // it.
    EXPECT_EQ(host_.Render(form()).Pixel(156, 45), gfx::Color::FromRgb(0x123456));
}

TEST_F(FormTest, BlackTitleIsALabelThenAnIconKeyedOnBlack) {
    gfx::Bitmap icon(4, 3, gfx::PixelFormat::Bgr24, gfx::Color::Black());
    // One coloured pixel on black: it must be drawn, while the black around it must let the
    // background through.
    icon.SetPixel(1, 1, gfx::Color::FromRgb(0xFF8800));
    ui::Label* title = nullptr;
    ui::Image* image = nullptr;
    MakeForm(
        [&](ui::Form& f) {
            title = f.Make<ui::Label>();
            title->SetParent(&f);
            common::BlackTitleLook(*title);
            image = f.Make<ui::Image>();
            image->SetParent(&f);
            image->SetPicture(icon);
            common::BlackTitleIconLook(*image);
        },
        320, 120);
    EXPECT_EQ(title->Color(), gfx::Color::Black());
    EXPECT_EQ(title->Font(), gfx::Font::Arial(16, true, gfx::Color::White()));
    EXPECT_FALSE(title->AutoSize());
    EXPECT_EQ(image->BoundsRect(), (gfx::Rect{0, 0, 4, 3}));
    // The label is black itself and lies behind the icon. Shrunk to nothing, it leaves the form's
    // colour to show where the icon is transparent.
    title->SetBounds(0, 0, 0, 0);
    const gfx::Bitmap shot = host_.Render(form());
    EXPECT_EQ(shot.Pixel(1, 1), gfx::Color::FromRgb(0xFF8800));
    EXPECT_EQ(shot.Pixel(0, 0), form().Color()); // black left out
}

TEST_F(FormTest, FrameButtonsInTheProgramsColoursMinimiseAndClose) {
    resources::FrameButtonColors miniColors, ausColors;
    // The two faces differ, so colours handed to the wrong button would show up in the strips
    // compared below.
    miniColors.face = gfx::Color::FromRgb(0x102030);
    ausColors.face = gfx::Color::FromRgb(0x405060);
    TPictBtn* mini = nullptr;
    TPictBtn* aus = nullptr;
    MakeForm(
        [&](ui::Form& f) {
            mini = f.Make<TPictBtn>();
            mini->SetParent(&f);
            mini->SetBounds(250, 13, 22, 22);
            aus = f.Make<TPictBtn>();
            aus->SetParent(&f);
            aus->SetBounds(274, 13, 22, 22);
            common::AttachFrameButtons(*mini, *aus, f, miniColors, ausColors);
        },
        320, 120);
    EXPECT_EQ(mini->PictUp(), resources::FrameButtonStrip(resources::FrameGlyph::Minimise,
                                                          miniColors, resources::StripPress::Up));
    EXPECT_EQ(aus->PictDown(), resources::FrameButtonStrip(resources::FrameGlyph::Close, ausColors,
                                                           resources::StripPress::Down));
    EXPECT_EQ(aus->PictType(), common::TPicts::pbOver);
    host_.Click(form(), 261, 24);
    EXPECT_TRUE(host_.Minimized());
    // Checked between the clicks, since a closing form after the second click could not tell which
    // button had closed it.
    EXPECT_FALSE(form().IsClosing());
    host_.Click(form(), 285, 24);
    EXPECT_TRUE(form().IsClosing());
}

} // namespace
