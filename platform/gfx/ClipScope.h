#pragma once

#include "platform/gfx/Canvas.h"

namespace gfx {

// Narrows the canvas' clip to `r` (canvas coordinates) for the life of the
// scope and puts the old clip back afterwards. Converts to false when
// nothing is left to draw.
class ClipScope {
public:
    ClipScope(Canvas& canvas, Rect r) : canvas_(canvas), saved_(canvas.Save()) {
        canvas_.SetClipRect(r.Intersected(canvas_.ClipRect()));
        visible_ = !canvas_.ClipRect().IsEmpty();
    }
    ~ClipScope() { canvas_.RestoreClip(saved_); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

    explicit operator bool() const { return visible_; }

private:
    Canvas& canvas_;
    Canvas::State saved_;
    bool visible_ = false;
};

} // namespace gfx
