/*
 * Holds the one object through which forms, timers, hints, dialogs and the attached host meet. A
 * pump takes host input first, then runs due timers, then paints, and lets idle time pass if no
 * timer ran. Forms, timers and watches enter themselves in plain pointer lists, so each must leave
 * its list before its memory goes; only forms in ownedForms_ are freed here. Handlers may destroy
 * nearly anything, so loops that call them work on copies or look an entry up again before
 * touching it. Freeing a closed form waits until neither a handler nor a pump is running.
 */
#include "platform/ui/Application.h"

#include "platform/ui/Control.h"
#include "platform/ui/ControlWatch.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace ui {

namespace {

// Until a host attaches: no windows, a real clock, every dialog cancelled.
class NullHost : public Host {
  public:
    std::int64_t NowMs() override {
        using namespace std::chrono;
        // A steady clock does not go backwards, so due times computed from it stay valid when the
        // system time is changed. The value is only good for differences, not as a date.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void SleepMs(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    void ProcessEvents(bool) override {}
    void RunLoop() override {}
    void QuitLoop() override {}
    void WakeAt(std::int64_t) override {}
    void CreateWindow(Form&) override {}
    void DestroyWindow(Form&) override {}
    void ShowWindow(Form&, bool) override {}
    void SetWindowGeometry(Form&, gfx::Rect) override {}
    void SetWindowTitle(Form&, const std::string&) override {}
    void ActivateWindow(Form&) override {}
    void Present(Form&, gfx::Rect) override {}
    void RequestPaint(Form&) override {}
    void FlushWindow(Form&) override {}
    void SetAcceptDrops(Form&, bool) override {}
    void StartSystemMove(Form&) override {}
    void MinimizeAll() override {}
    void SetWindowOwner(Form&, Form*) override {}
    void SetApplicationTitle(const std::string&) override {}
    gfx::Rect WorkArea(gfx::Rect) override { return {0, 0, 1280, 1024}; }
    void SetWindowCursor(Form&, Cursor) override {}
    gfx::Point PointerPos() override { return {}; }
    void WarpPointer(gfx::Point) override {}
    void ShowToolTip(gfx::Point, const std::string&) override {}
    void HideToolTip() override {}
    // With nobody to ask, the box gives the affirmative answer its buttons offer: Ok for Ok and
    // OkCancel, Yes for the other sets.
    MessageResult ShowMessageBox(const MessageBoxRequest& r) override {
        return r.buttons == MessageButtons::Ok || r.buttons == MessageButtons::OkCancel
                   ? MessageResult::Ok
                   : MessageResult::Yes;
    }
    std::optional<FileDialogAnswer> ShowFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<ColorDialogAnswer> ShowColorDialog(const ColorDialogRequest&) override {
        return std::nullopt;
    }
    std::string DocumentsFolder() override { return {}; }
};

// Milliseconds a hint stays up. CheckHint() and NextDue() must use the same value, or the host
// would be woken at a time when there is nothing to hide.
constexpr int kHintHidePause = 2500;

} // namespace

// Built on the first call, so code running during static initialization can already use it.
Application& App() {
    static Application app;
    return app;
}

Application::Application() : nullHost_(std::make_unique<NullHost>()) {}

// Reset() runs in the destructor's body, while the lists and the host are still there for calls
// that come back as the forms go.
Application::~Application() {
    Reset();
    host_ = nullptr;
}

void Application::AttachHost(Host* host) {
    // Before the switch, so that the old forms go while GetHost() still returns the host they were
    // created under.
    Reset();
    host_ = host;
}

void Application::DetachHost(Host* host) {
    // A host that has already been replaced must not tear down its successor: if B attached after
    // A, A's detach changes nothing.
    if (host_ != host) return;
    Reset();
    host_ = nullptr;
}

Host& Application::GetHost() {
    return host_ ? *host_ : *nullHost_;
}

// Returns the state to that of a new application, so another host can attach and run. The form,
// timer and watch lists are not cleared here, since their entries leave through their own
// unregister calls.
void Application::Reset() {
    capture_ = nullptr;
    hintControl_ = nullptr;
    hintShownFor_ = nullptr;
    shownHint_.clear();
    // Newest first, each told before its parts go.
    while (!ownedForms_.empty()) {
        // Taken out of the list before Destroy(), so code called from there sees only the forms
        // that remain. The loop looks at the list afresh each round and so also takes forms added
        // meanwhile.
        std::unique_ptr<Form> f = std::move(ownedForms_.back());
        ownedForms_.pop_back();
        f->Destroy();
        f.reset();
    }
    // Only after the loop, since destroying forms may queue more of them; the pointers left would
    // dangle.
    toReap_.clear();
    mainForm_ = nullptr;
    title_.clear();
    arguments_.clear();
    showMainForm_ = true;
    active_ = false;
    terminated_ = false;
    running_ = false;
    depth_ = 0;
    handlerDepth_ = 0;
    screenCursor_ = Cursor::Default;
    pointerVisible_ = true;
    cursorPos_ = {};
    confinement_.reset();
    showHints_ = true;
    hintPause_ = 500;
    OnActivate = nullptr;
    OnDeactivate = nullptr;
}

void Application::SetTitle(const std::string& title) {
    title_ = title;
    GetHost().SetApplicationTitle(title);
}

void Application::SetDesktopIdentity(const std::string& desktopId,
                                     const std::vector<gfx::Bitmap>& icons) {
    GetHost().SetDesktopIdentity(desktopId, icons);
}

void Application::AdoptForm(std::unique_ptr<Form> form) {
    Form* raw = form.get();
    ownedForms_.push_back(std::move(form));
    // Ownership and the main form are settled before creation completes, so a creation handler
    // already finds MainForm() set, and a form it creates in turn does not become the main one.
    if (!mainForm_) mainForm_ = raw;
    raw->CompleteCreation();
}

void Application::RegisterForm(Form* f) {
    forms_.push_back(f);
}

// Drops the plain pointers to the form held here and in other forms' windowOwner_. Without this, a
// later paint, cursor update or owner lookup would reach freed memory.
void Application::UnregisterForm(Form* f) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    for (Form* other : forms_)
        if (other->windowOwner_ == f) other->windowOwner_ = nullptr;
    toReap_.erase(std::remove(toReap_.begin(), toReap_.end(), f), toReap_.end());
    if (mainForm_ == f) mainForm_ = nullptr;
}

int Application::Run() {
    if (mainForm_ && showMainForm_) mainForm_->Show();
    running_ = true;
    // Showing the form may already have led to Terminate() or to the loss of the main form. The
    // loop must not start then, because the request to quit came before it.
    if (!terminated_ && mainForm_) GetHost().RunLoop();
    running_ = false;
    return 0;
}

void Application::Terminate() {
    if (terminated_) return;
    // Stays set until Reset(), so repeated calls reach the host once and a later Run() skips the
    // loop.
    terminated_ = true;
    GetHost().QuitLoop();
}

void Application::ProcessMessages() {
    // Counts as being in a handler, so ReapForms() frees nothing while this pump, perhaps called
    // from a form's own handler, is on the stack.
    ++depth_;
    Host& host = GetHost();
    host.ProcessEvents(false);
    const bool ticked = RunDueTimers();
    PaintAll();
    // Nothing was due: let time pass (a headless host moves its clock), so
    // that a handler waiting in a loop for a timer gets there.
    if (!ticked) {
        host.ProcessEvents(true);
        RunDueTimers();
        PaintAll();
    }
    --depth_;
}

void Application::Sleep(int ms) {
    if (ms <= 0) return;
    // What was drawn before the pause is on screen during it.
    PaintAll();
    GetHost().SleepMs(ms);
}

std::int64_t Application::Now() {
    return GetHost().NowMs();
}

void Application::Minimize() {
    ReleaseCapture();
    CancelHint();
    GetHost().MinimizeAll();
}

gfx::Rect Application::WorkAreaFor(const Form* form) {
    if (!form) form = mainForm_;
    return GetHost().WorkArea(form ? form->BoundsRect() : gfx::Rect{});
}

void Application::SetScreenCursor(Cursor c) {
    if (c == screenCursor_) return;
    screenCursor_ = c;
    // Each form works out its cursor again from the control it last had under the pointer, so the
    // change shows without a mouse move.
    for (Form* f : forms_)
        UpdateCursor(*f, nullptr);
}

void Application::SetPointerVisible(bool v) {
    if (v == pointerVisible_) return;
    pointerVisible_ = v;
    for (Form* f : forms_)
        UpdateCursor(*f, nullptr);
}

void Application::SetCursorPos(gfx::Point screen) {
    cursorPos_ = screen;
    GetHost().WarpPointer(screen);
}

void Application::SetConfinement(std::optional<gfx::Rect> screenRect) {
    confinement_ = screenRect;
    // An empty box is kept but moves nothing: std::clamp needs its low bound not above its high
    // one, and right - 1 would lie below left.
    if (!confinement_ || confinement_->IsEmpty()) return;
    const gfx::Rect& box = *confinement_;
    // Right and bottom are exclusive, hence the - 1. With left 100 and right 200, a pointer at x =
    // 250 goes to 199 and one at 40 goes to 100.
    const gfx::Point p{std::clamp(cursorPos_.x, box.left, box.right - 1),
                       std::clamp(cursorPos_.y, box.top, box.bottom - 1)};
    if (!(p == cursorPos_)) SetCursorPos(p);
}

void Application::SetCapture(Control* c) {
    capture_ = c;
}

void Application::ReleaseCapture() {
    capture_ = nullptr;
}

// A hidden pointer beats the screen cursor, which beats the controls. Among those the nearest one
// with a cursor of its own wins, going from `over` up through its parents; if none has one, it is
// the arrow.
Cursor Application::EffectiveCursor(const Control* over) const {
    if (!pointerVisible_) return Cursor::None;
    if (screenCursor_ != Cursor::Default) return screenCursor_;
    for (const Control* c = over; c; c = c->Parent())
        if (c->Cursor() != Cursor::Default) return c->Cursor();
    return Cursor::Arrow;
}

void Application::UpdateCursor(Form& form, const Control* over) {
    if (!over) over = form.over_ ? form.over_ : &form;
    GetHost().SetWindowCursor(form, EffectiveCursor(over));
}

void Application::PointerOver(Control* over) {
    // Moves within one control neither restart the delay nor bring back a hint that has timed out,
    // since hintControl_ stays set after hiding.
    if (over == hintControl_) return;
    CancelHint();
    if (over && showHints_ && over->ShowHint() && !over->Hint().empty()) {
        hintControl_ = over;
        hintSince_ = Now();
        ScheduleWake();
    }
}

void Application::CancelHint() {
    if (!shownHint_.empty()) GetHost().HideToolTip();
    shownHint_.clear();
    hintShownFor_ = nullptr;
    hintControl_ = nullptr;
}

// A control whose hint may show now: on screen and still wanting it (a press
// handler may have switched it off, or hidden the control, meanwhile).
bool Application::HintWanted(const Control& c) const {
    if (!showHints_ || !c.ShowHint() || c.Hint().empty()) return false;
    for (const Control* p = &c; p; p = p->Parent())
        if (!p->Visible()) return false;
    const Form* f = c.ParentForm();
    return f && f->windowShown_;
}

// A hint passes through three states: waiting (hintShownFor_ null), showing (shownHint_ filled)
// and timed out (hintShownFor_ set, shownHint_ empty). With the pause at 500, a control entered at
// 1000 shows its hint at 1500 and loses it at 4000, provided a pump runs at those times.
void Application::CheckHint() {
    if (!hintControl_) return;
    const std::int64_t now = Now();
    if (!hintShownFor_ && now - hintSince_ >= hintPause_) {
        if (!HintWanted(*hintControl_)) {
            // Not shown, and not again until the pointer moves on to another control.
            hintControl_ = nullptr;
            return;
        }
        hintShownFor_ = hintControl_;
        shownHint_ = hintControl_->Hint();
        hintShownAt_ = now;
        GetHost().ShowToolTip(cursorPos_ + gfx::Point{0, 20}, shownHint_);
    } else if (hintShownFor_ && now - hintShownAt_ >= kHintHidePause) {
        // Hidden after a while; shown again only after the pointer moved on.
        GetHost().HideToolTip();
        shownHint_.clear();
    }
}

MessageResult Application::MessageBox(const std::string& text, const std::string& caption,
                                      MessageIcon icon, MessageButtons buttons) {
    // The dialog will take the mouse release, so a capture left in place would outlive its press.
    // Painting comes last, to bring the windows up to date before the call blocks.
    ReleaseCapture();
    CancelHint();
    PaintAll();
    const MessageResult result = GetHost().ShowMessageBox({text, caption, icon, buttons});
    PointerBack();
    return result;
}

std::optional<FileDialogAnswer> Application::ExecuteFileDialog(const FileDialogRequest& request) {
    ReleaseCapture();
    CancelHint();
    PaintAll();
    auto answer = GetHost().ShowFileDialog(request);
    PointerBack();
    // Only a name to be saved gets the default extension; a file being opened is left as chosen,
    // and a cancelled dialog has no name to extend.
    if (answer && request.kind == FileDialogKind::Save)
        answer->fileName = ApplyDefaultExt(answer->fileName, request.defaultExt);
    return answer;
}

std::optional<ColorDialogAnswer>
Application::ExecuteColorDialog(const ColorDialogRequest& request) {
    ReleaseCapture();
    CancelHint();
    PaintAll();
    auto answer = GetHost().ShowColorDialog(request);
    PointerBack();
    return answer;
}

// The pointer may have moved while the dialog was open, and no move event need follow its closing.
// The host is asked for the position, and a move is made up for the form beneath it.
void Application::PointerBack() {
    const gfx::Point screen = GetHost().PointerPos();
    Form* under = nullptr;
    for (Form* f : forms_) {
        if (!f->windowShown_ || f->destroyed_ || !f->BoundsRect().Contains(screen)) continue;
        // The active window lies on top of the others.
        if (!under || f->Active()) under = f;
    }
    if (!under) return;
    cursorPos_ = screen;
    // No button is held: the dialog took the press and the release.
    under->HostMouseMove(ShiftState{}, screen - under->BoundsRect().TopLeft());
}

std::string Application::DocumentsFolder() {
    return GetHost().DocumentsFolder();
}

void Application::RegisterTimer(Timer* t) {
    timers_.push_back(t);
}

void Application::UnregisterTimer(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Application::TimerChanged() {
    ScheduleWake();
}

std::optional<std::int64_t> Application::NextDue() const {
    std::optional<std::int64_t> next;
    for (const Timer* t : timers_) {
        // A timer inside its handler is left out; it gets its next due time when the handler
        // returns, and its old one would wake the host at once.
        if (!t->Running() || t->inHandler_) continue;
        if (!next || t->due_ < *next) next = t->due_;
    }
    if (hintControl_) {
        // Zero stands for no deadline: a hint that has timed out needs no further wake until the
        // pointer moves on.
        const std::int64_t h = hintShownFor_
                                   ? (shownHint_.empty() ? 0 : hintShownAt_ + kHintHidePause)
                                   : hintSince_ + hintPause_;
        if (h && (!next || h < *next)) next = h;
    }
    return next;
}

void Application::ScheduleWake() {
    if (auto next = NextDue()) GetHost().WakeAt(*next);
}

bool Application::RunDueTimers() {
    // Read once, so timers falling due while handlers run wait for the next call.
    const std::int64_t now = Now();
    // Each timer at most once per call, so a handler that takes longer than
    // its interval cannot keep one call busy forever.
    std::vector<Timer*> fired;
    bool any = false;
    for (;;) {
        Timer* next = nullptr;
        // Searched anew after each handler, because handlers may add, stop or destroy timers.
        for (Timer* t : timers_) {
            // The inHandler_ test keeps a handler that pumps messages from being entered again by
            // its own timer.
            if (!t->Running() || t->inHandler_ || t->due_ > now) continue;
            if (std::find(fired.begin(), fired.end(), t) != fired.end()) continue;
            if (!next || t->due_ < next->due_ ||
                (t->due_ == next->due_ && t->armOrder_ < next->armOrder_))
                next = t;
        }
        if (!next) break;
        fired.push_back(next);
        any = true;
        const std::uint64_t armed = next->armOrder_;
        const std::int64_t firedAt = std::max(next->due_, now);
        next->inHandler_ = true;
        // A copy: the handler may replace the timer's handler.
        const std::function<void()> handler = next->OnTimer;
        if (handler) {
            EnterHandler();
            handler();
            LeaveHandler();
        }
        // The handler may have destroyed the timer.
        if (std::find(timers_.begin(), timers_.end(), next) == timers_.end()) continue;
        next->inHandler_ = false;
        // An unchanged armOrder_ means the handler did not arm the timer anew; otherwise its new
        // due time stands. The next tick counts from this pass, so missed ones are dropped: due at
        // 1000 with interval 100 but run at 1250, it is next due at 1350.
        if (next->armOrder_ == armed) {
            next->due_ = firedAt + next->interval_;
            next->armOrder_ = ++armCounter_;
        }
    }
    // Hints have no timer of their own and move on only here. The wake is set last, when the due
    // times are final.
    CheckHint();
    ScheduleWake();
    return any;
}

bool Application::PaintAll() {
    bool any = false;
    const std::vector<Form*> list = forms_;
    for (Form* f : list) {
        // Painting can destroy other forms, so the copied pointer is only compared until it proves
        // to be still registered.
        if (std::find(forms_.begin(), forms_.end(), f) == forms_.end()) continue;
        if (f->windowShown_ && !f->InvalidRect().IsEmpty()) {
            f->PaintPending();
            any = true;
        }
    }
    return any;
}

void Application::ReapLater(Form* f) {
    if (std::find(toReap_.begin(), toReap_.end(), f) == toReap_.end()) toReap_.push_back(f);
}

void Application::ReapForms() {
    if (InHandler()) return;
    while (!toReap_.empty()) {
        Form* f = toReap_.back();
        toReap_.pop_back();
        auto it = std::find_if(ownedForms_.begin(), ownedForms_.end(),
                               [f](const std::unique_ptr<Form>& p) { return p.get() == f; });
        if (it == ownedForms_.end()) continue; // not ours to free: it stays hidden
        // Out of the list before Destroy(), which may call back into this object. The form itself
        // is freed when `doomed` leaves scope at the end of the round.
        std::unique_ptr<Form> doomed = std::move(*it);
        ownedForms_.erase(it);
        doomed->Destroy();
    }
}

void Application::FormActivated(Form*, bool active) {
    // A window of ours got the focus: the program has it. Losing it is told
    // by the host, since between two of our windows it passes through none.
    if (active) HostApplicationActive(true);
}

void Application::HostApplicationActive(bool active) {
    // Repeated reports are dropped, so the handlers run once per real change; active_ is set
    // first, so IsActive() is already right inside them.
    if (active == active_) return;
    active_ = active;
    if (active) {
        if (OnActivate) OnActivate();
    } else {
        CancelHint();
        if (OnDeactivate) OnDeactivate();
    }
}

void Application::HostSessionEnding() {
    // A handler may close or free forms; walk a copy.
    const std::vector<Form*> forms = forms_;
    // Holds back ReapForms() during the walk, so a form closed by its own handler is not freed
    // under it.
    EnterHandler();
    for (Form* f : forms)
        if (std::find(forms_.begin(), forms_.end(), f) != forms_.end() && f->OnSessionEnd)
            f->OnSessionEnd();
    LeaveHandler();
}

// Must be called before a control's memory goes. It clears the capture, the hint and each watch on
// the control, so none of them is left pointing at it.
void Application::ControlGone(Control* c) {
    if (capture_ == c) capture_ = nullptr;
    if (hintControl_ == c || hintShownFor_ == c) CancelHint();
    for (ControlWatch* w : watches_)
        if (w->control_ == c) w->control_ = nullptr;
}

void Application::AddWatch(ControlWatch* w) {
    watches_.push_back(w);
}

void Application::RemoveWatch(ControlWatch* w) {
    watches_.erase(std::remove(watches_.begin(), watches_.end(), w), watches_.end());
}

// Lets code notice that a control died during a call: ControlGone() nulls control_. The
// application keeps this object's address, so it must not move while registered.
ControlWatch::ControlWatch(Control* c) : control_(c) {
    App().AddWatch(this);
}
ControlWatch::~ControlWatch() {
    App().RemoveWatch(this);
}

} // namespace ui
