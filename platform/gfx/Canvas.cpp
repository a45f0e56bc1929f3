#include "platform/gfx/Canvas.h"

#include "platform/gfx/RasterOp.h"
#include "platform/gfx/Resample.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace gfx {

namespace {

using i64 = std::int64_t;

// Wider pens draw at this width; nothing in the programs comes near it.
constexpr int kMaxPenWidth = 256;

i64 FloorDiv(i64 a, i64 b) { // b > 0
    i64 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

// floor(a / b) for b > 0, where the quotient fits 64 bits.
i64 FloorDiv128(__int128 a, i64 b) {
    __int128 q = a / b;
    if (a % b != 0 && a < 0) --q;
    return i64(q);
}

// ceil(a / b) for b > 0; the quotient of a polygon edge always fits 64 bits.
i64 CeilDiv128(__int128 a, i64 b) {
    __int128 q = a / b;
    if (a % b != 0 && a > 0) ++q;
    return i64(q);
}

// Pixels of the line from a towards b, end excluded: one pixel per step of
// the major axis, the minor coordinate rounded to the nearest pixel of the
// ideal line (halves towards larger coordinates, so a line and its reverse
// cover the same pixels). Only steps that can fall inside `range` (the
// major-axis interval, inclusive-exclusive) are visited, so a huge line
// costs no more than the clip it crosses.
template <typename Visit>
void ForEachLinePixel(Point a, Point b, i64 rangeLo, i64 rangeHi, Visit&& visit) {
    const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
    const i64 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const i64 n = std::max(adx, ady);
    if (n == 0) return;
    const bool xMajor = adx >= ady;
    const i64 start = xMajor ? a.x : a.y;
    const i64 step = xMajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -1 : 1);
    i64 lo = 0, hi = n;
    // Restrict i so that start + step * i lies in [rangeLo, rangeHi) for the major axis.
    if (step > 0) {
        lo = std::max(lo, rangeLo - start);
        hi = std::min(hi, rangeHi - start);
    } else {
        lo = std::max(lo, start - rangeHi + 1);
        hi = std::min(hi, start - rangeLo + 1);
    }
    const i64 minorDelta = xMajor ? dy : dx;
    const i64 minorStart = xMajor ? a.y : a.x;
    const bool wide = n >= (i64(1) << 30); // 2 * i * delta could pass 64 bits
    if (minorDelta == 0) {
        // Level and upright lines (frames, bevels): no division per pixel.
        for (i64 i = lo; i < hi; ++i) {
            if (xMajor)
                visit(start + step * i, minorStart, i);
            else
                visit(minorStart, start + step * i, i);
        }
        return;
    }
    for (i64 i = lo; i < hi; ++i) {
        const i64 major = start + step * i;
        const i64 minor = minorStart + (wide ? FloorDiv128(__int128(2 * i) * minorDelta + n, 2 * n)
                                             : FloorDiv(2 * i * minorDelta + n, 2 * n));
        if (xMajor)
            visit(major, minor, i);
        else
            visit(minor, major, i);
    }
}

template <typename Visit>
void ForEachClippedLinePixel(Point a, Point b, const Rect& clip, int margin, Visit&& visit) {
    const i64 dx = i64(b.x) - a.x, dy = i64(b.y) - a.y;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const i64 lo = (xMajor ? clip.left : clip.top) - i64(margin);
    const i64 hi = (xMajor ? clip.right : clip.bottom) + i64(margin);
    ForEachLinePixel(a, b, lo, hi, visit);
}

// Whether the styled pen draws at `major`, the pixel's bitmap coordinate
// along the line's major axis.
bool PatternOn(PenStyle style, i64 major) {
    switch (style) {
    case PenStyle::Dot:
        return (major & 1) == 0; // 1 on, 1 off
    case PenStyle::Dash:
        return (major & 7) < 6; // 6 on, 2 off
    default:
        return true;
    }
}

// Copies whose corners lie further out than this are not drawn, so that no
// width or offset computed from them can overflow.
constexpr int kMaxCoordinate = 1 << 29;

bool InRange(i64 v) {
    return v >= -kMaxCoordinate && v <= kMaxCoordinate;
}

bool InRange(const Rect& r, Point origin) {
    return InRange(i64(r.left) + origin.x) && InRange(i64(r.right) + origin.x) &&
           InRange(i64(r.top) + origin.y) && InRange(i64(r.bottom) + origin.y);
}

// B, G, R of the pixel at p in a bitmap of `bpp` bytes per pixel.
inline Color ReadPixel(const std::uint8_t* p) {
    return Color(p[2], p[1], p[0]);
}

} // namespace

Canvas::Canvas(Bitmap& target) : target_(&target) {}

void Canvas::SetClipRect(Rect clip) {
    clip_ = clip.Translated(origin_.x, origin_.y);
    clipSet_ = true;
}

Rect Canvas::ClipRect() const {
    return DeviceClip().Translated(-origin_.x, -origin_.y);
}

Canvas::State Canvas::Save() const {
    return {pen_, brush_, font_, origin_, clip_, clipSet_, opaqueBackground_, stretchMode_};
}

void Canvas::Restore(const State& s) {
    pen_ = s.pen;
    brush_ = s.brush;
    font_ = s.font;
    origin_ = s.origin;
    opaqueBackground_ = s.opaqueBackground;
    stretchMode_ = s.stretchMode;
    RestoreClip(s);
}

void Canvas::RestoreClip(const State& s) {
    clip_ = s.clip;
    clipSet_ = s.clipSet;
}

Rect Canvas::DeviceClip() const {
    return clipSet_ ? clip_.Intersected(target_->Bounds()) : target_->Bounds();
}

void Canvas::FillSpan(int y, int x0, int x1, Color c, PenMode mode, const Rect& clip) {
    if (y < clip.top || y >= clip.bottom) return;
    x0 = std::max(x0, clip.left);
    x1 = std::min(x1, clip.right);
    if (x0 >= x1) return;
    const int bpp = target_->BytesPerPixel();
    std::uint8_t* p = target_->Row(y) + std::size_t(x0) * bpp;
    if (mode == PenMode::Copy) {
        int x = x0;
        if (bpp == 3) {
            // Sixteen pixels (48 bytes) per store group, then four (12 bytes).
            std::uint8_t sixteen[48];
            for (int i = 0; i < 48; i += 3) {
                sixteen[i] = c.B();
                sixteen[i + 1] = c.G();
                sixteen[i + 2] = c.R();
            }
            for (; x + 16 <= x1; x += 16, p += 48)
                std::memcpy(p, sixteen, 48);
            for (; x + 4 <= x1; x += 4, p += 12)
                std::memcpy(p, sixteen, 12);
        }
        for (; x < x1; ++x, p += bpp) {
            p[0] = c.B();
            p[1] = c.G();
            p[2] = c.R();
        }
        return;
    }
    for (int x = x0; x < x1; ++x, p += bpp)
        ApplyRasterOp(p, c, mode);
}

void Canvas::FillBox(Rect r, Color c, PenMode mode) {
    const Rect clip = DeviceClip();
    r = r.Intersected(clip);
    if (r.IsEmpty()) return;
    FillSpan(r.top, r.left, r.right, c, mode, clip);
    if (mode != PenMode::Copy || target_->BytesPerPixel() != 3) {
        for (int y = r.top + 1; y < r.bottom; ++y)
            FillSpan(y, r.left, r.right, c, mode, clip);
        return;
    }
    // A plain fill: every further row is a copy of the first.
    const std::uint8_t* first = target_->Row(r.top) + std::size_t(r.left) * 3;
    const std::size_t bytes = std::size_t(r.Width()) * 3;
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(target_->Row(y) + std::size_t(r.left) * 3, first, bytes);
}

void Canvas::StrokeThin(Point a, Point b, const Rect& clip) {
    const PenStyle style = pen_.style;
    if (a.y == b.y && style == PenStyle::Solid && pen_.mode == PenMode::Copy) {
        // A level solid line is a span: from a towards b, b excluded.
        const i64 x0 = a.x < b.x ? i64(a.x) : i64(b.x) + 1;
        const i64 x1 = a.x < b.x ? i64(b.x) : i64(a.x) + 1;
        const int l = int(std::max<i64>(x0, clip.left)), r = int(std::min<i64>(x1, clip.right));
        if (l < r) FillSpan(a.y, l, r, pen_.color, PenMode::Copy, clip);
        return;
    }
    const bool gaps = FillsGaps();
    const bool xMajor = std::abs(i64(b.x) - a.x) >= std::abs(i64(b.y) - a.y);
    const int bpp = target_->BytesPerPixel();
    ForEachClippedLinePixel(a, b, clip, 0, [&](i64 x, i64 y, i64) {
        if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
        std::uint8_t* p = target_->Row(int(y)) + std::size_t(x) * bpp;
        if (PatternOn(style, xMajor ? x : y))
            ApplyRasterOp(p, pen_.color, pen_.mode);
        else if (gaps)
            ApplyRasterOp(p, brush_.color, pen_.mode);
    });
}

void Canvas::StrokeWide(std::span<const Point> pts, bool closed, const Rect& clip) {
    // The squares of all steps go into a mask first, so that every pixel
    // under the pen is changed once, also where squares and segments
    // overlap (matters for the xor modes).
    const int w = std::min(pen_.width, kMaxPenWidth);
    const int off = w / 2;
    i64 minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Point& p : pts) {
        minX = std::min<i64>(minX, p.x), maxX = std::max<i64>(maxX, p.x);
        minY = std::min<i64>(minY, p.y), maxY = std::max<i64>(maxY, p.y);
    }
    const i64 l = std::max<i64>(minX - off, clip.left),
              r = std::min<i64>(maxX - off + w, clip.right);
    const i64 t = std::max<i64>(minY - off, clip.top),
              b = std::min<i64>(maxY - off + w, clip.bottom);
    if (l >= r || t >= b) return;
    const Rect area{int(l), int(t), int(r), int(b)};
    const std::size_t stride = std::size_t(area.Width());
    std::vector<std::uint8_t> mask(stride * std::size_t(area.Height()), 0);
    auto stamp = [&](i64 x, i64 y, i64) {
        const i64 x0 = std::max<i64>(x - off, area.left),
                  x1 = std::min<i64>(x - off + w, area.right);
        const i64 y0 = std::max<i64>(y - off, area.top),
                  y1 = std::min<i64>(y - off + w, area.bottom);
        for (i64 yy = y0; yy < y1; ++yy)
            std::fill_n(mask.begin() +
                            std::ptrdiff_t(std::size_t(yy - area.top) * stride + (x0 - area.left)),
                        std::max<i64>(x1 - x0, 0), std::uint8_t(1));
    };
    const std::size_t count = pts.size();
    const std::size_t segments = closed ? count : count - 1;
    for (std::size_t s = 0; s < segments; ++s)
        ForEachClippedLinePixel(pts[s], pts[(s + 1) % count], area, w, stamp);
    const int bpp = target_->BytesPerPixel();
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* m = mask.data() + std::size_t(y - area.top) * stride;
        std::uint8_t* p = target_->Row(y) + std::size_t(area.left) * bpp;
        for (int x = area.left; x < area.right; ++x, ++m, p += bpp)
            if (*m) ApplyRasterOp(p, pen_.color, pen_.mode);
    }
}

void Canvas::Stroke(std::span<const Point> pts, bool closed) {
    if (pen_.style == PenStyle::Clear || pts.size() < 2) return;
    const Rect clip = DeviceClip();
    if (clip.IsEmpty()) return;
    if (pen_.width > 1) {
        StrokeWide(pts, closed, clip);
        return;
    }
    for (std::size_t s = 0; s + 1 < pts.size(); ++s)
        StrokeThin(pts[s], pts[s + 1], clip);
    if (closed) StrokeThin(pts.back(), pts.front(), clip);
}

void Canvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void Canvas::LineTo(int x, int y) {
    const Point pts[2] = {penPos_ + origin_, Point{x, y} + origin_};
    Stroke(pts, false);
    penPos_ = {x, y};
}

void Canvas::Polyline(std::span<const Point> points) {
    std::vector<Point> dev(points.begin(), points.end());
    for (Point& p : dev)
        p = p + origin_;
    Stroke(dev, false);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const Rect box = Rect{left, top, right, bottom}.Translated(origin_.x, origin_.y);
    if (box.IsEmpty()) return;
    const bool fill = brush_.style == BrushStyle::Solid;
    if (pen_.style == PenStyle::Clear) {
        // Without a pen the brush leaves out the last column and row.
        if (fill)
            FillBox({box.left, box.top, box.right - 1, box.bottom - 1}, brush_.color, pen_.mode);
        return;
    }
    if (fill)
        FillBox({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, brush_.color,
                pen_.mode);
    const i64 bw = i64(box.right) - box.left, bh = i64(box.bottom) - box.top;
    if (pen_.width <= 1 && (bw < 3 || bh < 3) && pen_.style == PenStyle::Solid) {
        // All of it is outline; drawing the edges would touch pixels twice.
        FillBox(box, pen_.color, pen_.mode);
        return;
    }
    const Point pts[4] = {{box.left, box.top},
                          {box.right - 1, box.top},
                          {box.right - 1, box.bottom - 1},
                          {box.left, box.bottom - 1}};
    Stroke(pts, true);
}

void Canvas::FillRect(Rect r) {
    if (brush_.style != BrushStyle::Solid) return;
    FillBox(r.Translated(origin_.x, origin_.y), brush_.color, PenMode::Copy);
}

void Canvas::FrameRect(Rect r) {
    if (brush_.style != BrushStyle::Solid || r.IsEmpty()) return;
    r = r.Translated(origin_.x, origin_.y);
    const Color c = brush_.color;
    FillBox({r.left, r.top, r.right, r.top + 1}, c, PenMode::Copy);
    if (i64(r.bottom) - r.top > 1)
        FillBox({r.left, r.bottom - 1, r.right, r.bottom}, c, PenMode::Copy);
    FillBox({r.left, r.top + 1, r.left + 1, r.bottom - 1}, c, PenMode::Copy);
    if (i64(r.right) - r.left > 1)
        FillBox({r.right - 1, r.top + 1, r.right, r.bottom - 1}, c, PenMode::Copy);
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    std::vector<Point> dev(points.begin(), points.end());
    for (Point& p : dev)
        p = p + origin_;
    const Rect clip = DeviceClip();
    if (brush_.style == BrushStyle::Solid && dev.size() >= 3 && !clip.IsEmpty()) {
        // Alternate fill of the pixels whose centres lie inside: on each row,
        // from the first pixel at or right of an entering crossing to the last
        // one left of the leaving crossing.
        int minY = dev[0].y, maxY = dev[0].y;
        for (const Point& p : dev) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        const int y0 = std::max(minY, clip.top), y1 = std::min(maxY, clip.bottom - 1);
        std::vector<i64> xs;
        for (int y = y0; y <= y1; ++y) {
            xs.clear();
            for (std::size_t k = 0; k < dev.size(); ++k) {
                const Point a = dev[k], b = dev[(k + 1) % dev.size()];
                if (a.y == b.y) continue;
                if (y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
                // x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y); keep ceil(x).
                __int128 num = __int128(i64(b.x) - a.x) * (i64(y) - a.y);
                i64 den = i64(b.y) - a.y;
                if (den < 0) {
                    num = -num;
                    den = -den;
                }
                xs.push_back(i64(a.x) + CeilDiv128(num, den));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                const i64 l = std::max<i64>(xs[k], clip.left);
                const i64 r = std::min<i64>(xs[k + 1], clip.right);
                if (l < r) FillSpan(y, int(l), int(r), brush_.color, pen_.mode, clip);
            }
        }
    }
    Stroke(dev, true);
}

Color Canvas::Pixel(int x, int y) const {
    return target_->Pixel(x + origin_.x, y + origin_.y);
}

void Canvas::SetPixel(int x, int y, Color c) {
    x += origin_.x;
    y += origin_.y;
    if (DeviceClip().Contains({x, y})) target_->SetPixel(x, y, c);
}

void Canvas::DrawKeyed(int x, int y, const Bitmap& src, const Color* key) {
    if (&src == target_) {
        const Bitmap copy = src; // drawing a picture onto itself
        DrawKeyed(x, y, copy, key);
        return;
    }
    if (!InRange(Rect::FromXywh(0, 0, src.Width(), src.Height()), Point{0, 0}) ||
        !InRange(i64(x) + origin_.x) || !InRange(i64(y) + origin_.y))
        return;
    const Rect dst = Rect::FromXywh(x + origin_.x, y + origin_.y, src.Width(), src.Height());
    const Rect vis = dst.Intersected(DeviceClip());
    if (vis.IsEmpty()) return;
    const int sb = src.BytesPerPixel(), db = target_->BytesPerPixel();
    for (int yy = vis.top; yy < vis.bottom; ++yy) {
        const std::uint8_t* s = src.Row(yy - dst.top) + std::size_t(vis.left - dst.left) * sb;
        std::uint8_t* d = target_->Row(yy) + std::size_t(vis.left) * db;
        if (!key && sb == db && sb == 3) {
            std::memmove(d, s, std::size_t(vis.Width()) * 3);
            continue;
        }
        for (int xx = vis.left; xx < vis.right; ++xx, s += sb, d += db) {
            if (key && ReadPixel(s) == *key) continue;
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
}

void Canvas::Draw(int x, int y, const Bitmap& src) {
    DrawKeyed(x, y, src, nullptr);
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& src, Color key) {
    DrawKeyed(x, y, src, &key);
}

void Canvas::CopyRect(Rect dst, const Bitmap& src, Rect srcRect) {
    if (dst.IsEmpty() || srcRect.IsEmpty()) return;
    if (!InRange(dst, origin_) || !InRange(srcRect, Point{0, 0})) return;
    if (&src == target_) {
        const Bitmap copy = src; // source and destination may overlap
        CopyRect(dst, copy, srcRect);
        return;
    }
    // A source rectangle reaching outside the picture is cut to it, and the
    // destination shrinks in proportion, so nothing outside `src` is read.
    const Rect inSrc = srcRect.Intersected(src.Bounds());
    if (inSrc.IsEmpty()) return;
    if (inSrc != srcRect) {
        const i64 sw = srcRect.Width(), sh = srcRect.Height();
        const i64 dw = dst.Width(), dh = dst.Height();
        Rect d;
        d.left = dst.left + int(FloorDiv((i64(inSrc.left) - srcRect.left) * dw, sw));
        d.right = dst.left + int(FloorDiv((i64(inSrc.right) - srcRect.left) * dw, sw));
        d.top = dst.top + int(FloorDiv((i64(inSrc.top) - srcRect.top) * dh, sh));
        d.bottom = dst.top + int(FloorDiv((i64(inSrc.bottom) - srcRect.top) * dh, sh));
        dst = d;
        srcRect = inSrc;
        if (dst.IsEmpty()) return;
    }
    dst = dst.Translated(origin_.x, origin_.y);
    const Rect clip = DeviceClip();
    if (!dst.Intersects(clip)) return;
    if (dst.Width() == srcRect.Width() && dst.Height() == srcRect.Height()) {
        // Same size: a plain copy, the part inside the clip only.
        const Rect vis = dst.Intersected(clip);
        const int sb = src.BytesPerPixel(), db = target_->BytesPerPixel();
        for (int y = vis.top; y < vis.bottom; ++y) {
            const std::uint8_t* s = src.Row(srcRect.top + y - dst.top) +
                                    std::size_t(srcRect.left + vis.left - dst.left) * sb;
            std::uint8_t* d = target_->Row(y) + std::size_t(vis.left) * db;
            if (sb == 3 && db == 3) {
                std::memmove(d, s, std::size_t(vis.Width()) * 3);
                continue;
            }
            for (int x = vis.left; x < vis.right; ++x, s += sb, d += db) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
        return;
    }
    if (stretchMode_ == StretchMode::Halftone)
        HalftoneScale(src, srcRect, *target_, dst, clip);
    else
        NearestScale(src, srcRect, *target_, dst, clip);
}

} // namespace gfx
