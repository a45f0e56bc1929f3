#include "platform/gfx/Canvas.h"

#include "platform/gfx/RasterOp.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace gfx {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// Shapes larger than this are not drawn: their corner arithmetic would
// overflow, and no picture comes near it.
constexpr int kMaxShapeSide = 1 << 20;
// Wider outlines are drawn at this width (as lines are).
constexpr int kMaxShapePen = 256;

struct Extent {
    int left = 0, right = -1; // inclusive; empty when right < left
    bool Empty() const { return right < left; }
};

// Largest d >= 0 with d*d <= v.
i64 ISqrt(i128 v) {
    if (v <= 0) return 0;
    i64 d = i64(std::sqrt(double(v)));
    while (d > 0 && i128(d) * d > v)
        --d;
    while (i128(d + 1) * (d + 1) <= v)
        ++d;
    return d;
}

// The row `y` of a box with elliptic corners ew x eh: a pixel belongs to it
// when its centre lies inside the box and, in a corner, inside the ellipse.
// Worked in doubled coordinates so that centres are integers.
Extent RoundRow(const Rect& box, int ew, int eh, int y) {
    if (y < box.top || y >= box.bottom) return {};
    if (ew <= 0 || eh <= 0) return {box.left, box.right - 1};
    const i64 cy = 2 * i64(y) + 1;
    i64 dy = 0;
    if (cy < 2 * i64(box.top) + eh)
        dy = 2 * i64(box.top) + eh - cy;
    else if (cy > 2 * i64(box.bottom) - eh)
        dy = cy - (2 * i64(box.bottom) - eh);
    if (dy == 0) return {box.left, box.right - 1};
    // dx*dx*eh*eh + dy*dy*ew*ew <= ew*ew*eh*eh
    const i128 ew2 = i128(ew) * ew, eh2 = i128(eh) * eh;
    const i128 rest = ew2 * eh2 - i128(dy) * dy * ew2;
    if (rest < 0) return {};
    const i64 dx = ISqrt(rest / eh2);
    const i64 leftCentre = 2 * i64(box.left) + ew, rightCentre = 2 * i64(box.right) - ew;
    // 2x + 1 >= leftCentre - dx  and  2x + 1 <= rightCentre + dx
    const i64 lo = leftCentre - dx - 1, hi = rightCentre + dx - 1;
    i64 l = lo >= 0 ? (lo + 1) / 2 : -((-lo) / 2);
    i64 r = hi >= 0 ? hi / 2 : -((-hi + 1) / 2);
    l = std::max<i64>(l, box.left);
    r = std::min<i64>(r, box.right - 1);
    return {int(l), int(r)};
}

} // namespace

void Canvas::RoundShape(Rect box, int ew, int eh) {
    if (box.left > box.right) std::swap(box.left, box.right);
    if (box.top > box.bottom) std::swap(box.top, box.bottom);
    if (i64(box.right) - box.left > kMaxShapeSide || i64(box.bottom) - box.top > kMaxShapeSide)
        return;
    if (std::abs(i64(box.left) + origin_.x) > i64(1) << 30 ||
        std::abs(i64(box.top) + origin_.y) > i64(1) << 30)
        return;
    box = box.Translated(origin_.x, origin_.y);
    if (box.IsEmpty()) return;
    const bool pen = pen_.style != PenStyle::Clear;
    if (!pen) {
        // Without a pen the brush leaves out the last column and row.
        box.right -= 1;
        box.bottom -= 1;
        if (box.IsEmpty()) return;
    }
    ew = std::clamp(ew, 0, box.Width());
    eh = std::clamp(eh, 0, box.Height());
    const Rect clip = DeviceClip();
    const int y0 = std::max(box.top, clip.top), y1 = std::min(box.bottom, clip.bottom);
    if (y0 >= y1) return;
    const bool fill = brush_.style == BrushStyle::Solid;
    // The outline is a band `w` pixels wide along the inside of the shape.
    const int w = pen ? std::clamp(pen_.width, 1, kMaxShapePen) : 0;
    std::vector<Extent> rows;
    rows.reserve(std::size_t(y1 - y0 + 2 * w));
    for (int y = y0 - w; y < y1 + w; ++y)
        rows.push_back(RoundRow(box, ew, eh, y));
    for (int y = y0; y < y1; ++y) {
        const Extent e = rows[std::size_t(y - y0 + w)];
        if (e.Empty()) continue;
        Extent in{e.left + w, e.right - w};
        for (int k = 1; k <= w; ++k) {
            for (int yy : {y - k, y + k}) {
                const Extent n = rows[std::size_t(yy - y0 + w)];
                in.left = std::max(in.left, n.left);
                in.right = std::min(in.right, n.right);
                if (n.Empty()) in = {};
            }
        }
        if (in.Empty()) {
            if (pen)
                FillSpan(y, e.left, e.right + 1, pen_.color, pen_.mode, clip);
            else if (fill)
                FillSpan(y, e.left, e.right + 1, brush_.color, pen_.mode, clip);
            continue;
        }
        if (pen) {
            FillSpan(y, e.left, in.left, pen_.color, pen_.mode, clip);
            FillSpan(y, in.right + 1, e.right + 1, pen_.color, pen_.mode, clip);
        }
        if (fill) FillSpan(y, in.left, in.right + 1, brush_.color, pen_.mode, clip);
    }
}

void Canvas::RoundRect(int left, int top, int right, int bottom, int ellipseWidth,
                       int ellipseHeight) {
    RoundShape({left, top, right, bottom}, ellipseWidth, ellipseHeight);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    const i64 w = std::min<i64>(std::abs(i64(right) - left), kMaxShapeSide + 1);
    const i64 h = std::min<i64>(std::abs(i64(bottom) - top), kMaxShapeSide + 1);
    RoundShape({left, top, right, bottom}, int(w), int(h));
}

void Canvas::FloodFill(int x, int y, Color color, FillStyle style) {
    if (brush_.style != BrushStyle::Solid) return;
    const Rect clip = DeviceClip();
    x += origin_.x;
    y += origin_.y;
    if (!clip.Contains({x, y})) return;
    Bitmap& bm = *target_;
    const int bpp = bm.BytesPerPixel();
    auto matches = [&](int px, int py) {
        const std::uint8_t* p = bm.Row(py) + std::size_t(px) * bpp;
        const bool same = p[0] == color.B() && p[1] == color.G() && p[2] == color.R();
        return style == FillStyle::Surface ? same : !same;
    };
    if (!matches(x, y)) return;
    // Iterative scanline fill; `done` keeps it finite when the brush colour
    // is the colour being filled.
    const int cw = clip.Width();
    std::vector<std::uint8_t> done(std::size_t(cw) * clip.Height(), 0);
    auto isDone = [&](int px, int py) {
        return done[std::size_t(py - clip.top) * cw + (px - clip.left)] != 0;
    };
    auto open = [&](int px, int py) { return !isDone(px, py) && matches(px, py); };
    std::vector<Point> seeds{{x, y}};
    while (!seeds.empty()) {
        const Point s = seeds.back();
        seeds.pop_back();
        if (!open(s.x, s.y)) continue;
        int l = s.x, r = s.x;
        while (l > clip.left && open(l - 1, s.y))
            --l;
        while (r + 1 < clip.right && open(r + 1, s.y))
            ++r;
        std::fill_n(done.begin() +
                        std::ptrdiff_t(std::size_t(s.y - clip.top) * cw + (l - clip.left)),
                    r - l + 1, std::uint8_t(1));
        FillSpan(s.y, l, r + 1, brush_.color, PenMode::Copy, clip);
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < clip.top || ny >= clip.bottom) continue;
            bool inRun = false;
            for (int px = l; px <= r; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) seeds.push_back({px, ny});
                inRun = o;
            }
        }
    }
}

} // namespace gfx
