/*
 * Tests a picture button whose frames lie side by side in one bitmap: which frame is shown, which
 * releases count as clicks, and how latching and grouped buttons hold their state. The strips have
 * one plain colour per frame and a key-coloured corner, so a single rendered pixel tells which
 * frame or picture is visible. Only the first button logs its events by default. Mouse positions
 * are form coordinates, so (20, 20) is pixel (10, 10) of the first button, clear of the corner.
 */
#include "common/TPictBtn.h"

#include "FormFixture.h"

#include "platform/ui/TextMeasure.h"

namespace {

using common::TPictBtn;
using common::TPicts;
using common_test::Events;
using common_test::FormTest;
using gfx::Color;

// Differs from the frame colours and the tint, so a transparent pixel cannot be mistaken for a
// drawn one.
const Color kKey = Color::FromRgb(0xFF00FF);
const Color kFrames[3] = {Color::FromRgb(0x2040C0), Color::FromRgb(0x40A040),
                          Color::FromRgb(0x808080)};

// A strip of `frames` frames of 20x16, each filled with its colour except for a
// 4x4 corner square at the top left in the key colour.
gfx::Bitmap Strip(int frames, Color tint = Color::Black()) {
    // The argument frames must not exceed 3, the number of entries in kFrames.
    gfx::Bitmap b(20 * frames, 16);
    for (int f = 0; f < frames; ++f)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                Color c = x < 4 && y < 4 ? kKey : kFrames[f];
                // Black stands for no tint, so a black strip cannot be asked for. The key corner
                // is kept in either case.
                if (tint != Color::Black() && !(x < 4 && y < 4)) c = tint;
                b.SetPixel(20 * f + x, y, c);
            }
    return b;
}

class TPictBtnTest : public FormTest {
  protected:
    // Two buttons with 3-frame strips at (10, 10) and (50, 10).
    void SetUp() override {
        MakeForm([this](ui::Form& f) {
            for (int i = 0; i < 2; ++i) {
                TPictBtn* b = f.Make<TPictBtn>();
                b->SetLeft(10 + 40 * i);
                b->SetTop(10);
                // pbAll means three frames, so the 60 pixel strip gives a button 60 / 3 = 20 wide.
                b->SetPictType(TPicts::pbAll);
                b->SetPictUp(Strip(3));
                b->SetPictDown(Strip(3, Color::FromRgb(0xC02020)));
                buttons.push_back(b);
            }
        });
        b = buttons[0];
        b->OnMouseDown = MouseLogger("down");
        b->OnClick = Logger("click");
        b->OnMouseUp = MouseLogger("up");
    }
    void ClickAt(int x, int y, ui::MouseButton button = ui::MouseButton::Left) {
        host_.Click(form(), x, y, button);
    }

    std::vector<TPictBtn*> buttons;
    TPictBtn* b = nullptr;
};

TEST_F(TPictBtnTest, TakesTheSizeOfOneFrameWhateverItIsGiven) {
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 16);
    b->SetWidth(50);
    EXPECT_EQ(b->Width(), 20);
}

TEST_F(TPictBtnTest, FramesFollowPointerAndEnabledState) {
    host_.MouseMove(form(), 20, 20);
    EXPECT_TRUE(b->PointerInside());
    // The offset is in pixels, not in frames: 20 is the start of the second frame.
    EXPECT_EQ(b->FrameOffset(), 20);
    EXPECT_EQ(host_.Render(form()).Pixel(20, 20), kFrames[1]);
    host_.MouseMove(form(), 200, 100);
    EXPECT_EQ(b->FrameOffset(), 0);
    EXPECT_EQ(host_.Render(form()).Pixel(20, 20), kFrames[0]);
    b->SetEnabled(false);
    EXPECT_EQ(b->FrameOffset(), 40);
    EXPECT_EQ(host_.Render(form()).Pixel(20, 20), kFrames[2]);
}

TEST_F(TPictBtnTest, FrameTableOfEveryPictType) {
    // A state for which the type has no frame falls back to frame 0. Disabled is frame 1 in
    // pbNotEnabled but frame 2 in pbAll, because the pointer frame comes before it there.
    struct Case {
        TPicts type;
        int frames;
        int normal, over, disabled; // offsets in frames
    } cases[] = {{TPicts::pbOne, 1, 0, 0, 0},
                 {TPicts::pbOver, 2, 0, 1, 0},
                 {TPicts::pbNotEnabled, 2, 0, 0, 1},
                 {TPicts::pbAll, 3, 0, 1, 2}};
    for (const Case& c : cases) {
        b->SetPictType(c.type);
        // The strip changes together with the type so that a frame stays 20 wide, for instance 40
        // / 2 for pbOver.
        b->SetPictUp(Strip(c.frames));
        // The previous round left the button disabled, so it is enabled again before the normal
        // offset is read.
        b->SetEnabled(true);
        host_.MouseMove(form(), 200, 100);
        EXPECT_EQ(b->FrameOffset(), 20 * c.normal);
        host_.MouseMove(form(), 20, 20);
        EXPECT_EQ(b->FrameOffset(), 20 * c.over);
        // The pointer leaves first, so the offset read next depends on the disabled state alone.
        host_.MouseMove(form(), 200, 100);
        b->SetEnabled(false);
        EXPECT_EQ(b->FrameOffset(), 20 * c.disabled);
    }
}

TEST_F(TPictBtnTest, PlainButtonClicksOnReleaseOverItself) {
    ClickAt(20, 20);
    EXPECT_EQ(log_, (Events{"down", "click", "up"}));
    EXPECT_FALSE(b->Down());
    log_.clear();
    host_.MouseDown(form(), 20, 20);
    EXPECT_TRUE(b->Down());
    // The tint belongs to the down strip, so this pixel proves that the other picture is in use
    // while pressed.
    EXPECT_EQ(host_.Render(form()).Pixel(20, 20), Color::FromRgb(0xC02020));
    host_.MouseMove(form(), 200, 100);
    // A release elsewhere still brings a plain button up and fires OnMouseUp; only the click is
    // dropped.
    host_.MouseUp(form(), 200, 100);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(log_, (Events{"down", "up"}));
}

// A message box closed with the keyboard over the still pointer: the button
// learns again that the pointer is over it, so the next click counts.
TEST_F(TPictBtnTest, ClickRightAfterADialogWithoutMovingCounts) {
    b->SetSnap(true);
    host_.MouseMove(form(), 20, 20);
    ui::App().MessageBox("Fertig", "Info", ui::MessageIcon::Information);
    // No mouse move has been sent since the box closed, yet the pointer frame is shown.
    EXPECT_EQ(host_.Render(form()).Pixel(20, 20), kFrames[1]);
    host_.MouseDown(form(), 20, 20);
    host_.MouseUp(form(), 20, 20);
    EXPECT_EQ(log_, (Events{"down", "click", "up"}));
}

TEST_F(TPictBtnTest, TransparentPixelsDoNotReact) {
    b->SetTransparency(true);
    ClickAt(11, 11); // in the key-coloured corner
    EXPECT_FALSE(b->Down());
    EXPECT_FALSE(b->PointerInside());
    EXPECT_TRUE(log_.empty());
    // They show the parent's colour.
    EXPECT_EQ(host_.Render(form()).Pixel(11, 11), form().Color());
    // Pressed on an opaque pixel and released over a transparent one: stays down.
    host_.MouseMove(form(), 20, 20);
    host_.MouseDown(form(), 20, 20);
    host_.MouseMove(form(), 11, 11);
    host_.MouseUp(form(), 11, 11);
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(log_, (Events{"down"}));
}

TEST_F(TPictBtnTest, RightButtonDoesNothing) {
    ClickAt(20, 20, ui::MouseButton::Right);
    EXPECT_FALSE(b->Down());
    // Unlike a left press, a right one does not even reach OnMouseDown.
    EXPECT_TRUE(log_.empty());
}

TEST_F(TPictBtnTest, LatchingButtonTogglesClickByClick) {
    b->SetSnap(true);
    ClickAt(20, 20);
    EXPECT_TRUE(b->Down());
    ClickAt(20, 20);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(log_, (Events{"down", "click", "up", "down", "click", "up"}));
    // A release away from the button does not count: it stays as pressed.
    host_.MouseDown(form(), 20, 20);
    host_.MouseMove(form(), 200, 100);
    host_.MouseUp(form(), 200, 100);
    EXPECT_TRUE(b->Down());
    // The interrupted press left the button looking down without completing a toggle. This click
    // completes the change to down, and only the next one brings it up.
    ClickAt(20, 20);
    EXPECT_TRUE(b->Down());
    ClickAt(20, 20);
    EXPECT_FALSE(b->Down());
}

TEST_F(TPictBtnTest, GroupWithAllowUpReleasesTheOtherSilently) {
    TPictBtn* second = buttons[1];
    second->OnClick = Logger("second click");
    for (TPictBtn* x : buttons) {
        x->SetGroup(1);
        x->SetAllowUp(true);
    }
    // Snap was not set here: giving the button a group number turned it on.
    EXPECT_TRUE(b->Snap());
    ClickAt(20, 20);
    EXPECT_TRUE(b->Down());
    log_.clear();
    ClickAt(60, 20);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(b->Down());
    // The first button still has its loggers, so their silence shows that being released by
    // another member fires nothing.
    EXPECT_EQ(log_, (Events{"second click"}));
    ClickAt(60, 20);
    EXPECT_FALSE(second->Down());
}

TEST_F(TPictBtnTest, GroupWithoutAllowUpOnlyGoesDown) {
    b->SetGroup(3);
    ClickAt(20, 20);
    ClickAt(20, 20);
    EXPECT_TRUE(b->Down());
    // Without AllowUp a click logs only its press, with neither click nor up, even when it is the
    // one that brings the button down.
    EXPECT_EQ(log_, (Events{"down", "down"}));
}

TEST_F(TPictBtnTest, SnapOffClearsGroupDownAndLatch) {
    b->SetGroup(2);
    b->SetDown(true);
    b->SetSnap(false);
    EXPECT_EQ(b->Group(), 0);
    EXPECT_FALSE(b->Down());
    // A latch left over from the group would keep the button down after this click.
    ClickAt(20, 20);
    EXPECT_FALSE(b->Down());
}

TEST_F(TPictBtnTest, SettingDownInAGroupReleasesTheOthers) {
    for (TPictBtn* x : buttons)
        x->SetGroup(4);
    b->SetDown(true);
    buttons[1]->SetDown(true);
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(log_.empty());
}

TEST_F(TPictBtnTest, AcceleratorCaptionIsCentredWithoutTheAmpersandAndClicksByKey) {
    b->SetCaption("&ok");
    // The width is measured without the ampersand, since the marker takes no room in the drawn
    // caption.
    const gfx::Size ext = ui::MeasureText(b->Font(), "ok");
    EXPECT_EQ(b->CaptionRect().left, (20 - ext.width) / 2);
    EXPECT_EQ(b->CaptionRect().top, (16 - ext.height) / 2);
    // The key is matched without regard to case: the caption has a small o. Only the click is
    // fired, with no mouse events around it.
    host_.PressKey(form(), 'O');
    EXPECT_EQ(log_, (Events{"click"}));
    host_.PressKey(form(), 'K');
    EXPECT_EQ(log_.size(), 1u);
    b->SetShowAccelChar(false);
    host_.PressKey(form(), 'O');
    EXPECT_EQ(log_.size(), 1u);
    b->SetEnabled(false);
    // The accelerator is switched back on, so that only the disabled state can be what stops the
    // key.
    b->SetShowAccelChar(true);
    host_.PressKey(form(), 'O');
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(TPictBtnTest, CaptionOffsetsAndTheLoneAmpersand) {
    b->SetCaption("A");
    b->SetCaptionLeft(5);
    EXPECT_EQ(b->CaptionRect().left, 5);
    // This value asks for centring again and is not taken as a position.
    b->SetCaptionLeft(-1000);
    EXPECT_EQ(b->CaptionRect().left, (20 - ui::MeasureText(b->Font(), "A").width) / 2);
    b->SetCaption("&");
    EXPECT_EQ(b->Caption(), "& ");
}

TEST_F(TPictBtnTest, CaptionMovesWhileDown) {
    // White occurs in none of the frames, so each white pixel found below belongs to the caption.
    b->SetFont(gfx::Font{"Arial", 13, true, false, false, Color::White()});
    b->SetCaption("I");
    const gfx::Bitmap up = host_.Render(form());
    b->SetPictDown(gfx::Bitmap());
    b->SetDown(true);
    const gfx::Bitmap down = host_.Render(form());
    // The caption's pixels are found one pixel right and down.
    int white = 0;
    // The bounds stop one short of the last row and column, 25 and 29, so the shifted pixel still
    // lies inside the button.
    for (int y = 10; y < 25; ++y)
        for (int x = 10; x < 29; ++x)
            if (up.Pixel(x, y) == Color::White()) {
                ++white;
                EXPECT_EQ(down.Pixel(x + 1, y + 1), Color::White()) << x << "," << y;
            }
    // Without this the test would also pass if no caption were drawn at all.
    EXPECT_GT(white, 0);
}

TEST(TPictBtnWithoutPicture, KeepsAMinimumSizeAndAlwaysReacts) {
    host_test::TestHost host;
    TPictBtn* b = nullptr;
    auto* f = ui::App().CreateForm<common_test::BuiltForm>([&](ui::Form& form) {
        b = form.Make<TPictBtn>();
        b->SetBounds(5, 5, 8, 4);
    });
    f->Show();
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 10);
    int clicks = 0;
    b->OnClick = [&] { ++clicks; };
    // Pixel (10, 10) is outside the requested 8x4 area and inside the enforced 20x10 one, so the
    // click also proves that the larger area reacts.
    host.Click(*f, 10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(host.Render(*f).Pixel(10, 10), Color::White());
}

} // namespace
