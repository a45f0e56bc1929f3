/*
 * Implements what controls share: their place in the parent chain, bounds, inherited colour and
 * font, invalidation, coordinate conversion and the default event hooks. A changed property ends
 * in a hook such as FontChanged(), whose default here only invalidates. Invalidate() turns the
 * control's area into form coordinates and adds it to the form's pending area; painting comes
 * later through PaintAt(), which draws the control and then, if it is windowed, its children.
 * Bounds are relative to the parent but those of a form are on the screen, so conversions to form
 * coordinates leave the form's own position out.
 */
#include "platform/ui/Control.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/WinControl.h"

#include <algorithm>

namespace ui {

Control::Control(Component* owner) : Component(owner) {
    // A windowed owner also becomes the parent; with another owner the control has no parent until
    // SetParent() is called.
    if (auto* parent = dynamic_cast<WinControl*>(owner)) SetParent(parent);
}

Control::~Control() {
    App().ControlGone(this);
    // Has to happen before parent_ is cleared, since ParentForm() climbs that chain.
    if (Form* f = ParentForm(); f && f != this) f->ControlGone(this);
    if (parent_) {
        Invalidate();
        parent_->RemoveChild(this);
        parent_ = nullptr;
    }
}

void Control::SetParent(WinControl* parent) {
    if (parent == parent_ || parent == this) return;
    if (parent_) {
        // The old place is invalidated and the old form told while parent_ still leads there.
        Invalidate();
        if (Form* f = ParentForm()) f->ControlGone(this);
        parent_->RemoveChild(this);
    }
    parent_ = parent;
    if (parent_) {
        parent_->AddChild(this);
        // Only inherited values can change with the parent; a control with its own font or colour
        // hears nothing.
        if (parentFont_) FontChanged();
        if (parentColor_) ColorChanged();
        Invalidate();
    }
}

Form* Control::ParentForm() const {
    const Control* c = this;
    while (c->parent_)
        c = c->parent_;
    return dynamic_cast<Form*>(const_cast<Control*>(c));
}

void Control::SetBounds(int left, int top, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const gfx::Rect next = gfx::Rect::FromXywh(left, top, width, height);
    if (next == bounds_) return;
    const bool resized = next.Width() != bounds_.Width() || next.Height() != bounds_.Height();
    // Once for the old area and once for the new, so what the control uncovers is painted as well.
    Invalidate();
    bounds_ = next;
    Invalidate();
    if (resized) Resize();
}

void Control::SetVisible(bool v) {
    if (v == visible_) return;
    if (!v) Invalidate();
    visible_ = v;
    if (v) Invalidate();
    if (!v && App().CaptureControl() == this) App().ReleaseCapture();
    VisibleChanged();
}

bool Control::Showing() const {
    if (!visible_) return false;
    if (parent_) return parent_->Showing();
    // The chain must end at a form: a control without a parent is not showing, even if its own
    // flag is set.
    return dynamic_cast<const Form*>(this) != nullptr;
}

void Control::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Invalidate();
}

gfx::Color Control::Color() const {
    if (parentColor_ && parent_) return parent_->Color();
    return color_;
}

void Control::SetColor(gfx::Color c) {
    // The same colour is still a change while the colour is inherited, because setting it cuts the
    // link to the parent.
    if (c == color_ && !parentColor_) return;
    color_ = c;
    parentColor_ = false;
    ColorChanged();
}

void Control::SetParentColor(bool v) {
    if (v == parentColor_) return;
    parentColor_ = v;
    ColorChanged();
}

const gfx::Font& Control::Font() const {
    if (parentFont_ && parent_) return parent_->Font();
    return font_;
}

void Control::SetFont(const gfx::Font& f) {
    if (f == font_ && !parentFont_) return;
    font_ = f;
    parentFont_ = false;
    FontChanged();
}

void Control::SetFontColor(gfx::Color c) {
    // Starts from the font in use, so an inherited face and size are kept when SetFont() makes the
    // font the control's own.
    gfx::Font f = Font();
    f.color = c;
    SetFont(f);
}

void Control::SetParentFont(bool v) {
    if (v == parentFont_) return;
    // Copied while parentFont_ is still set, since Font() reads the parent only then; the look
    // stays the same.
    if (!v) font_ = Font();
    parentFont_ = v;
    FontChanged();
}

void Control::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    TextChanged();
}

void Control::SetCursor(ui::Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
    if (Form* f = ParentForm()) App().UpdateCursor(*f, nullptr);
}

bool Control::ShowHint() const {
    if (parentShowHint_ && parent_) return parent_->ShowHint();
    return showHint_;
}

void Control::SetShowHint(bool v) {
    showHint_ = v;
    parentShowHint_ = false;
}

void Control::Invalidate() {
    Form* f = ParentForm();
    if (!f) return;
    // Clip to every parent: nothing of a child shows outside them.
    gfx::Rect r = ClientRect();
    gfx::Point offset{0, 0};
    const Control* c = this;
    while (c && c != f) {
        offset = offset + c->bounds_.TopLeft();
        c = c->parent_;
        if (c && c != f) {
            // The parent's area in this control's coordinates. A child 100 wide at left 80 in a
            // panel 120 wide sees it from -80 to 40, so r shrinks to 0 to 40.
            const gfx::Rect parentArea = c->ClientRect().Translated(-offset.x, -offset.y);
            r = r.Intersected(parentArea);
        }
    }
    f->InvalidateRect(r.Translated(offset.x, offset.y));
}

void Control::Update() {
    if (Form* f = ParentForm()) {
        f->PaintPending();
        App().GetHost().FlushWindow(*f);
    }
}

void Control::Repaint() {
    Invalidate();
    Update();
}

void Control::BringToFront() {
    if (parent_) {
        parent_->MoveChild(this, true);
        Invalidate();
    }
}

void Control::SendToBack() {
    if (parent_) {
        parent_->MoveChild(this, false);
        Invalidate();
    }
}

gfx::Rect Control::FormRect() const {
    gfx::Point offset{0, 0};
    const Control* c = this;
    while (c->parent_) {
        offset = offset + c->bounds_.TopLeft();
        c = c->parent_;
    }
    // Without a form on top, the topmost control's position counts too.
    if (!dynamic_cast<const Form*>(c)) offset = offset + c->bounds_.TopLeft();
    return ClientRect().Translated(offset.x, offset.y);
}

gfx::Point Control::ClientToForm(gfx::Point p) const {
    return p + FormRect().TopLeft();
}

gfx::Point Control::ClientToScreen(gfx::Point p) const {
    gfx::Point q = ClientToForm(p);
    if (const Form* f = ParentForm()) q = q + f->BoundsRect().TopLeft();
    return q;
}

gfx::Point Control::ScreenToClient(gfx::Point p) const {
    gfx::Point origin = ClientToScreen({0, 0});
    return p - origin;
}

bool Control::MouseCapture() const {
    return App().CaptureControl() == this;
}

void Control::SetMouseCapture(bool capture) {
    // Passing false gives up only this control's own capture; one held by another control stays.
    if (capture)
        App().SetCapture(this);
    else if (MouseCapture())
        App().ReleaseCapture();
}

void Control::Paint(gfx::Canvas&) {}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void Control::MouseMove(ShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

void Control::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter();
}

void Control::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave();
}

void Control::Click() {
    if (OnClick) OnClick();
}

void Control::Resize() {
    if (OnResize) OnResize();
}

void Control::TextChanged() {
    Invalidate();
}
void Control::FontChanged() {
    Invalidate();
}
void Control::ColorChanged() {
    Invalidate();
}
void Control::VisibleChanged() {}
bool Control::DialogChar(Key) {
    return false;
}
bool Control::PaintsEveryPixel() const {
    // True for these because PaintAt() fills the whole area with Color() before Paint() runs.
    return IsWindowed() && !(style_ & kStyleOpaque);
}

void Control::PaintAt(gfx::Bitmap& buffer, gfx::Point origin, gfx::Rect clip) {
    const gfx::Rect area = ClientRect().Translated(origin.x, origin.y).Intersected(clip);
    if (area.IsEmpty()) return;
    {
        // The block ends this canvas before the children draw into the same buffer.
        gfx::Canvas canvas(buffer);
        canvas.SetOrigin(origin);
        // The area is in buffer coordinates, the clip in the control's own: with origin (50, 20),
        // an area starting at (60, 20) gives a clip starting at (10, 0).
        canvas.SetClipRect(area.Translated(-origin.x, -origin.y));
        canvas.SetFont(Font());
        if (IsWindowed() && !(style_ & kStyleOpaque)) {
            canvas.GetBrush() = gfx::Brush{Color(), gfx::BrushStyle::Solid};
            canvas.FillRect(ClientRect());
        }
        Paint(canvas);
    }
    // Only windowed controls have children (and the cast is not free).
    if (!IsWindowed()) return;
    if (auto* wc = dynamic_cast<WinControl*>(this)) wc->PaintChildren(buffer, origin, area);
}

} // namespace ui
