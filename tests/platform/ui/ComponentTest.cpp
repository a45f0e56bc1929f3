/*
 * Checks the life of components: the order of loading, which form becomes the main form, who
 * destroys what, and when a freed form really goes. Each Part appends to the vector behind gLog,
 * which the fixture points at its own log for the length of one test, so a Part can only work
 * inside that fixture. Forms made through CreateForm pass from loading through Loaded to OnCreate
 * by themselves, while a form on the stack calls CompleteCreation before it is shown.
 */
#include "Probes.h"

#include "platform/host_test/TestHost.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"
#include "platform/ui/Timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

std::vector<std::string>* gLog = nullptr;

// Writes what it sees of the loading order.
class Part : public ui::GraphicControl {
  public:
    Part(ui::Component* owner, std::string name) : GraphicControl(owner) { SetName(name); }
    // Tags the entry by the loading state of the moment: "loading" from the form's constructor,
    // "live" from OnCreate on.
    void SetValue(int v) {
        value = v;
        gLog->push_back(Name() + ".set " + (IsLoading() ? "loading" : "live"));
    }
    int value = 0;

  protected:
    void Loaded() override {
        GraphicControl::Loaded();
        gLog->push_back(Name() + ".loaded " + std::to_string(value));
    }
};

class TwoPartForm : public ui::Form {
  public:
    TwoPartForm() {
        first = Make<Part>("first");
        second = Make<Part>("second");
        first->SetValue(1);
        second->SetValue(2);
        // Runs after first and second have logged their Loaded, so a part made here starts live
        // and no "late.loaded" entry follows.
        OnCreate = [this] {
            gLog->push_back("create");
            late = Make<Part>("late");
            late->SetValue(3);
        };
    }
    Part* first;
    Part* second;
    Part* late = nullptr;
};

class Components : public ::testing::Test {
  protected:
    Components() { gLog = &log; }
    // gLog is null before the log and the host are destroyed, so nothing torn down with the host
    // may still write a log entry.
    ~Components() override { gLog = nullptr; }
    host_test::TestHost host;
    std::vector<std::string> log;
};

TEST_F(Components, StoredValuesThenLoadedInCreationOrderThenCreateHandler) {
    TwoPartForm* form = ui::App().CreateForm<TwoPartForm>();
    EXPECT_THAT(log, ElementsAre("first.set loading", "second.set loading", "first.loaded 1",
                                 "second.loaded 2", "create", "late.set live"));
    EXPECT_EQ(ui::App().MainForm(), form);
    EXPECT_FALSE(form->IsLoading());
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components()[0], form->first);
    EXPECT_EQ(form->Components()[2], form->late);
    EXPECT_EQ(form->late->ComponentIndex(), 2);
}

TEST_F(Components, OnlyTheFirstCreatedFormIsTheMainForm) {
    auto* one = ui::App().CreateForm<ui_test::PlainForm>();
    auto* two = ui::App().CreateForm<ui_test::PlainForm>();
    EXPECT_EQ(ui::App().MainForm(), one);
    EXPECT_NE(one, two);
}

TEST_F(Components, OwnedAreDestroyedWithTheOwnerRegisteredOnesOnlyLeaveTheList) {
    ui_test::PlainForm form;
    struct Flag : ui::Component {
        Flag(ui::Component* o, bool& gone) : Component(o), gone_(gone) {}
        ~Flag() override { gone_ = true; }
        bool& gone_;
    };
    // Declared outside the block because the Flag writes to it from its destructor, when inner is
    // already going.
    bool gone = false;
    {
        ui_test::PlainForm inner;
        inner.Make<Flag>(gone);
        EXPECT_EQ(inner.ComponentCount(), 1);
    }
    EXPECT_TRUE(gone);

    // Built directly with the form as owner, the label is listed like one from Make, but the
    // unique_ptr destroys it. Its destructor must take it out of both lists, or the form would
    // keep a dangling pointer.
    auto stack = std::make_unique<ui::Label>(&form);
    ui::Label* owned = form.Make<ui::Label>();
    EXPECT_THAT(form.Components(), ElementsAre(stack.get(), owned));
    EXPECT_THAT(form.Controls(), ElementsAre(stack.get(), owned));
    stack.reset();
    EXPECT_THAT(form.Components(), ElementsAre(owned));
    EXPECT_THAT(form.Controls(), ElementsAre(owned));
}

TEST_F(Components, ChildMadeBeforeItsParentPanelOutlivesItSafely) {
    {
        ui_test::PlainForm form;
        auto* label = form.Make<ui::Label>();
        auto* panel = form.Make<ui::WinControl>();
        label->SetParent(panel);
        form.CompleteCreation();
        form.Show();
        // The panel goes first (newest first); the label must not touch it.
    }
    SUCCEED();
}

TEST_F(Components, FreedFormLivesUntilItsHandlerReturns) {
    // Must come first: closing the main form ends the program, and the dialog's close is expected
    // not to.
    ui::App().CreateForm<ui_test::PlainForm>(); // the main form
    struct Dialog : ui_test::PlainForm {
        int touched = 0;
        bool destroyed = false;
    };
    Dialog* d = ui::App().CreateForm<Dialog>();
    d->Show();
    d->OnClose = [](ui::CloseAction& a) { a = ui::CloseAction::Free; };
    bool destroyedEvent = false;
    d->OnDestroy = [&] { destroyedEvent = true; };
    d->OnMouseDown = [d](ui::MouseButton, ui::ShiftState, int, int) {
        // Close asks for destruction while this handler is still on the stack. Even five rounds of
        // messages must not carry it out; it is due once MouseDown has unwound.
        d->Close();
        for (int i = 0; i < 5; ++i)
            ui::App().ProcessMessages();
        ++d->touched; // still alive here
    };
    host.MouseDown(*d, 10, 10);
    EXPECT_TRUE(destroyedEvent);
    EXPECT_EQ(ui::App().Forms().size(), 1u);
    EXPECT_FALSE(ui::App().Terminated());
}

TEST_F(Components, TimerStopsWithItsOwner) {
    int ticks = 0;
    {
        ui_test::PlainForm form;
        ui::Timer* t = form.Make<ui::Timer>();
        t->SetInterval(10);
        t->OnTimer = [&] { ++ticks; };
        // With an interval of 10, ticks fall at 10 and 20, so 25 gives two. The later 100 would
        // add ten more if the timer outlived its form.
        host.Advance(25);
        EXPECT_EQ(ticks, 2);
    }
    host.Advance(100);
    EXPECT_EQ(ticks, 2);
}

} // namespace
