/*
 * Checks how mouse, keyboard, hint, cursor and activation events find their way from the host to
 * controls. Most tests send host events in form coordinates and compare the log, in which the
 * controls note each event with their own coordinates. The fixture's form holds two windowless
 * controls side by side, a on the left and b on the right, with bare form around them. A pressed
 * control keeps the mouse until the left button is released, and much of what is expected here
 * follows from that.
 */
#include "Probes.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui::MouseButton;
using ui_test::LoggedGraphic;
using ui_test::LoggedWindowed;

namespace {

class Dispatch : public ::testing::Test {
  protected:
    Dispatch() {
        a = form.Make<LoggedGraphic>("a", log);
        a->SetBounds(10, 10, 50, 40); // 10..59 x 10..49
        b = form.Make<LoggedGraphic>("b", log);
        b->SetBounds(100, 10, 50, 40); // 100..149
        form.CompleteCreation();
        form.Show();
        // Drops whatever creation and showing logged, so each test starts from an empty log.
        log.clear();
    }

    host_test::TestHost host;
    // Declared before the form because the controls write to it, so it has to outlive them.
    std::vector<std::string> log;
    ui_test::PlainForm form;
    LoggedGraphic* a = nullptr;
    LoggedGraphic* b = nullptr;
};

// Coordinates stay relative to a and may lie outside it: (120, 30) minus a's corner (10, 10) gives
// 110,20. The right button's press and release in between do not end the capture. After the left
// release b is entered only at the next move, which is why that move is sent.
TEST_F(Dispatch, PressCapturesUntilLeftReleaseEvenOutside) {
    host.MouseDown(form, 20, 20);
    host.MouseMove(form, 120, 30); // over b, but a holds the capture
    host.MouseDown(form, 120, 30, MouseButton::Right);
    host.MouseUp(form, 120, 30, MouseButton::Right);
    host.MouseUp(form, 190, 140); // far outside a: no click
    host.MouseMove(form, 120, 31);
    EXPECT_THAT(log, ElementsAre("a:enter", "a:downL 10,10", "a:leave", "a:move 110,20",
                                 "a:downR 110,20", "a:upR 110,20", "a:upL 180,130", "b:enter",
                                 "b:move 20,21"));
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
}

TEST_F(Dispatch, ClickOnlyForLeftReleaseInsideThePressedControlAndBeforeMouseUp) {
    struct Case {
        MouseButton button;
        int upX;
        bool clicks;
    } cases[] = {
        {MouseButton::Left, 59, true},   // last pixel inside
        {MouseButton::Left, 60, false},  // first pixel outside
        {MouseButton::Left, 120, false}, // released over another control
        {MouseButton::Right, 30, false},
    };
    for (const Case& c : cases) {
        log.clear();
        int clicks = 0;
        a->OnClick = [&] { ++clicks; };
        host.MouseDown(form, 20, 20, c.button);
        host.MouseUp(form, c.upX, 20, c.button);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.upX;
        if (c.clicks) {
            auto click = std::find(log.begin(), log.end(), "a:click");
            // The text fits the one case that clicks: 59 - 10 = 49. A further clicking case with
            // another upX needs its own text.
            auto up = std::find(log.begin(), log.end(), "a:upL 49,10");
            EXPECT_LT(click, up);
        }
        // Brings the pointer back over a, so that the next case starts from the same place.
        host.MouseMove(form, 20, 20);
    }
    // A release on b after a press on b's neighbour never clicks b.
    int bClicks = 0;
    b->OnClick = [&] { ++bClicks; };
    host.MouseDown(form, 5, 5); // on the form
    host.MouseUp(form, 120, 20);
    EXPECT_EQ(bClicks, 0);
}

TEST_F(Dispatch, EnterAndLeaveFollowTheTopmostControl) {
    auto* top = form.Make<LoggedGraphic>("top", log);
    top->SetBounds(30, 10, 50, 40); // overlaps a at 30..59, made later: above it
    log.clear();
    host.MouseMove(form, 20, 20);
    host.MouseMove(form, 40, 20);
    host.MouseMove(form, 70, 20);
    host.MouseMove(form, 90, 20);
    // x = 40 lies in both controls and goes to top as 40 - 30 = 10; x = 70 lies in top alone; x =
    // 90 is past its last pixel, 79.
    EXPECT_THAT(log, ElementsAre("a:enter", "a:move 10,10", "a:leave", "top:enter",
                                 "top:move 10,10", "top:move 40,10", "top:leave"));
}

TEST_F(Dispatch, HiddenControlOnTopIsLookedThrough) {
    auto* top = form.Make<LoggedGraphic>("top", log);
    top->SetBounds(0, 0, 200, 100);
    // Hidden, it covers both a and b and must still take nothing from them.
    top->SetVisible(false);
    log.clear();
    host.MouseMove(form, 20, 20);
    host.MouseMove(form, 120, 20);
    EXPECT_THAT(log, ElementsAre("a:enter", "a:move 10,10", "a:leave", "b:enter", "b:move 20,10"));
}

TEST_F(Dispatch, ControlMovedUnderStillPointerIsEnteredAtTheNextMove) {
    host.MouseMove(form, 80, 20); // on the form only
    log.clear();
    // Moving a control sends no mouse events by itself. The next move, even to the same point,
    // finds b there at 80 - 70 = 10.
    b->SetLeft(70);
    EXPECT_THAT(log, IsEmpty());
    host.MouseMove(form, 80, 20);
    EXPECT_THAT(log, ElementsAre("b:enter", "b:move 10,10"));
}

TEST_F(Dispatch, WhileCapturedOnlyTheCapturedControlHearsEnterAndLeave) {
    host.MouseMove(form, 20, 20);
    host.MouseDown(form, 20, 20);
    // Cleared after the press, so a's enter and down are not in the expected list. b hears nothing
    // while the pointer is over it, and since the pointer is back on a at the release, the click
    // still counts.
    log.clear();
    host.MouseMove(form, 120, 20); // onto b
    host.MouseMove(form, 20, 20);  // back onto a
    host.MouseUp(form, 20, 20);
    EXPECT_THAT(log, ElementsAre("a:leave", "a:move 110,10", "a:enter", "a:move 10,10", "a:click",
                                 "a:upL 10,10"));
}

TEST_F(Dispatch, DisabledWindowlessControlIsLookedThroughDisabledWindowedSwallows) {
    std::vector<std::string> formLog;
    form.OnMouseDown = [&](MouseButton, ui::ShiftState, int x, int y) {
        formLog.push_back(std::to_string(x) + "," + std::to_string(y));
    };
    // A disabled windowless control lets the press through to the form, in the form's coordinates.
    // The disabled windowed one below keeps it from the form and does not handle it either.
    a->SetEnabled(false);
    host.MouseDown(form, 20, 20);
    host.MouseUp(form, 20, 20);
    EXPECT_THAT(formLog, ElementsAre("20,20"));

    auto* w = form.Make<LoggedWindowed>("w", log);
    w->SetBounds(10, 80, 40, 40);
    w->SetEnabled(false);
    log.clear();
    formLog.clear();
    host.MouseDown(form, 20, 90);
    host.MouseUp(form, 20, 90);
    EXPECT_THAT(formLog, IsEmpty());
    // The "a:leave" shows that a, though disabled, had been entered as well.
    EXPECT_THAT(log, ElementsAre("a:leave", "w:enter")); // entered all the same
}

TEST_F(Dispatch, ChildOfPanelGetsItsOwnCoordinates) {
    auto* panel = form.Make<LoggedWindowed>("p", log);
    panel->SetBounds(20, 60, 100, 60);
    auto* inner = form.Make<LoggedGraphic>("in", log);
    inner->SetParent(panel);
    inner->SetBounds(5, 5, 20, 20);
    log.clear();
    host.MouseDown(form, 30, 70);
    host.MouseUp(form, 30, 70);
    // The inner control starts at (20 + 5, 60 + 5) = (25, 65) in the form, so the press at (30,
    // 70) arrives as 5,5.
    EXPECT_THAT(log, ElementsAre("in:enter", "in:downL 5,5", "in:click", "in:upL 5,5"));
    // The form's corner is at (50, 40) on the screen.
    EXPECT_EQ(inner->ClientToScreen({0, 0}), (gfx::Point{50 + 25, 40 + 65}));
}

TEST_F(Dispatch, HandlerThatDestroysThePressedControlIsSafe) {
    std::unique_ptr<LoggedGraphic> doomed = std::make_unique<LoggedGraphic>(&form, "d", log);
    doomed->SetBounds(10, 80, 30, 30);
    // The click comes before the mouse-up event, so the control dies with its release only half
    // delivered; the dispatcher must notice and not touch it again.
    doomed->OnClick = [&] { doomed.reset(); };
    host.MouseDown(form, 15, 85);
    host.MouseUp(form, 15, 85);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
    // A later move would reach the dead control if it were still remembered as the one under the
    // pointer.
    host.MouseMove(form, 16, 86);
}

TEST_F(Dispatch, ConfinementClampsPositionsAndMovesThePointerBack) {
    // Screen rectangle of a's area: form at (50, 40).
    ui::App().SetConfinement(gfx::Rect{60, 50, 110, 90});
    host.MouseDown(form, 20, 20);
    // Right and bottom are exclusive, so 110 and 90 clamp to 109 and 89. In a's coordinates that
    // is 109 - 50 - 10 = 49 and 89 - 40 - 10 = 39. The button stays down throughout, so a hears
    // every move.
    host.MouseMove(form, 150, 140); // screen 200,180 -> clamped to 109,89
    EXPECT_EQ(log.back(), "a:move 49,39");
    EXPECT_EQ(host.Pointer(), (gfx::Point{109, 89}));
    host.MouseMove(form, 0, 0);
    EXPECT_EQ(log.back(), "a:move 0,0");
    ui::App().SetConfinement(std::nullopt);
    host.MouseMove(form, 150, 140);
    EXPECT_EQ(log.back(), "a:move 140,130");
}

// The hidden pointer wins over the screen cursor, which wins over the control's own. Setting the
// screen cursor to Default lifts the override, and a's hand returns because the pointer is still
// over a.
TEST_F(Dispatch, CursorOfControlParentAndScreenOverride) {
    a->SetCursor(ui::Cursor::HandPoint);
    host.MouseMove(form, 20, 20);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::HandPoint);
    host.MouseMove(form, 120, 20);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::Arrow);
    ui::App().SetScreenCursor(ui::Cursor::HourGlass);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::HourGlass);
    host.MouseMove(form, 20, 20);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::HourGlass);
    ui::App().SetPointerVisible(false);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::None);
    ui::App().SetPointerVisible(true);
    ui::App().SetScreenCursor(ui::Cursor::Default);
    EXPECT_EQ(host.CursorOf(form), ui::Cursor::HandPoint);
}

TEST_F(Dispatch, HintShowsAfterHoverDelayOnlyWhenSwitchedOn) {
    a->SetHint("Info");
    b->SetHint("Beenden");
    b->SetShowHint(true);
    host.MouseMove(form, 20, 20);
    host.Advance(1000);
    EXPECT_EQ(host.ToolTip(), ""); // a's hint is off
    host.MouseMove(form, 120, 20);
    // The hover delay is 500: nothing at 499, the hint one millisecond later.
    host.Advance(499);
    EXPECT_EQ(host.ToolTip(), "");
    host.Advance(1);
    EXPECT_EQ(host.ToolTip(), "Beenden");
    host.MouseDown(form, 120, 20);
    EXPECT_EQ(host.ToolTip(), "");
    host.MouseUp(form, 120, 20);
    // After a press the hint returns only once the pointer has left b and entered it again.
    host.MouseMove(form, 20, 20);
    host.MouseMove(form, 120, 20);
    host.Advance(600);
    EXPECT_EQ(host.ToolTip(), "Beenden");
    host.MouseMove(form, 180, 100);
    EXPECT_EQ(host.ToolTip(), "");
}

// A hint is checked again when it is due: its press handler may have switched
// it off (a dragged piece), or the control may be gone from view.
TEST_F(Dispatch, HintSwitchedOffOrHiddenBeforeItIsDueNeverShows) {
    b->SetHint("Mit der linken Maustaste schieben");
    b->SetShowHint(true);
    b->OnMouseDown = [this](MouseButton, ui::ShiftState, int, int) { b->SetShowHint(false); };
    host.MouseMove(form, 120, 20);
    host.MouseDown(form, 120, 20);
    // Nineteen moves inside b, 100 ms apart, last well beyond the hover delay with the button
    // held.
    for (int x = 121; x < 140; ++x) {
        host.MouseMove(form, x, 20, ui::ShiftState::kLeft);
        host.Advance(100);
    }
    host.MouseUp(form, 140, 20);
    host.Advance(1000);
    EXPECT_THAT(host.ToolTipsShown(), IsEmpty());

    b->SetShowHint(true);
    host.MouseMove(form, 20, 20);
    host.MouseMove(form, 120, 20);
    host.Advance(200);
    // Hidden 200 ms into the wait, before the hint is due.
    b->Hide();
    host.Advance(1000);
    EXPECT_THAT(host.ToolTipsShown(), IsEmpty());
}

// The window system takes the pointer from our windows while a modal dialog
// is open; when it closes over the still pointer, the controls under it are
// told at once, so the next click counts without a move.
TEST_F(Dispatch, AfterAModalDialogTheControlUnderTheStillPointerIsEnteredAgain) {
    struct Case {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"message box", [] { ui::App().MessageBox("Fehler", "FEHLER", ui::MessageIcon::Error); }},
        {"file dialog", [] { ui::App().ExecuteFileDialog({}); }},
        {"colour dialog", [] { ui::App().ExecuteColorDialog({}); }},
    };
    for (const Case& c : cases) {
        host.MouseMove(form, 20, 20);
        // Clears the enter that only the first case causes; in the later ones the pointer is
        // already over a.
        log.clear();
        c.open();
        EXPECT_THAT(log, ElementsAre("a:leave", "a:enter", "a:move 10,10")) << c.name;
    }
}

TEST_F(Dispatch, KeysDialogCharsAndDroppedFiles) {
    std::vector<std::string> seen;
    form.OnKeyUp = [&](ui::Key& key, ui::ShiftState) {
        seen.push_back("up " + std::to_string(key));
    };
    host.PressKey(form, ui::kKeyEscape);
    EXPECT_THAT(seen, ElementsAre("up 27"));

    form.OnDropFiles = [&](const std::vector<std::string>& files) {
        seen.push_back("drop " + files.front());
    };
    host.DropFiles(form, {"/x/a.pux"});
    // The one entry is the key release from above; the drop is ignored until SetAcceptFiles.
    EXPECT_EQ(seen.size(), 1u); // not accepted yet
    form.SetAcceptFiles(true);
    host.DropFiles(form, {"/x/a.pux", "/x/b.pux"});
    EXPECT_EQ(seen.back(), "drop /x/a.pux");
}

TEST_F(Dispatch, FocusMovingBetweenOwnWindowsDoesNotDeactivateTheProgram) {
    ui_test::PlainForm about;
    about.CompleteCreation();
    std::vector<std::string> seen;
    ui::App().OnDeactivate = [&] { seen.push_back("app off"); };
    ui::App().OnActivate = [&] { seen.push_back("app on"); };
    form.OnDeactivate = [&] { seen.push_back("form off"); };
    about.OnActivate = [&] { seen.push_back("about on"); };
    host.SetApplicationActive(false);
    host.Activate(form, true);
    // Focus passes straight from form to about, so "form off" and "about on" follow each other
    // with no "app off" between them. Only SetApplicationActive(false) produces that entry.
    about.Show(); // shown and activated
    EXPECT_TRUE(about.Active());
    EXPECT_FALSE(form.Active());
    host.SetApplicationActive(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"form off", "app off", "app on", "form off",
                                              "about on", "app off"}));
    EXPECT_FALSE(about.Active());
}

TEST_F(Dispatch, TitleDragReleasesCaptureAndHandsOverTheWindow) {
    a->OnMouseDown = [&](MouseButton button, ui::ShiftState, int, int) {
        // Once the window system moves the window, the release may never reach the control, so the
        // capture has to be given up within the press itself.
        if (button == MouseButton::Left) form.StartSystemMove();
    };
    host.MouseDown(form, 20, 20, MouseButton::Right);
    host.MouseUp(form, 20, 20, MouseButton::Right);
    EXPECT_EQ(host.SystemMoves(), 0);
    host.MouseDown(form, 20, 20);
    EXPECT_EQ(host.SystemMoves(), 1);
    EXPECT_EQ(host.LastSystemMove(), &form);
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
}

} // namespace
