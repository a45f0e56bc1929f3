#include "platform/ui/WinControl.h"

#include <algorithm>
#include <vector>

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

namespace {

// `pieces` without `cover`: each piece is cut into at most four.
void Subtract(std::vector<gfx::Rect>& pieces, gfx::Rect cover) {
    std::vector<gfx::Rect> out;
    for (const gfx::Rect& r : pieces) {
        const gfx::Rect c = r.Intersected(cover);
        if (c.IsEmpty()) {
            out.push_back(r);
            continue;
        }
        const gfx::Rect parts[] = {{r.left, r.top, r.right, c.top},
                                   {r.left, c.bottom, r.right, r.bottom},
                                   {r.left, c.top, c.left, c.bottom},
                                   {c.right, c.top, r.right, c.bottom}};
        for (const gfx::Rect& p : parts)
            if (!p.IsEmpty()) out.push_back(p);
    }
    pieces = std::move(out);
}

} // namespace

void WinControl::PaintChildren(gfx::Bitmap& buffer, gfx::Point origin, gfx::Rect clip) {
    // Copy: a Paint may hide or reorder controls (which invalidates, so a
    // later round repaints what that changes).
    std::vector<Control*> order;
    for (bool windowed : {false, true})
        for (Control* c : children_)
            if (c->IsWindowed() == windowed && c->Visible()) order.push_back(c);
    std::vector<gfx::Rect> pieces;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* c = order[i];
        if (std::find(children_.begin(), children_.end(), c) == children_.end()) continue;
        const gfx::Point at = origin + c->BoundsRect().TopLeft();
        if (!c->PaintsInPieces()) {
            c->PaintAt(buffer, at, clip);
            continue;
        }
        // A picture under opaque siblings is painted only where it shows:
        // a background picture under a picture area is copied once, not twice.
        pieces.assign(1, c->BoundsRect().Translated(origin.x, origin.y).Intersected(clip));
        for (std::size_t j = i + 1; j < order.size() && !pieces.empty(); ++j) {
            const Control* above = order[j];
            if (above->PaintsEveryPixel() && pieces.size() < 16)
                Subtract(pieces, above->BoundsRect().Translated(origin.x, origin.y));
        }
        for (const gfx::Rect& piece : pieces)
            if (!piece.IsEmpty()) c->PaintAt(buffer, at, piece);
    }
}

} // namespace ui
