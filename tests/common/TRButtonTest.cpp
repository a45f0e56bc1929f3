/*
 * Tests a framed button: the order of its events, its groups, and how its frame, edges, caption
 * and glyphs are drawn. Handlers on the first button log whether it was down when they ran, so one
 * log entry holds both the event and the state. Drawing tests render the form and read pixels,
 * adding the button's origin (10, 10) to local positions. The state image is 0 when up, 1 when
 * disabled, 2 while the mouse holds it and 3 when a group keeps it down.
 */
#include "common/TRButton.h"

#include "FormFixture.h"

namespace {

using common::TRButton;
using common_test::Events;
using common_test::FormTest;
using gfx::Color;

const Color kFace = Color::FromRgb(0x94C99A);
const Color kFrame = Color::FromRgb(0x30389C);

class TRButtonTest : public FormTest {
  protected:
    void SetUp() override {
        MakeForm([this](ui::Form& f) {
            for (int i = 0; i < 5; ++i) {
                TRButton* b = f.Make<TRButton>();
                // Buttons are 36x24 and start 40 apart, leaving gaps of 4. The middle of the first
                // is 10 + 18 = 28 across and 10 + 12 = 22 down.
                b->SetBounds(10 + 40 * i, 10, 36, 24);
                b->SetColor(kFace);
                b->SetRahmenFarbe(kFrame);
                buttons.push_back(b);
            }
        });
        b = buttons[0];
        b->OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int, int) {
            Log(b->Down() ? "down(pressed)" : "down(up)");
        };
        b->OnClick = [this] { Log(b->Down() ? "click(pressed)" : "click(up)"); };
        b->OnMouseUp = [this](ui::MouseButton, ui::ShiftState, int, int) {
            Log(b->Down() ? "up(pressed)" : "up(up)");
        };
    }

    // Press and release at the middle of button i.
    void ClickButton(int i) { host_.Click(form(), 28 + 40 * i, 22); }

    std::vector<TRButton*> buttons;
    TRButton* b = nullptr;
};

TEST_F(TRButtonTest, PressShowsThePressedLookBeforeMouseDownAndClickPrecedesTheRelease) {
    host_.MouseMove(form(), 28, 22);
    host_.MouseDown(form(), 28, 22);
    EXPECT_EQ(b->StateImage(), 2);
    host_.MouseUp(form(), 28, 22);
    // The click comes while the button is still down, and it goes up before OnMouseUp runs. A
    // click handler that reads Down() therefore gets true even for a plain button.
    EXPECT_EQ(log_, (Events{"down(pressed)", "click(pressed)", "up(up)"}));
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->StateImage(), 0);
}

TEST_F(TRButtonTest, ReleaseOutsideBringsItUpWithoutClick) {
    host_.MouseDown(form(), 28, 22);
    host_.MouseMove(form(), 200, 100);
    host_.MouseUp(form(), 200, 100);
    // The button is brought up before OnMouseUp here as well, so that handler sees the same state
    // with or without a click.
    EXPECT_EQ(log_, (Events{"down(pressed)", "up(up)"}));
    EXPECT_FALSE(b->Down());
}

TEST_F(TRButtonTest, RightButtonFiresMouseEventsOnly) {
    host_.Click(form(), 28, 22, ui::MouseButton::Right);
    EXPECT_EQ(log_, (Events{"down(up)", "up(up)"}));
    EXPECT_EQ(b->StateImage(), 0);
}

TEST_F(TRButtonTest, GroupKeepsOneButtonDown) {
    for (TRButton* x : buttons)
        x->SetGroupIndex(5);
    ClickButton(1);
    EXPECT_TRUE(buttons[1]->Down());
    // Held by its group the button shows image 3, not the image 2 of a press in progress.
    EXPECT_EQ(buttons[1]->StateImage(), 3);
    ClickButton(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buttons[i]->Down(), i == 2) << i;
    // AllowAllUp is off, so a second click on the held member must leave it down.
    ClickButton(2);
    EXPECT_TRUE(buttons[2]->Down());
    EXPECT_EQ(buttons[2]->StateImage(), 3);
}

TEST_F(TRButtonTest, AllowAllUpLetsTheSecondClickBringItUp) {
    b->SetGroupIndex(5);
    b->SetAllowAllUp(true);
    ClickButton(0);
    EXPECT_TRUE(b->Down());
    ClickButton(0);
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(b->StateImage(), 0);
}

TEST_F(TRButtonTest, LeavingTheGroupBringsAHeldButtonUp) {
    b->SetGroupIndex(5);
    b->SetDown(true);
    EXPECT_TRUE(b->Down());
    // Index 0 means no group, and the held state ends together with the membership, with no click
    // needed.
    b->SetGroupIndex(0);
    EXPECT_FALSE(b->Down());
}

TEST_F(TRButtonTest, UpAndPressedLooksPlaceTheCaptionAndTheInnerLine) {
    EXPECT_EQ(b->CaptionRect(), (gfx::Rect{4, 5, 31, 19}));
    gfx::Bitmap shot = host_.Render(form());
    EXPECT_EQ(shot.Pixel(10, 10), kFrame);
    EXPECT_EQ(shot.Pixel(45, 33), kFrame);
    EXPECT_EQ(shot.Pixel(11, 11), kFace);
    b->SetDown(true);
    // Not a plain shift: the first value grows by 2 and the others by 1.
    EXPECT_EQ(b->CaptionRect(), (gfx::Rect{6, 6, 32, 20}));
    shot = host_.Render(form());
    const Color dark = Color::DkShadow3D();
    // The pressed line is one pixel wide and runs inside the frame along the left and top only. It
    // reaches the last inner row at (11, 32), while (12, 32) beside it is face colour again.
    EXPECT_EQ(shot.Pixel(11, 11), dark);
    EXPECT_EQ(shot.Pixel(11, 10 + 24 - 2), dark);
    EXPECT_EQ(shot.Pixel(12, 10 + 24 - 2), kFace);
    EXPECT_EQ(shot.Pixel(10 + 36 - 1, 11), kFrame);
    EXPECT_EQ(shot.Pixel(10 + 36 - 2, 11), dark);
    EXPECT_EQ(shot.Pixel(12, 12), kFace);
}

TEST_F(TRButtonTest, NonFlatButtonsShowRaisedAndSunkenEdges) {
    b->SetFlat(false);
    // Each edge is two pixels deep, at 10 and 11 on the left and at 45 and 44 on the right. Going
    // down swaps the light and dark sides. Samples are taken away from the corners, where two
    // sides meet.
    struct Case {
        bool down;
        Color outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
    } cases[] = {
        {false, Color::Light3D(), Color::BtnHighlight(), Color::DkShadow3D(), Color::BtnShadow()},
        {true, Color::BtnShadow(), Color::DkShadow3D(), Color::BtnHighlight(), Color::Light3D()},
    };
    for (const Case& c : cases) {
        b->SetDown(c.down);
        const gfx::Bitmap shot = host_.Render(form());
        EXPECT_EQ(shot.Pixel(10, 20), c.outerTopLeft) << c.down;
        EXPECT_EQ(shot.Pixel(11, 20), c.innerTopLeft) << c.down;
        EXPECT_EQ(shot.Pixel(45, 20), c.outerBottomRight) << c.down;
        EXPECT_EQ(shot.Pixel(44, 20), c.innerBottomRight) << c.down;
        EXPECT_EQ(shot.Pixel(20, 33), c.outerBottomRight) << c.down;
    }
}

TEST_F(TRButtonTest, DisabledColoursAndBackToImageZeroWhenEnabled) {
    b->SetNotEnabledColor(Color::FromRgb(0xBCBFD8));
    b->SetNotEnabledBild(Color::FromRgb(0x808080));
    // Set before disabling, to show that the disabled look wins over the pressed one.
    b->SetDown(true);
    b->SetEnabled(false);
    EXPECT_EQ(b->StateImage(), 1);
    gfx::Bitmap shot = host_.Render(form());
    // NotEnabledBild colours the frame too, while NotEnabledColor fills the face.
    EXPECT_EQ(shot.Pixel(10, 10), Color::FromRgb(0x808080));
    EXPECT_EQ(shot.Pixel(12, 12), Color::FromRgb(0xBCBFD8));
    // No pressed line while disabled.
    EXPECT_EQ(shot.Pixel(11, 11), Color::FromRgb(0xBCBFD8));
    b->SetEnabled(true);
    // Enabling goes back to image 0 whatever Down() says, so the two differ until the state image
    // is next updated.
    EXPECT_EQ(b->StateImage(), 0);
    EXPECT_TRUE(b->Down());
}

TEST_F(TRButtonTest, TransparentDrawsOnlyTheFrame) {
    b->SetCaption("Xy");
    b->SetTransparent(true);
    const gfx::Bitmap shot = host_.Render(form());
    EXPECT_EQ(shot.Pixel(10, 10), kFrame);
    // The whole area inside the frame must match the form, so the caption "Xy" is left out as
    // well. ASSERT stops at the first mismatch instead of reporting up to 748 pixels.
    for (int y = 11; y < 33; ++y)
        for (int x = 11; x < 45; ++x)
            ASSERT_EQ(shot.Pixel(x, y), form().Color()) << x << "," << y;
}

TEST_F(TRButtonTest, AmpersandUnderlinesTheNextLetter) {
    b->SetFont(gfx::Font{"Arial", 13, true});
    // Both buttons need the same font and letter, so that the underline is the only thing left to
    // differ.
    buttons[1]->SetFont(gfx::Font{"Arial", 13, true});
    b->SetCaption("&L");
    buttons[1]->SetCaption("L");
    const gfx::Bitmap shot = host_.Render(form());
    int differing = 0;
    // The second button starts 40 further right, so the same local pixel is compared on both.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 36; ++x)
            if (shot.Pixel(10 + x, 10 + y) != shot.Pixel(50 + x, 10 + y)) ++differing;
    EXPECT_GT(differing, 0);
    // The letter itself is drawn, so the caption is more than the underline.
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 1; x < 35; ++x)
            if (shot.Pixel(50 + x, 10 + y) == Color::Black()) ++ink;
    EXPECT_GT(ink, differing);
}

TEST_F(TRButtonTest, HoverTracksThePointerWithoutChangingTheLook) {
    // Taken before the pointer arrives, as the picture to compare with.
    const gfx::Bitmap before = host_.Render(form());
    b->OnMouseEnter = Logger("enter");
    b->OnMouseLeave = Logger("leave");
    host_.MouseMove(form(), 20, 20);
    EXPECT_TRUE(b->MausIstDrauf());
    EXPECT_EQ(host_.Render(form()), before);
    host_.MouseMove(form(), 20, 100);
    EXPECT_FALSE(b->MausIstDrauf());
    EXPECT_EQ(log_, (Events{"enter", "leave"}));
}

TEST_F(TRButtonTest, GlyphStripsAreCutAndTheDisabledGlyphIsMadeFromTheFirst) {
    // Three 8x8 glyphs: white background, a coloured square each.
    gfx::Bitmap strip(24, 8, gfx::PixelFormat::Bgr24, Color::White());
    const Color ink[3] = {Color::FromRgb(0xFF0000), Color::FromRgb(0x00FF00),
                          Color::FromRgb(0x0000FF)};
    for (int g = 0; g < 3; ++g)
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x)
                strip.SetPixel(8 * g + x, y, ink[g]);
    b->SetNotEnabledBild(Color::FromRgb(0x123456));
    b->SetNotEnabledSelbst(true);
    b->SetGlyph(strip);
    EXPECT_EQ(b->NumGlyphs(), 3);
    gfx::Bitmap shot = host_.Render(form());
    // Glyph of width 8 left of the empty caption: x = (36 - 8) div 2.
    const int gx = 10 + 14, gy = 10 + (24 - 8) / 2 + 1;
    // The coloured square covers 2 to 5 in each glyph, so (3, 3) is ink and (0, 0) is background.
    EXPECT_EQ(shot.Pixel(gx + 3, gy + 3), ink[0]);
    EXPECT_EQ(shot.Pixel(gx, gy), kFace); // the white key is left out
    b->SetEnabled(false);
    shot = host_.Render(form());
    // The colour is none of the three in the strip: the shape comes from the first glyph and the
    // ink from NotEnabledBild.
    EXPECT_EQ(shot.Pixel(gx + 3, gy + 3), Color::FromRgb(0x123456));

    gfx::Bitmap wide(48, 8, gfx::PixelFormat::Bgr24, Color::White());
    // A width of 48 would give six glyphs, but the count is capped at 4 and the stored picture is
    // cut to 4 * 8 = 32.
    b->SetGlyph(wide);
    EXPECT_EQ(b->NumGlyphs(), 4);
    EXPECT_EQ(b->Glyph().Width(), 32);
    b->SetNumGlyphs(9);
    EXPECT_EQ(b->NumGlyphs(), 4);
}

TEST_F(TRButtonTest, MarginBelowMinusOneIsRaisedToMinusOne) {
    b->SetMargin(-7);
    EXPECT_EQ(b->Margin(), -1);
}

TEST(TRButtonDefaults, NewControlValues) {
    host_test::TestHost host;
    // No build step is passed, so the values read below are those a new button has by itself.
    auto* f = ui::App().CreateForm<common_test::BuiltForm>(nullptr);
    TRButton* b = f->Make<TRButton>();
    EXPECT_EQ(b->Width(), 25);
    EXPECT_EQ(b->Height(), 25);
    EXPECT_TRUE(b->Rahmen());
    EXPECT_TRUE(b->Flat());
    EXPECT_TRUE(b->ParentColorR());
    EXPECT_EQ(b->RahmenFarbe(), Color::DkShadow3D());
    EXPECT_EQ(b->NotEnabledColor(), Color::BtnFace());
    EXPECT_EQ(b->NotEnabledBild(), Color::BtnShadow());
    EXPECT_EQ(b->Margin(), -1);
    EXPECT_EQ(b->Spacing(), -1);
    // Choosing a frame colour switches ParentColorR off. Switching it on again discards kFrame and
    // brings back the default colour.
    b->SetRahmenFarbe(kFrame);
    EXPECT_FALSE(b->ParentColorR());
    b->SetParentColorR(true);
    EXPECT_EQ(b->RahmenFarbe(), Color::DkShadow3D());
}

} // namespace
