#include "platform/ui/WinControl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// Part of a picture to copy: `dst` in the buffer, the picture's top-left at `at`.
struct PictureCopy {
    gfx::Rect dst;
    const gfx::Bitmap* picture;
    gfx::Point at;
};

// The copies in the buffer's row order, each row's in z-order: the buffer
// is written front to back once, which memory takes faster than a pass per
// picture (a background picture beside a picture area: both, row by row).
void CopyInRowOrder(gfx::Bitmap& buffer, std::vector<PictureCopy>& copies) {
    if (copies.empty()) return;
    int top = copies[0].dst.top, bottom = copies[0].dst.bottom;
    for (const PictureCopy& c : copies) {
        top = std::min(top, c.dst.top);
        bottom = std::max(bottom, c.dst.bottom);
    }
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = buffer.Row(y);
        for (const PictureCopy& c : copies) {
            if (y < c.dst.top || y >= c.dst.bottom) continue;
            std::memcpy(row + std::size_t(c.dst.left) * 3,
                        c.picture->Row(y - c.at.y) + std::size_t(c.dst.left - c.at.x) * 3,
                        std::size_t(c.dst.Width()) * 3);
        }
    }
    copies.clear();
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
    // Plain picture copies wait until a control paints otherwise.
    std::vector<PictureCopy> copies;
    const bool plainBuffer = buffer.Format() == gfx::PixelFormat::Bgr24;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Control* c = order[i];
        if (std::find(children_.begin(), children_.end(), c) == children_.end()) continue;
        const gfx::Point at = origin + c->BoundsRect().TopLeft();
        if (!c->PaintsInPieces()) {
            CopyInRowOrder(buffer, copies);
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
        gfx::Point offset;
        const gfx::Bitmap* picture = plainBuffer ? c->CopiedPicture(offset) : nullptr;
        if (picture) {
            // What Paint() would copy: the client area and the picture, in the buffer
            // (nothing when the picture lies as far out as the canvas draws nothing).
            const gfx::Point pictureAt = at + offset;
            constexpr int kFar = 1 << 29;
            if (pictureAt.x < -kFar || pictureAt.x > kFar || pictureAt.y < -kFar ||
                pictureAt.y > kFar)
                continue;
            const gfx::Rect shown =
                c->ClientRect()
                    .Translated(at.x, at.y)
                    .Intersected(gfx::Rect::FromXywh(pictureAt.x, pictureAt.y, picture->Width(),
                                                     picture->Height()))
                    .Intersected(buffer.Bounds());
            for (const gfx::Rect& piece : pieces) {
                const gfx::Rect r = piece.Intersected(shown);
                if (!r.IsEmpty()) copies.push_back({r, picture, pictureAt});
            }
            continue;
        }
        CopyInRowOrder(buffer, copies);
        for (const gfx::Rect& piece : pieces)
            if (!piece.IsEmpty()) c->PaintAt(buffer, at, piece);
    }
    CopyInRowOrder(buffer, copies);
}

} // namespace ui
