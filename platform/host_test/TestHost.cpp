/*
 * A host without a screen, for driving forms from tests on a simulated clock. Input calls go
 * straight to a form's Host handlers and then settle, which paints and frees closed forms. Time
 * jumps from one due timer or scheduled action to the next instead of being waited for. Dialogs
 * return at once with answers queued beforehand, and requests, sleeps, tool tips and pointer warps
 * are recorded for later inspection. The host attaches itself to the application object for its
 * whole lifetime.
 */
#include "platform/host_test/TestHost.h"

#include "platform/codecs/Png.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace host_test {

TestHost::TestHost() {
    ui::App().AttachHost(this);
}

TestHost::~TestHost() {
    ui::App().DetachHost(this);
}

gfx::Point TestHost::Screen(const ui::Form& form, int x, int y) const {
    return form.BoundsRect().TopLeft() + gfx::Point{x, y};
}

// Ends each simulated event. Forms are freed only at nesting depth 0, since deeper down a handler
// of the form to be freed may still be running.
void TestHost::Settle() {
    ui::Application& app = ui::App();
    app.PaintAll();
    if (app.NestingDepth() == 0) app.ReapForms();
}

void TestHost::RunScheduled() {
    for (;;) {
        auto it = std::min_element(scheduled_.begin(), scheduled_.end(),
                                   [](const Scheduled& a, const Scheduled& b) {
                                       // Equal times fall back to the order of scheduling: of two
                                       // actions at 50 with orders 1 and 3, order 1 runs first.
                                       return a.at != b.at ? a.at < b.at : a.order < b.order;
                                   });
        if (it == scheduled_.end() || it->at > now_) return;
        // The action is moved out and its entry erased before the call, because it may call At(),
        // and growing the list would invalidate the iterator. The search then starts afresh, so an
        // action added for the present moment still runs in this call.
        std::function<void()> action = std::move(it->action);
        scheduled_.erase(it);
        action();
    }
}

// Stops at each due time up to and including the target, so handlers see the clock at their own
// moment. From 100, Advance(50) with a timer due at 120 and an action at 130 stops at 120, 130 and
// finally 150. A negative ms counts as 0.
void TestHost::Advance(int ms) {
    ui::Application& app = ui::App();
    const std::int64_t target = now_ + std::max(ms, 0);
    // The bound ends the loop even if something stays due at the same moment for ever.
    for (int guard = 0; guard < 10'000'000; ++guard) {
        std::optional<std::int64_t> next = app.NextDue();
        for (const Scheduled& s : scheduled_)
            if (!next || s.at < *next) next = s.at;
        if (!next || *next > target) break;
        // An overdue entry must not turn the clock back.
        now_ = std::max(now_, *next);
        RunScheduled();
        app.RunDueTimers();
        Settle();
    }
    // A handler that slept may already have carried the clock past the target.
    now_ = std::max(now_, target);
    RunScheduled();
    app.RunDueTimers();
    Settle();
}

void TestHost::At(std::int64_t atMs, std::function<void()> action) {
    scheduled_.push_back({atMs, ++scheduleOrder_, std::move(action)});
}

// Each request is recorded, even zero or negative ones, but only positive ones move the clock.
// Actions that come due meanwhile wait for the next pump.
void TestHost::SleepMs(int ms) {
    sleeps_.push_back(ms);
    if (ms > 0) now_ += ms;
}

void TestHost::ProcessEvents(bool idle) {
    RunScheduled();
    if (!idle) return;
    // A loop waiting for something that never comes would hang the test; past the limit it aborts
    // with a message instead.
    if (++idleCount_ > idleLimit_) {
        std::fprintf(stderr, "TestHost: a loop pumped %lld times without anything to do\n",
                     static_cast<long long>(idleCount_));
        std::abort();
    }
    // Each idle pump costs simulated time, so a loop that polls the clock does reach its end.
    now_ += idleStep_;
    RunScheduled();
}

void TestHost::RunLoop() {
    // One simulated hour is the cap, in case nothing ever quits the loop.
    RunFor(60 * 60 * 1000);
}

// Returns true when the loop was quit or the application terminated, false when time ran out. A
// quit from before the call is forgotten; one made in a nested run stays set and ends the outer
// run too.
bool TestHost::RunFor(std::int64_t maxMs) {
    ui::Application& app = ui::App();
    const std::int64_t deadline = now_ + maxMs;
    ++loopDepth_;
    quit_ = false;
    while (!quit_ && !app.Terminated() && now_ < deadline) {
        RunScheduled();
        app.RunDueTimers();
        Settle();
        // Checked before the jump, so the clock stays at the moment of quitting.
        if (quit_ || app.Terminated()) break;
        // Nothing happens between events: jump to the next one.
        std::int64_t next = deadline;
        if (auto due = app.NextDue()) next = std::min(next, *due);
        for (const Scheduled& s : scheduled_)
            next = std::min(next, s.at);
        // Moves at least 1 ms when something is still due: at 100 with next at 90 or 100 the clock
        // goes to 101, with next at 250 to 250. Without that step the loop could stand still.
        now_ = std::max(now_ + (next <= now_ ? 1 : 0), next);
    }
    --loopDepth_;
    return quit_ || app.Terminated();
}

void TestHost::QuitLoop() {
    quit_ = true;
}

void TestHost::MouseDown(ui::Form& form, int x, int y, ui::MouseButton b, ui::ShiftState shift) {
    // The pointer is stored in screen coordinates, before the handler runs; the form gets its own
    // coordinates.
    pointer_ = Screen(form, x, y);
    form.HostMouseDown(b, shift, {x, y});
    Settle();
}

void TestHost::MouseMove(ui::Form& form, int x, int y, ui::ShiftState shift) {
    pointer_ = Screen(form, x, y);
    form.HostMouseMove(shift, {x, y});
    Settle();
}

void TestHost::MouseUp(ui::Form& form, int x, int y, ui::MouseButton b, ui::ShiftState shift) {
    pointer_ = Screen(form, x, y);
    form.HostMouseUp(b, shift, {x, y});
    Settle();
}

// Three separate events, each settled, so painting and freeing of forms also happen between press
// and release.
void TestHost::Click(ui::Form& form, int x, int y, ui::MouseButton b) {
    MouseMove(form, x, y);
    MouseDown(form, x, y, b);
    MouseUp(form, x, y, b);
}

void TestHost::MouseLeave(ui::Form& form) {
    form.HostMouseLeave();
    Settle();
}

void TestHost::KeyDown(ui::Form& form, ui::Key key, ui::ShiftState shift) {
    form.HostKeyDown(key, shift);
    Settle();
}

void TestHost::KeyUp(ui::Form& form, ui::Key key, ui::ShiftState shift) {
    form.HostKeyUp(key, shift);
    Settle();
}

void TestHost::PressKey(ui::Form& form, ui::Key key, ui::ShiftState shift) {
    KeyDown(form, key, shift);
    KeyUp(form, key, shift);
}

void TestHost::DropFiles(ui::Form& form, const std::vector<std::string>& files) {
    if (!AcceptsDrops(form)) return; // the window system refuses the drop
    form.HostDropFiles(files);
    Settle();
}

void TestHost::CloseWindow(ui::Form& form) {
    form.HostCloseRequest();
    Settle();
}

void TestHost::EndSession() {
    ui::App().HostSessionEnding();
    Settle();
}

// Activating goes through ActivateWindow, which ignores a hidden form and deactivates the others
// first; deactivating concerns this form alone.
void TestHost::Activate(ui::Form& form, bool active) {
    if (active) {
        ActivateWindow(form);
    } else {
        form.HostActivated(false);
    }
    Settle();
}

// Going inactive, the active form hears before the application does. Coming back activates no
// form; that takes a separate Activate().
void TestHost::SetApplicationActive(bool active) {
    if (!active)
        for (ui::Form* f : ui::App().Forms())
            if (f->Active()) f->HostActivated(false);
    ui::App().HostApplicationActive(active);
    Settle();
}

// Answers are used first in, first out. An empty path queues a cancelled dialog.
void TestHost::AnswerFileDialog(std::optional<std::string> path, int filterIndex) {
    if (path)
        fileAnswers_.push_back(ui::FileDialogAnswer{*path, filterIndex});
    else
        fileAnswers_.push_back(std::nullopt);
}

void TestHost::AnswerColorDialog(std::optional<gfx::Color> color,
                                 std::vector<gfx::Color> customColors) {
    if (color)
        colorAnswers_.push_back(ui::ColorDialogAnswer{*color, std::move(customColors)});
    else
        colorAnswers_.push_back(std::nullopt);
}

void TestHost::AnswerMessageBox(ui::MessageResult result) {
    messageAnswers_.push_back(result);
}

// Holds a single hook: a second call before the dialog opens replaces the first.
void TestHost::DuringNextDialog(std::function<void()> action) {
    dialogHook_ = std::move(action);
}

// Zero means every queued answer has been consumed.
std::size_t TestHost::PendingAnswers() const {
    return fileAnswers_.size() + colorAnswers_.size() + messageAnswers_.size();
}

void TestHost::OpenModal() {
    for (ui::Form* f : ui::App().Forms())
        if (IsShown(*f)) f->HostMouseLeave();
}

void TestHost::RunDialogHook() {
    if (!dialogHook_) return;
    std::function<void()> hook = std::move(dialogHook_);
    // Cleared before the call, so a hook that opens another dialog does not run itself again, and
    // one that sets a new hook keeps it.
    dialogHook_ = nullptr;
    hook();
}

ui::MessageResult TestHost::ShowMessageBox(const ui::MessageBoxRequest& request) {
    messageBoxes_.push_back(request);
    OpenModal();
    // Runs before the queue is read, so the hook can still supply the answer for this very box.
    RunDialogHook();
    if (!messageAnswers_.empty()) {
        const ui::MessageResult r = messageAnswers_.front();
        messageAnswers_.pop_front();
        return r;
    }
    // With nothing queued the box is accepted: Ok or Yes, never Cancel or No.
    switch (request.buttons) {
    case ui::MessageButtons::Ok:
    case ui::MessageButtons::OkCancel:
        return ui::MessageResult::Ok;
    case ui::MessageButtons::YesNo:
    case ui::MessageButtons::YesNoCancel:
        return ui::MessageResult::Yes;
    }
    return ui::MessageResult::Ok;
}

std::optional<ui::FileDialogAnswer> TestHost::ShowFileDialog(const ui::FileDialogRequest& r) {
    fileDialogs_.push_back(r);
    OpenModal();
    RunDialogHook();
    // Unlike a message box, an unanswered file dialog counts as cancelled.
    if (fileAnswers_.empty()) return std::nullopt;
    auto answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
}

std::optional<ui::ColorDialogAnswer> TestHost::ShowColorDialog(const ui::ColorDialogRequest& r) {
    colorDialogs_.push_back(r);
    OpenModal();
    RunDialogHook();
    if (colorAnswers_.empty()) return std::nullopt;
    auto answer = colorAnswers_.front();
    colorAnswers_.pop_front();
    // An answer without custom colours keeps those the request came with.
    if (answer && answer->customColors.empty()) answer->customColors = r.customColors;
    return answer;
}

void TestHost::CreateWindow(ui::Form& form) {
    windows_[&form] = Window{};
}

void TestHost::DestroyWindow(ui::Form& form) {
    windows_.erase(&form);
    // Drops pointers to the form that is going away, so OwnerOf() cannot return it afterwards.
    for (auto& [f, w] : windows_)
        if (w.owner == &form) w.owner = nullptr;
    if (lastMove_ == &form) lastMove_ = nullptr;
}

void TestHost::ShowWindow(ui::Form& form, bool visible) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) it->second.shown = visible;
    // Hiding the active form takes its activation away and gives it to no other.
    if (!visible && form.Active()) form.HostActivated(false);
}

void TestHost::ActivateWindow(ui::Form& form) {
    if (!IsShown(form)) return;
    // Only one window is active: the one losing it hears first. The focus
    // stays within the program, which does not count as deactivating it.
    for (ui::Form* other : ui::App().Forms())
        if (other != &form && other->Active()) other->HostActivated(false);
    form.HostActivated(true);
}

void TestHost::SetAcceptDrops(ui::Form& form, bool accept) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) it->second.acceptDrops = accept;
}

// Only noted; the form's bounds stay as they are.
void TestHost::StartSystemMove(ui::Form& form) {
    ++systemMoves_;
    lastMove_ = &form;
}

void TestHost::SetWindowCursor(ui::Form& form, ui::Cursor cursor) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) it->second.cursor = cursor;
}

// Sends no mouse move to any form.
void TestHost::WarpPointer(gfx::Point screen) {
    pointer_ = screen;
    warps_.push_back(screen);
}

void TestHost::ShowToolTip(gfx::Point screen, const std::string& text) {
    toolTip_ = text;
    toolTipPos_ = screen;
    toolTipsShown_.push_back(text);
}

void TestHost::SetWindowOwner(ui::Form& form, ui::Form* owner) {
    if (auto it = windows_.find(&form); it != windows_.end()) it->second.owner = owner;
}

const ui::Form* TestHost::OwnerOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.owner;
}

bool TestHost::IsShown(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it != windows_.end() && it->second.shown;
}

bool TestHost::Exists(const ui::Form& form) const {
    return windows_.count(&form) != 0;
}

ui::Cursor TestHost::CursorOf(const ui::Form& form) const {
    auto it = windows_.find(&form);
    // A form without a window reports the arrow.
    return it == windows_.end() ? ui::Cursor::Arrow : it->second.cursor;
}

bool TestHost::AcceptsDrops(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it != windows_.end() && it->second.acceptDrops;
}

gfx::Bitmap TestHost::Render(ui::Form& form) {
    // Pending painting is done first, so the picture shows the form's latest state.
    form.PaintPending();
    return form.BackBuffer();
}

base::Result<void> TestHost::RenderPng(ui::Form& form, const std::string& path) {
    return codecs::WritePng(Render(form), path);
}

} // namespace host_test
