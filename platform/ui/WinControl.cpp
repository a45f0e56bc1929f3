#include "platform/ui/WinControl.h"

#include <algorithm>

namespace ui {

WinControl::WinControl(Component* owner) : Control(owner) {}

WinControl::~WinControl() {
    // Children made before their parent are destroyed after it.
    for (Control* c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

void WinControl::AddChild(Control* c) {
    children_.push_back(c);
}

void WinControl::RemoveChild(Control* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void WinControl::MoveChild(Control* c, bool toFront) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it == children_.end()) return;
    children_.erase(it);
    // Paint order separates the kinds, so the list position only matters
    // among controls of the same kind.
    if (toFront)
        children_.push_back(c);
    else
        children_.insert(children_.begin(), c);
}

Control* WinControl::ControlAtPos(gfx::Point p, bool enabledOnly) const {
    for (bool windowed : {true, false}) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            Control* c = *it;
            if (c->IsWindowed() != windowed || !c->Visible()) continue;
            if (!c->BoundsRect().Contains(p)) continue;
            if (enabledOnly && !windowed && !c->Enabled()) continue;
            return c;
        }
    }
    return nullptr;
}

void WinControl::PaintChildren(gfx::Bitmap& buffer, gfx::Point origin, gfx::Rect clip) {
    // Copy: a Paint may hide or reorder controls.
    const std::vector<Control*> list = children_;
    for (bool windowed : {false, true}) {
        for (Control* c : list) {
            if (c->IsWindowed() != windowed || !c->Visible()) continue;
            if (std::find(children_.begin(), children_.end(), c) == children_.end()) continue;
            c->PaintAt(buffer, origin + c->BoundsRect().TopLeft(), clip);
        }
    }
}

} // namespace ui
