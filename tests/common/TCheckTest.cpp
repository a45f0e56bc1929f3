/*
 * Drives a check box with simulated mouse input and direct setters, then checks its state, the
 * order of its events and the pixels of its images. A free box is checked on the press but
 * unchecked on the release, while boxes with the same group number release each other and cannot
 * be unchecked directly. Handlers write short words into one log, so the order of the words is the
 * order of the calls. The last test sets values in a form's constructor, without the fixture.
 */
#include "common/TCheck.h"

#include "FormFixture.h"

namespace {

using common::TCheck;
using common_test::Events;
using common_test::FormTest;
using gfx::Color;

// Only box reports to the log from the start; first and second stay silent until a test gives them
// handlers.
class TCheckTest : public FormTest {
  protected:
    // One free box at (10, 10) in style 3 and a group pair at (40, 10), (60, 10).
    void SetUp() override {
        MakeForm([this](ui::Form& f) {
            box = f.Make<TCheck>();
            box->SetBounds(10, 10, 12, 12);
            box->SetArt(3);
            first = f.Make<TCheck>();
            first->SetBounds(40, 10, 12, 12);
            first->SetArt(3);
            second = f.Make<TCheck>();
            second->SetBounds(60, 10, 12, 12);
            second->SetArt(3);
        });
        // Handlers are attached after the form is built, so nothing fired by the setters above can
        // reach the log.
        box->OnChange = Logger("change");
        box->OnMouseDown = MouseLogger("down");
        box->OnMouseUp = MouseLogger("up");
    }

    TCheck* box = nullptr;
    TCheck* first = nullptr;
    TCheck* second = nullptr;
};

TEST_F(TCheckTest, PressChecksAtOnceBeforeMouseDownAndReleaseAddsNothing) {
    host_.MouseMove(form(), 15, 15);
    host_.MouseDown(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    // The state changes before OnMouseDown runs, so a mouse-down handler already sees the new
    // value.
    EXPECT_EQ(log_, (Events{"change", "down"}));
    // The release has to know that this same press did the checking; otherwise one click would
    // check the box and uncheck it again.
    host_.MouseUp(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(log_, (Events{"change", "down", "up"}));
}

TEST_F(TCheckTest, PressOnCheckedBoxWaitsForTheReleaseWhereverItIs) {
    host_.Click(form(), 15, 15);
    log_.clear();
    host_.MouseDown(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(log_, (Events{"down"}));
    // The point (200, 100) is far outside the 12x12 box, yet the release still reaches it and
    // unchecks it. Where the pointer ends up plays no part.
    host_.MouseMove(form(), 200, 100);
    host_.MouseUp(form(), 200, 100);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(log_, (Events{"down", "change", "up"}));
}

TEST_F(TCheckTest, RightButtonChangesNothing) {
    host_.Click(form(), 15, 15, ui::MouseButton::Right);
    EXPECT_FALSE(box->Checked());
    // Mouse events are passed on for the right button too; only the state change is tied to the
    // left one.
    EXPECT_EQ(log_, (Events{"down", "up"}));
}

TEST_F(TCheckTest, SettingTheCurrentStateFiresNothing) {
    box->SetChecked(false);
    EXPECT_TRUE(log_.empty());
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(log_, (Events{"change"}));
}

TEST_F(TCheckTest, AfterCheckingFromCodeTheNextClickUnchecksOnRelease) {
    // Checking from code must leave the box as a finished click would, so that the next press
    // waits for its release.
    box->SetChecked(true);
    host_.MouseMove(form(), 15, 15);
    host_.MouseDown(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    host_.MouseUp(form(), 15, 15);
    EXPECT_FALSE(box->Checked());
    // And the box goes on toggling click by click.
    host_.Click(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    host_.Click(form(), 15, 15);
    EXPECT_FALSE(box->Checked());
}

TEST_F(TCheckTest, ProgrammaticUncheckThenClickChecksOnPress) {
    host_.Click(form(), 15, 15);
    // The reverse case: after an uncheck from code, the box must again react on the press and
    // ignore the release that follows.
    box->SetChecked(false);
    host_.MouseDown(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
    host_.MouseUp(form(), 15, 15);
    EXPECT_TRUE(box->Checked());
}

TEST_F(TCheckTest, GroupMemberReleasesTheOtherFirstAndCannotBeUncheckedDirectly) {
    first->SetGruppe(5);
    second->SetGruppe(5);
    first->SetChecked(true);
    // Attached only after first is checked, so that this earlier change does not show up in the
    // log.
    first->OnChange = Logger("first");
    second->OnChange = Logger("second");
    host_.MouseMove(form(), 65, 15);
    host_.MouseDown(form(), 65, 15);
    // The old member is released before the new one is checked, so a handler never finds two
    // members checked during the switch.
    EXPECT_EQ(log_, (Events{"first", "second"}));
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
    host_.MouseUp(form(), 65, 15);
    // Refused without an event: the log compared at the end of the test still holds just the two
    // entries.
    second->SetChecked(false);
    EXPECT_TRUE(second->Checked());
    // A press on the checked member and releases never act on group members.
    host_.Click(form(), 65, 15);
    EXPECT_TRUE(second->Checked());
    EXPECT_EQ(log_, (Events{"first", "second"}));
}

TEST_F(TCheckTest, JoiningAGroupWhileCheckedReleasesTheOthers) {
    first->SetGruppe(2);
    first->SetChecked(true);
    // Two checked boxes are allowed here because second has no group yet. The conflict arises on
    // joining, and the newcomer wins.
    second->SetChecked(true);
    second->SetGruppe(2);
    EXPECT_FALSE(first->Checked());
    EXPECT_TRUE(second->Checked());
}

TEST_F(TCheckTest, SchaltenTogglesFreeBoxesChecksGroupMembersAndSkipsDisabledOnes) {
    box->schalten();
    EXPECT_TRUE(box->Checked());
    box->schalten();
    EXPECT_FALSE(box->Checked());
    second->SetGruppe(1);
    second->schalten();
    // Called twice on purpose: a plain toggle would end unchecked, whereas a group member stays
    // checked.
    second->schalten();
    EXPECT_TRUE(second->Checked());
    box->SetEnabled(false);
    box->schalten();
    EXPECT_FALSE(box->Checked());
    // Being disabled blocks schalten and not SetChecked, and the picture changes at once to the
    // greyed checked one.
    box->SetChecked(true);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(box->Image().Pixel(5, 5), Color(140, 140, 140));
}

TEST_F(TCheckTest, StyleThreeImagesAndTheirGreyedLook) {
    // A reference that follows the box through the state changes below, so the same bm is read
    // again after each setter.
    const gfx::Bitmap& bm = box->Image();
    EXPECT_EQ(bm.Pixel(0, 0), Color::White());
    EXPECT_EQ(bm.Pixel(1, 0), Color::FromRgb(0x7F9DB9));
    EXPECT_EQ(bm.Pixel(5, 1), Color::FromRgb(0xFCFCFC));
    EXPECT_EQ(bm.Pixel(5, 10), Color::FromRgb(0xCECECE));
    EXPECT_EQ(bm.Pixel(4, 4), Color::FromRgb(0xEDEDED));
    box->SetChecked(true);
    // A real copy, kept to prove that disabling and enabling again restores the picture exactly.
    const gfx::Bitmap enabled = bm;
    EXPECT_EQ(bm.Pixel(3, 3), Color::Black());
    EXPECT_EQ(bm.Pixel(5, 3), Color::FromRgb(0xF2F2F2));
    EXPECT_EQ(bm.Pixel(5, 4), Color::FromRgb(0x7F7F7F));
    EXPECT_EQ(bm.Pixel(5, 5), Color::Black());
    EXPECT_EQ(bm.Pixel(4, 5), Color::FromRgb(0x7F7F7F));

    box->SetEnabled(false);
    // Inside the patch, pixels that were black turn to 140 and others to 200, whatever their
    // shade: 0xF2F2F2 at (5, 3) and 0x7F7F7F at (5, 4) end up the same.
    EXPECT_EQ(bm.Pixel(5, 5), Color(140, 140, 140)); // the cross
    EXPECT_EQ(bm.Pixel(4, 3), Color(140, 140, 140));
    EXPECT_EQ(bm.Pixel(5, 3), Color(200, 200, 200)); // the patch
    EXPECT_EQ(bm.Pixel(5, 4), Color(200, 200, 200));
    // The four corner pixels of the patch are skipped, so the tips of the cross keep their black.
    for (gfx::Point p : {gfx::Point{3, 3}, gfx::Point{8, 3}, gfx::Point{3, 8}, gfx::Point{8, 8}})
        EXPECT_EQ(bm.Pixel(p.x, p.y), Color::Black()) << p.x << "," << p.y;
    EXPECT_EQ(bm.Pixel(2, 2), Color::FromRgb(0xF7F7F7)); // outside the patch

    box->SetEnabled(true);
    EXPECT_EQ(bm, enabled);
}

TEST_F(TCheckTest, StyleOneImagesAndGreyingWithoutSkippedCorners) {
    box->SetArt(1);
    const gfx::Bitmap& bm = box->Image();
    EXPECT_EQ(bm.Pixel(11, 0), Color::FromRgb(0x7F7F7F));
    EXPECT_EQ(bm.Pixel(1, 1), Color::FromRgb(0x999999));
    EXPECT_EQ(bm.Pixel(10, 2), Color::FromRgb(0xCCCCCC));
    EXPECT_EQ(bm.Pixel(11, 5), Color::FromRgb(0xE5E5E5));
    EXPECT_EQ(bm.Pixel(1, 10), Color::FromRgb(0x7F7F7F));
    EXPECT_EQ(bm.Pixel(0, 11), Color::FromRgb(0x7F7F7F));
    box->SetChecked(true);
    EXPECT_EQ(bm.Pixel(3, 3), Color::Black());
    EXPECT_EQ(bm.Pixel(5, 4), Color::FromRgb(0x666666));
    EXPECT_EQ(bm.Pixel(4, 5), Color::FromRgb(0x666666));
    EXPECT_EQ(bm.Pixel(3, 5), Color::White());
    box->SetEnabled(false);
    // In style 1 the corner pixel (3, 3) is greyed as well, while style 3 leaves it black.
    EXPECT_EQ(bm.Pixel(3, 3), Color(140, 140, 140));
    EXPECT_EQ(bm.Pixel(3, 5), Color(200, 200, 200));
}

TEST_F(TCheckTest, StyleThreeLetsTheParentShowThroughItsCornersOnly) {
    const gfx::Bitmap shot = host_.Render(form());
    // The box starts at (10, 10), so this is image pixel (0, 0): white in the bitmap, but left out
    // when drawn. Form pixel (11, 10) is image pixel (1, 0) and is drawn.
    EXPECT_EQ(shot.Pixel(10, 10), form().Color());
    EXPECT_EQ(shot.Pixel(21, 21), form().Color());
    EXPECT_EQ(shot.Pixel(11, 10), Color::FromRgb(0x7F9DB9));
    EXPECT_EQ(shot.Pixel(15, 15), Color::FromRgb(0xE7E7E7));
    box->SetArt(1);
    EXPECT_EQ(host_.Render(form()).Pixel(10, 10), Color::Black());
}

TEST_F(TCheckTest, StaysTwelveByTwelveAndRefusesUnknownStyles) {
    box->SetWidth(40);
    // Rendering comes before the check, so the test only demands that the size is right again by
    // the time the box is painted.
    host_.Render(form());
    EXPECT_EQ(box->Width(), 12);
    // An unknown style is ignored and the current one stays.
    box->SetArt(4);
    EXPECT_EQ(box->Art(), 3);
}

// A stored Checked applies during loading and Loaded() shows the right image.
class LoadedForm : public ui::Form {
  public:
    LoadedForm() {
        SetBounds(0, 0, 50, 50);
        box = Make<TCheck>();
        box->SetArt(3);
        box->SetChecked(true);
        box->SetEnabled(false);
    }
    TCheck* box;
};

TEST(TCheckLoading, StoredValuesShowTheCheckedGreyedImage) {
    host_test::TestHost host;
    auto* f = ui::App().CreateForm<LoadedForm>();
    EXPECT_TRUE(f->box->Checked());
    // The grey centre shows checked and disabled together, and the black pixel at (3, 3) is the
    // corner that style 3 skips, so the two checks pin down all three stored values.
    EXPECT_EQ(f->box->Image().Pixel(5, 5), Color(140, 140, 140));
    EXPECT_EQ(f->box->Image().Pixel(3, 3), Color::Black());
}

} // namespace
