/*
 * Integer rectangle arithmetic for clipping: Intersected cuts one rectangle by another, and
 * IsEmpty then tells whether anything is left.
 */
#pragma once

#include "platform/gfx/Point.h"

#include <algorithm>

namespace gfx {

// Half-open rectangle: left/top inclusive, right/bottom exclusive, as the
// toolkit's TRect (so {2,3,6,8} is 4 wide and 5 high).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromXywh(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr Point TopLeft() const { return {left, top}; }
    // Rectangles that do not meet give crossed edges, not a zero rectangle: {0,0,2,2} cut by
    // {5,0,7,2} is {5,0,2,2}, whose Width() is -3. Test IsEmpty before using the size of a result.
    constexpr Rect Intersected(const Rect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    constexpr bool Intersects(const Rect& o) const { return !Intersected(o).IsEmpty(); }
    constexpr Rect Translated(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace gfx
