/*
 * Runs a window: draws the controls into one back buffer, hands that to the host and turns the
 * host's mouse, key and window events into calls on the controls. Invalid areas gather in
 * invalid_; the first one requests a paint, and PaintPending() draws and presents them. Presses,
 * moves and releases pass ConfinedFormPoint() and go to the control holding the capture, or else
 * to the one Target() finds. CompleteCreation() must run before the window can show, and once
 * destroyed_ is set, input events are ignored.
 */
#include "platform/ui/Form.h"

#include "platform/ui/Application.h"
#include "platform/ui/ControlWatch.h"

#include <algorithm>
#include <functional>

namespace ui {

namespace {

// The bounding box of both: {0, 0, 10, 10} and {50, 50, 60, 60} give {0, 0, 60, 60}. An empty
// rectangle is left out, as its corner would otherwise stretch the result.
gfx::Rect Union(gfx::Rect a, gfx::Rect b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

ShiftState WithButton(ShiftState shift, MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return shift | ShiftState::kLeft;
    case MouseButton::Right:
        return shift | ShiftState::kRight;
    case MouseButton::Middle:
        return shift | ShiftState::kMiddle;
    }
    return shift;
}

// Marks program code running, so that no freed form is destroyed under it.
struct HandlerScope {
    HandlerScope() { App().EnterHandler(); }
    ~HandlerScope() { App().LeaveHandler(); }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};

} // namespace

Form::Form(Component* owner) : WinControl(owner) {
    // Lasts until CompleteCreation(); components created on the form meanwhile take over the flag.
    SetLoading(true);
    // Set directly, so no change hook runs before the host window exists.
    visible_ = false;
    parentFont_ = false;
    parentColor_ = false;
    parentShowHint_ = false;
    // Bound to buffer_ for the form's whole life; MakeBuffer() resets that same bitmap object in
    // place.
    canvas_ = std::make_unique<gfx::Canvas>(buffer_);
    App().RegisterForm(this);
    App().GetHost().CreateWindow(*this);
}

Form::~Form() {
    // Controls go first, while the form is still whole.
    DestroyComponents();
    // Destroy() may have closed the window already, and the host must not be told twice. OnDestroy
    // fires only from there, not from here.
    if (!destroyed_) {
        destroyed_ = true;
        App().GetHost().DestroyWindow(*this);
    }
    App().UnregisterForm(this);
}

void Form::Destroy() {
    if (destroyed_) return;
    // The handler runs while the window still exists; the flag that shuts off host calls is set
    // after it.
    if (OnDestroy) OnDestroy();
    destroyed_ = true;
    App().GetHost().DestroyWindow(*this);
}

void Form::CompleteCreation() {
    if (created_) return;
    std::function<void(Component&)> load = [&](Component& c) {
        // A copy, because a Loaded() that adds components would change the list being walked.
        const std::vector<Component*> list = c.Components();
        for (Component* child : list) {
            if (child->IsLoading()) {
                child->Loaded();
                // Cleared here too, for overrides of Loaded() that do not call the base version.
                child->SetLoading(false);
            }
            load(*child);
        }
    };
    load(*this);
    Loaded();
    SetLoading(false);
    // Set before OnCreate, so a Show() in the handler opens the window at once; the call below
    // then finds nothing to do. Visibility set earlier was only stored and takes effect there.
    created_ = true;
    if (OnCreate) OnCreate();
    if (visible_) VisibleChanged();
}

void Form::SetBounds(int left, int top, int width, int height) {
    Control::SetBounds(left, top, width, height);
    SyncWindowGeometry();
}

void Form::SyncWindowGeometry() {
    if (destroyed_) return;
    App().GetHost().SetWindowGeometry(*this, bounds_);
}

void Form::Resize() {
    // Only notes the fill colour and that a buffer is due. While the form is hidden, several size
    // changes thus cost one bitmap, made on first use.
    bufferFill_ = Color();
    bufferDue_ = true;
    if (windowShown_) MakeBuffer();
    // The old area may lie outside the new size. Emptying it also makes InvalidateRect() request a
    // paint again.
    invalid_ = {};
    InvalidateRect(ClientRect());
    Control::Resize();
}

void Form::Show() {
    SetVisible(true);
    // Reached for a form already visible too, so a second Show() still activates it.
    if (created_ && windowShown_) Activate();
}

void Form::Hide() {
    SetVisible(false);
}

void Form::VisibleChanged() {
    if (!created_ || destroyed_) return;
    // windowShown_ is what the host was last told; when it agrees, OnShow and OnHide do not fire
    // again.
    if (visible_ == windowShown_) return;
    windowShown_ = visible_;
    if (visible_) {
        closing_ = false;
        if (OnShow) OnShow();
        // Painted before the window appears, so it opens with finished content, including what
        // OnShow changed.
        InvalidateRect(ClientRect());
        PaintPending();
        App().GetHost().ShowWindow(*this, true);
    } else {
        if (OnHide) OnHide();
        App().GetHost().ShowWindow(*this, false);
        over_ = nullptr;
        if (hover_) {
            Control* old = hover_;
            // Cleared before the call, so a handler that comes back here cannot cause a second
            // leave for the same control.
            hover_ = nullptr;
            old->MouseLeave();
        }
    }
}

void Form::TextChanged() {
    if (!destroyed_) App().GetHost().SetWindowTitle(*this, Caption());
}

void Form::Activate() {
    if (!destroyed_ && windowShown_) App().GetHost().ActivateWindow(*this);
}

bool Form::IsMainForm() const {
    return App().MainForm() == this;
}

// OnCloseQuery may refuse first, then OnClose may change the action, which starts as Hide. On the
// main form, every action but None ends the application, even Minimize.
void Form::Close() {
    if (destroyed_) return;
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(action);
    if (action == CloseAction::None) return;
    if (IsMainForm()) {
        closing_ = true;
        App().Terminate();
        return;
    }
    switch (action) {
    case CloseAction::Hide:
        closing_ = true;
        Hide();
        break;
    case CloseAction::Minimize:
        App().Minimize();
        break;
    case CloseAction::Free:
        closing_ = true;
        Hide();
        // Not destroyed on the spot, since Close() may be running inside a handler of this form or
        // of one of its controls.
        App().ReapLater(this);
        break;
    case CloseAction::None:
        break;
    }
}

void Form::SetAcceptFiles(bool v) {
    if (v == acceptFiles_) return;
    acceptFiles_ = v;
    App().GetHost().SetAcceptDrops(*this, v);
}

void Form::SetWindowOwner(Form* owner) {
    if (owner == this || owner == windowOwner_) return;
    windowOwner_ = owner;
    App().GetHost().SetWindowOwner(*this, owner);
}

void Form::StartSystemMove() {
    // Capture and hint end first, because from here on the host drives the move.
    App().ReleaseCapture();
    App().CancelHint();
    App().GetHost().StartSystemMove(*this);
}

void Form::MakeBuffer() const {
    // Does nothing until Resize() marks the buffer as due, so callers may ask before each use.
    if (!bufferDue_) return;
    bufferDue_ = false;
    buffer_.Reset(Width(), Height(), bufferFill_);
}

const gfx::Bitmap& Form::BackBuffer() const {
    MakeBuffer();
    return buffer_;
}

gfx::Canvas& Form::Canvas() {
    MakeBuffer();
    return *canvas_;
}

void Form::InvalidateRect(gfx::Rect r) {
    r = r.Intersected(ClientRect());
    if (r.IsEmpty()) return;
    const bool wasEmpty = invalid_.IsEmpty();
    invalid_ = Union(invalid_, r);
    // One request per batch: until PaintPending() empties invalid_, further areas only enlarge it.
    if (wasEmpty && !destroyed_) App().GetHost().RequestPaint(*this);
}

void Form::PaintPending() {
    MakeBuffer();
    // painting_ turns away an Update() made from within a paint handler; the area it left is
    // picked up by the next round.
    if (painting_ || invalid_.IsEmpty() || buffer_.IsEmpty()) return;
    // Several rounds if a Paint invalidates again (bounded, it may do so always).
    for (int round = 0; round < 4 && !invalid_.IsEmpty(); ++round) {
        const gfx::Rect r = invalid_;
        // Emptied before painting, so that what a handler invalidates meanwhile is not lost.
        invalid_ = {};
        PaintRect(r);
        if (!destroyed_) App().GetHost().Present(*this, r);
    }
}

void Form::PaintRect(gfx::Rect r) {
    painting_ = true;
    gfx::Canvas& c = *canvas_;
    c.SetOrigin({0, 0});
    c.SetClipRect(r);
    c.SetFont(Font());
    // No background under a control that covers the whole area anyway.
    bool covered = false;
    // One child has to cover r alone; several that cover it together do not count.
    for (Control* child : Controls())
        covered = covered || (child->Visible() && child->BoundsRect().Intersected(r) == r &&
                              child->PaintsEveryPixel());
    if (!covered) {
        c.GetBrush() = gfx::Brush{Color(), gfx::BrushStyle::Solid};
        c.FillRect(ClientRect());
    }
    Paint(c);
    // OnPaint may have moved the origin, and the clip is still r. Later drawing through Canvas()
    // should start from the whole form.
    c.SetOrigin({0, 0});
    c.SetClipRect(ClientRect());
    PaintChildren(buffer_, {0, 0}, r);
    painting_ = false;
}

void Form::Paint(gfx::Canvas&) {
    if (OnPaint) OnPaint();
}

gfx::Point Form::ConfinedFormPoint(gfx::Point p) const {
    const gfx::Point origin = bounds_.TopLeft();
    gfx::Point screen = p + origin;
    if (auto box = App().Confinement(); box && !box->IsEmpty()) {
        // The right and bottom edges lie outside the box: with left 0 and right 800, x is held
        // between 0 and 799.
        const gfx::Point clamped{std::clamp(screen.x, box->left, box->right - 1),
                                 std::clamp(screen.y, box->top, box->bottom - 1)};
        if (!(clamped == screen)) {
            App().GetHost().WarpPointer(clamped);
            screen = clamped;
        }
    }
    App().NotePointer(screen);
    return screen - origin;
}

// The deepest enabled control under p (form coordinates), the form itself
// when none; nullptr when a disabled windowed control swallows the event.
Control* Form::MouseTarget(gfx::Point p, gfx::Point& local) const {
    Control* t = App().CaptureControl();
    if (!t) return Target(p, local);
    // The holder gets the event wherever the pointer is, so local may be negative or beyond its
    // size.
    local = t->ScreenToClient(p + bounds_.TopLeft());
    return t;
}

Control* Form::Target(gfx::Point p, gfx::Point& local) const {
    const WinControl* parent = this;
    gfx::Point offset{0, 0};
    for (;;) {
        // Goes one level down per round, with the point relative to the current parent. For p (70,
        // 50), a panel at (50, 20) is found first, then searched at (20, 30); a label at (10, 10)
        // in it gets local (10, 20).
        Control* c = parent->ControlAtPos(p - offset, true);
        if (!c) break;
        if (!c->Enabled()) return nullptr;
        offset = offset + c->BoundsRect().TopLeft();
        auto* wc = dynamic_cast<WinControl*>(c);
        if (!wc) {
            local = p - offset;
            return c;
        }
        parent = wc;
    }
    local = p - offset;
    if (!parent->Enabled()) return nullptr;
    return const_cast<WinControl*>(parent);
}

void Form::UpdateHover(gfx::Point p, ShiftState) {
    // Enter and leave follow the topmost visible control, enabled or not. An
    // enter handler may show a control under the still pointer (an about
    // picture over its icon); like the window system, that control is told
    // at once rather than at the next move, so its own leave comes later.
    for (int round = 0; round < 4; ++round) {
        Control* over = this;
        {
            const WinControl* parent = this;
            gfx::Point offset{0, 0};
            while (Control* c = parent->ControlAtPos(p - offset, false)) {
                over = c;
                offset = offset + c->BoundsRect().TopLeft();
                auto* wc = dynamic_cast<WinControl*>(c);
                if (!wc) break;
                parent = wc;
            }
        }
        if (!ClientRect().Contains(p)) over = nullptr;
        // Also serves as a life check: if the leave handler frees this control, ControlGone()
        // clears over_, and the comparison below skips the enter.
        over_ = over;
        // While a control holds the capture only it hears enter and leave.
        Control* capture = App().CaptureControl();
        bool changed = false;
        if (hover_ != over && hover_ && (!capture || hover_ == capture)) {
            Control* old = hover_;
            hover_ = nullptr;
            old->MouseLeave();
            changed = true;
        }
        // The leave handler may have changed things (hidden, moved, freed).
        if (over_ == over && over && !hover_ && (!capture || over == capture)) {
            hover_ = over;
            over->MouseEnter();
            changed = true;
        }
        // A round without enter or leave means the hover has settled; the limit of four stops
        // handlers that keep swapping controls.
        if (!changed || destroyed_) break;
    }
    App().PointerOver(over_);
    App().UpdateCursor(*this, over_);
}

// Called when a control is destroyed or leaves the form, so that no pointer to it stays behind. It
// gets no MouseLeave().
void Form::ControlGone(Control* c) {
    if (hover_ == c) hover_ = nullptr;
    if (over_ == c) over_ = nullptr;
    if (pressed_ == c) pressed_ = nullptr;
}

void Form::HostMouseDown(MouseButton button, ShiftState shift, gfx::Point p) {
    if (destroyed_) return;
    HandlerScope scope;
    App().CancelHint();
    p = ConfinedFormPoint(p);
    // Comes before the search for a target, as its enter and leave handlers may move controls or
    // change the capture.
    UpdateHover(p, shift);
    gfx::Point local;
    ControlWatch target(App().CaptureControl());
    if (target) {
        local = target->ScreenToClient(p + bounds_.TopLeft());
    } else {
        Control* t = Target(p, local);
        if (!t) return;
        ControlWatch hit(t);
        // Capture and pressed_ are set before MouseDown(), so the handler can release the capture,
        // and freeing the control clears pressed_ through ControlGone().
        if (button == MouseButton::Left && (t->Style() & kStyleCaptureMouse)) App().SetCapture(t);
        pressed_ = (button == MouseButton::Left) ? t : nullptr;
        t->MouseDown(button, WithButton(shift, button), local.x, local.y);
        return;
    }
    // Other buttons leave pressed_ alone here, so a right press during a captured left press does
    // not cancel the click.
    if (button == MouseButton::Left) pressed_ = target.Get();
    target->MouseDown(button, WithButton(shift, button), local.x, local.y);
}

void Form::HostMouseMove(ShiftState shift, gfx::Point p) {
    if (destroyed_) return;
    HandlerScope scope;
    p = ConfinedFormPoint(p);
    UpdateHover(p, shift);
    gfx::Point local;
    Control* t = MouseTarget(p, local);
    if (t) t->MouseMove(shift, local.x, local.y);
}

void Form::HostMouseUp(MouseButton button, ShiftState shift, gfx::Point p) {
    if (destroyed_) return;
    HandlerScope scope;
    p = ConfinedFormPoint(p);
    gfx::Point local;
    Control* t = MouseTarget(p, local);
    if (t) {
        ControlWatch target(t);
        if (button == MouseButton::Left) {
            // Released before Click(), so the handler starts without a capture and may set its
            // own.
            if (App().CaptureControl() == t) App().ReleaseCapture();
            // Press and release must hit the same control with the pointer still inside: on a
            // button 75 wide, a release at x 80 gives MouseUp() but no Click().
            const bool clicked =
                pressed_ == t && (t->Style() & kStyleClicks) && t->ClientRect().Contains(local);
            pressed_ = nullptr;
            if (clicked) t->Click();
        }
        // Click() may have destroyed the control; the watch is then empty.
        if (target) target->MouseUp(button, WithButton(shift, button), local.x, local.y);
    } else if (button == MouseButton::Left) {
        // The release fell on a disabled control, which hears nothing, but the press still has to
        // end.
        pressed_ = nullptr;
        App().ReleaseCapture();
    }
    // A capture held back enter and leave for other controls; now that it has ended, the hover
    // catches up with the pointer.
    if (!destroyed_) UpdateHover(p, shift);
}

void Form::HostMouseLeave() {
    // While a control holds the capture, leaving the window does not end its hover.
    if (destroyed_ || App().CaptureControl()) return;
    HandlerScope scope;
    over_ = nullptr;
    if (hover_) {
        Control* old = hover_;
        hover_ = nullptr;
        old->MouseLeave();
    }
    App().PointerOver(nullptr);
}

bool Form::BroadcastDialogChar(WinControl& parent, Key key) {
    const std::vector<Control*> list = parent.Controls();
    for (Control* c : list) {
        // Skips the whole subtree: children of a hidden or disabled control are not asked either.
        if (!c->Visible() || !c->Enabled()) continue;
        if (c->DialogChar(key)) return true;
        if (auto* wc = dynamic_cast<WinControl*>(c); wc && BroadcastDialogChar(*wc, key))
            return true;
    }
    return false;
}

void Form::HostKeyDown(Key key, ShiftState shift) {
    if (destroyed_) return;
    HandlerScope scope;
    if (OnKeyDown) OnKeyDown(key, shift);
    // OnKeyDown comes first; a key that is 0 at this point is not offered to the controls.
    if (key != 0) BroadcastDialogChar(*this, key);
}

void Form::HostKeyUp(Key key, ShiftState shift) {
    if (destroyed_) return;
    HandlerScope scope;
    if (OnKeyUp) OnKeyUp(key, shift);
}

void Form::HostDropFiles(const std::vector<std::string>& files) {
    if (destroyed_ || !acceptFiles_ || files.empty()) return;
    HandlerScope scope;
    if (OnDropFiles) OnDropFiles(files);
}

void Form::HostCloseRequest() {
    HandlerScope scope;
    Close();
}

void Form::HostActivated(bool active) {
    if (destroyed_ || active == active_) return;
    HandlerScope scope;
    // Set before the handlers, so they already find the new state.
    active_ = active;
    if (active && OnActivate) OnActivate();
    if (!active && OnDeactivate) OnDeactivate();
    App().FormActivated(this, active);
}

void Form::HostMoved(gfx::Point screenPos) {
    // Written directly, because SetBounds() would send the position back to the host that just
    // reported it.
    bounds_ = gfx::Rect::FromXywh(screenPos.x, screenPos.y, Width(), Height());
}

} // namespace ui
