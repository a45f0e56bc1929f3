/*
 * Puts timers, the message pump and simulated time through their paces together. Tests create
 * timers on a form, move the host's clock and check which handlers ran and at what simulated
 * millisecond. Time passes through Advance, Sleep and pumping, which is what allows exact expected
 * times. Handlers from MakeTimer append name@time to a shared log, so one list shows both order
 * and timing.
 */
#include "Probes.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class Timers : public ::testing::Test {
  protected:
    Timers() {
        form.CompleteCreation();
        form.Show();
    }
    // The handler copies the name, because the argument may be gone when the timer fires. It reads
    // the clock at firing time, so the log shows when the tick was really handled.
    ui::Timer* MakeTimer(const std::string& name, int interval) {
        ui::Timer* t = form.Make<ui::Timer>();
        t->SetInterval(interval);
        t->OnTimer = [this, name] { log.push_back(name + "@" + std::to_string(host.Now())); };
        return t;
    }
    // Members are destroyed in reverse order, so the host exists before the form is built and is
    // still there while the form is torn down.
    host_test::TestHost host;
    ui_test::PlainForm form;
    std::vector<std::string> log;
};

TEST_F(Timers, FireInTimeOrderTiesInArmingOrder) {
    MakeTimer("slow", 300);
    MakeTimer("fast", 100);
    // At 300 and 600 both timers are due, and slow, armed first, must be logged first. The run
    // ends at 650, before fast is due again at 700.
    host.Advance(650);
    EXPECT_THAT(log, ElementsAre("fast@100", "fast@200", "slow@300", "fast@300", "fast@400",
                                 "fast@500", "slow@600", "fast@600"));
}

TEST_F(Timers, IntervalZeroOrDisabledStopsAndSettingRestartsTheCount) {
    ui::Timer* t = MakeTimer("t", 100);
    host.Advance(150);
    // At 150 the next tick is 50 ms away; interval 0 has to cancel it.
    t->SetInterval(0);
    host.Advance(500);
    EXPECT_THAT(log, ElementsAre("t@100"));
    t->SetInterval(220); // armed at 650
    host.Advance(300);
    EXPECT_THAT(log, ElementsAre("t@100", "t@870"));
    t->SetEnabled(false);
    host.Advance(1000);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Timers, HandlerCanReplaceItsOwnHandlerAndStopItself) {
    ui::Timer* t = form.Make<ui::Timer>();
    t->SetInterval(50);
    int blinks = 0;
    // Assigns to OnTimer while that same handler is running. The tick at 50 just installs the
    // inner handler; the ticks at 100, 150 and 200 count to three, and the last one stops the
    // timer.
    t->OnTimer = [&] {
        t->OnTimer = [&] {
            if (++blinks == 3) t->SetInterval(0);
        };
    };
    host.Advance(1000);
    EXPECT_EQ(blinks, 3);
}

TEST_F(Timers, LoopWithProcessMessagesLetsOthersRunWithoutReenteringItself) {
    ui::Timer* blink = form.Make<ui::Timer>();
    blink->SetInterval(0);
    int blinkTicks = 0;
    blink->OnTimer = [&] {
        if (++blinkTicks == 11) blink->SetInterval(0);
    };
    ui::Timer* outer = form.Make<ui::Timer>();
    outer->SetInterval(10);
    int entered = 0;
    int depth = 0;
    int maxDepth = 0;
    outer->OnTimer = [&] {
        ++entered;
        maxDepth = std::max(maxDepth, ++depth);
        outer->SetInterval(0);
        blink->SetInterval(110);
        while (blink->Interval() != 0)
            ui::App().ProcessMessages();
        --depth;
    };
    // Outer fires at 10 and pumps until blink's eleventh tick, so the clock ends at 10 + 11 * 110
    // = 1220, far beyond the 20 asked for.
    host.Advance(20);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(blinkTicks, 11);
    EXPECT_EQ(host.Now(), 10 + 11 * 110);
}

TEST_F(Timers, BusyHandlerIsNotEnteredAgainByANestedPump) {
    ui::Timer* t = MakeTimer("t", 5);
    int runs = 0;
    int depth = 0;
    int maxDepth = 0;
    std::vector<int> runsAfterLoop;
    // Unlike the test above, the timer stays armed while its handler pumps, so many 5 ms periods
    // run out during the loop and none may enter it again.
    t->OnTimer = [&] {
        ++runs;
        maxDepth = std::max(maxDepth, ++depth);
        for (int i = 0; i < 100; ++i)
            ui::App().ProcessMessages(); // 100 ms pass
        runsAfterLoop.push_back(runs);
        --depth;
    };
    host.Advance(5);
    EXPECT_EQ(maxDepth, 1);
    ASSERT_FALSE(runsAfterLoop.empty());
    EXPECT_EQ(runsAfterLoop.front(), 1);
}

TEST_F(Timers, LoopThatRepaintsEveryRoundStillSeesTimePass) {
    ui::Timer* t = MakeTimer("t", 30);
    auto* label = form.Make<ui_test::LoggedGraphic>("g", log);
    label->SetBounds(0, 0, 10, 10);
    t->OnTimer = [&] { t->SetInterval(0); };
    while (t->Interval() != 0) {
        // A repaint is pending in each round. If painting kept the pump from letting time pass,
        // the clock would stand still and this loop would not end.
        label->Invalidate();
        ui::App().ProcessMessages();
    }
    EXPECT_EQ(host.Now(), 30);
}

TEST_F(Timers, InputArrivesWhileAPressHandlerWaitsInALoop) {
    auto* a = form.Make<ui_test::LoggedGraphic>("a", log);
    a->SetBounds(0, 0, 50, 50);
    bool released = false;
    int presses = 0;
    a->OnMouseUp = [&](ui::MouseButton, ui::ShiftState, int, int) { released = true; };
    a->OnMouseDown = [&](ui::MouseButton, ui::ShiftState, int, int) {
        ++presses;
        // Scheduled before the loop starts, since the loop can end only through this release.
        host.At(host.Now() + 25, [&] { host.MouseUp(form, 70, 70); }); // outside: captured
        while (!released) ui::App().ProcessMessages();
    };
    host.MouseDown(form, 10, 10);
    EXPECT_TRUE(released);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(host.Now(), 25);
    EXPECT_EQ(ui::App().CaptureControl(), nullptr);
}

TEST_F(Timers, ClosingTheFormEndsAWaitingLoop) {
    auto* main = ui::App().CreateForm<ui_test::PlainForm>();
    main->Show();
    host.At(host.Now() + 40, [&] { host.CloseWindow(*main); });
    int spins = 0;
    // The spin limit turns a close that is not delivered into a failed test instead of a hang.
    while (!main->IsClosing() && spins < 100000) {
        ui::App().ProcessMessages();
        ++spins;
    }
    EXPECT_TRUE(main->IsClosing());
    EXPECT_TRUE(ui::App().Terminated());
    EXPECT_EQ(host.Now(), 40);
}

TEST_F(Timers, SleepPassesTimeButHandlesNothing) {
    MakeTimer("t", 100);
    ui::App().Sleep(350);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.Now(), 350);
    ui::App().ProcessMessages(); // overdue: fires once, not three times
    EXPECT_THAT(log, ElementsAre("t@350"));
    EXPECT_THAT(host.Sleeps(), ElementsAre(350));
}

TEST(TimersAlone, SameScriptGivesSameOrderEveryTime) {
    auto run = [] {
        host_test::TestHost h;
        ui_test::PlainForm f;
        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i) {
            ui::Timer* t = f.Make<ui::Timer>();
            // Gives the intervals 10, 4, 11, 5 and 12, so creation order differs from firing order
            // and several ticks coincide, for example at 20.
            t->SetInterval(7 * (i + 1) % 13 + 3);
            t->OnTimer = [&order, &h, i] {
                order.push_back(std::to_string(i) + "@" + std::to_string(h.Now()));
            };
        }
        h.Advance(200);
        return order;
    };
    EXPECT_EQ(run(), run());
}

} // namespace
