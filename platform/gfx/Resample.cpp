/*
 * Scales a rectangle of one bitmap into a rectangle of another, by area averaging or by taking the
 * nearest source pixel. Both scalers start with Prepare, which cuts the source to its bitmap and
 * the destination to what is visible; weights and positions still come from the whole destination
 * rectangle. HalftoneScale then adds weighted source rows into per-column sums, runs across those
 * sums for each destination pixel and divides once at the end. The overloads without a clip pass
 * the destination's bounds.
 */
#include "platform/gfx/Resample.h"

#include "platform/gfx/AreaTaps.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gfx {

namespace {

using detail::BuildTaps;
using detail::Taps;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;

// Edges within 2^29 either way give widths of at most 2^30, which fit an int.
bool InRange(const Rect& r) {
    constexpr int kMax = 1 << 29; // keeps every width and product in range
    return r.left >= -kMax && r.right <= kMax && r.top >= -kMax && r.bottom <= kMax;
}

// Returns false when there is nothing to draw, and the scalers then leave dst untouched. The range
// check comes before any width is taken, as right - left could overflow. srcRect is cut in place,
// so what remains of it is stretched over the whole dstRect.
bool Prepare(const Bitmap& src, Rect& srcRect, const Bitmap& dst, const Rect& dstRect, Rect& vis,
             Rect clip) {
    if (!InRange(dstRect) || !InRange(srcRect)) return false;
    srcRect = srcRect.Intersected(src.Bounds());
    vis = dstRect.Intersected(clip).Intersected(dst.Bounds());
    return !srcRect.IsEmpty() && !vis.IsEmpty() && !dstRect.IsEmpty();
}

// acc[k] (+)= w * row[k]; kept plain so the compiler vectorises it.
void AccumulateRow(u32* __restrict acc, const std::uint8_t* __restrict row, int n, u32 w,
                   bool first) {
    // The first row overwrites, so sums left from the previous destination row need no clearing.
    if (first) {
        for (int k = 0; k < n; ++k)
            acc[k] = w * row[k];
    } else {
        for (int k = 0; k < n; ++k)
            acc[k] += w * row[k];
    }
}

void AddRow(std::uint16_t* __restrict sum, const std::uint8_t* __restrict row, int n, bool first) {
    if (first) {
        for (int k = 0; k < n; ++k)
            sum[k] = row[k];
    } else {
        for (int k = 0; k < n; ++k)
            sum[k] = std::uint16_t(sum[k] + row[k]);
    }
}

void AccumulateSum(u32* __restrict acc, const std::uint16_t* __restrict sum, int n, u32 w,
                   bool first) {
    if (first) {
        for (int k = 0; k < n; ++k)
            acc[k] = w * sum[k];
    } else {
        for (int k = 0; k < n; ++k)
            acc[k] += w * sum[k];
    }
}

} // namespace

void HalftoneScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect, Rect clip) {
    Rect vis;
    if (!Prepare(src, srcRect, dst, dstRect, vis, clip)) return;
    const int sw = srcRect.Width(), sh = srcRect.Height();
    const int dw = dstRect.Width(), dh = dstRect.Height();
    const int sb = src.BytesPerPixel(), db = dst.BytesPerPixel();

    const Taps cols = BuildTaps(sw, dw, vis.left - dstRect.left, vis.right - dstRect.left);
    const Taps rows = BuildTaps(sh, dh, vis.top - dstRect.top, vis.bottom - dstRect.top);
    // Source columns the visible part needs.
    const int c0 = cols.first.front();
    // Exclusive end: the first source column of the last destination column plus its number of
    // taps.
    const int c1 = cols.first.back() + (cols.offset.back() - cols.offset[cols.offset.size() - 2]);
    const int span = (c1 - c0) * sb;
    std::vector<u32> acc(std::size_t(span), 0);
    // Row weights add up to sh and column weights to sw, hence one division by sw * sh.
    const detail::AreaDivider divide(u64(sw) * u64(sh));

    // Rows wholly inside a destination row all weigh dh: those are summed
    // in 16 bits first and weighed once, which halves the work on large
    // down-scales. 257 rows of 255 still fit.
    std::vector<std::uint16_t> sum16(std::size_t(span), 0);
    // 257 * 255 = 65535 is the largest 16-bit value; one more row could wrap.
    constexpr int kMaxSum16Rows = 257;
    for (int r = 0; r < vis.Height(); ++r) {
        // Vertical pass: the weighted sum of the source rows under this row.
        const int y0 = rows.first[r];
        bool started = false;
        int pending = 0;
        // Weighs the pending 16-bit sum into acc. It has to run when that sum is full and again
        // before the horizontal pass, or the rows still pending would be lost.
        auto flush = [&] {
            if (pending == 0) return;
            AccumulateSum(acc.data(), sum16.data(), span, u32(dh), !started);
            started = true;
            pending = 0;
        };
        for (int k = rows.offset[r]; k < rows.offset[r + 1]; ++k) {
            const int sy = srcRect.top + y0 + (k - rows.offset[r]);
            const std::uint8_t* row = src.Row(sy) + std::size_t(srcRect.left + c0) * sb;
            // Scaling 5 rows to 2 gives the first destination row the weights 2, 2 and 1: the
            // first two go through sum16, the third straight into acc.
            if (rows.weight[k] == u32(dh)) {
                AddRow(sum16.data(), row, span, pending == 0);
                if (++pending == kMaxSum16Rows) flush();
            } else {
                AccumulateRow(acc.data(), row, span, rows.weight[k], !started);
                started = true;
            }
        }
        flush();
        // Horizontal pass over the column sums.
        std::uint8_t* out = dst.Row(vis.top + r) + std::size_t(vis.left) * db;
        for (int c = 0; c < vis.Width(); ++c, out += db) {
            u64 b = 0, g = 0, rr = 0;
            // acc starts at source column c0, not at the left edge of srcRect.
            const u32* a = acc.data() + std::size_t(cols.first[c] - c0) * sb;
            for (int k = cols.offset[c]; k < cols.offset[c + 1]; ++k, a += sb) {
                const u64 w = cols.weight[k];
                b += w * a[0];
                g += w * a[1];
                rr += w * a[2];
            }
            // Three bytes are written, so the fourth byte of a 32-bit destination pixel keeps its
            // value.
            out[0] = divide(b);
            out[1] = divide(g);
            out[2] = divide(rr);
        }
    }
}

void NearestScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect, Rect clip) {
    Rect vis;
    if (!Prepare(src, srcRect, dst, dstRect, vis, clip)) return;
    const i64 sw = srcRect.Width(), sh = srcRect.Height();
    const i64 dw = dstRect.Width(), dh = dstRect.Height();
    const int sb = src.BytesPerPixel(), db = dst.BytesPerPixel();
    // The source pixel under the centre of each destination pixel.
    std::vector<int> sx(std::size_t(vis.Width()));
    // For 4 source columns on 2, the centres fall on columns 1 * 4 / 4 = 1 and 3 * 4 / 4 = 3. The
    // quotient stays below sw, as 2 * i + 1 is less than 2 * dw.
    for (int x = vis.left; x < vis.right; ++x)
        sx[x - vis.left] = srcRect.left + int((2 * i64(x - dstRect.left) + 1) * sw / (2 * dw));
    for (int y = vis.top; y < vis.bottom; ++y) {
        const int sy = srcRect.top + int((2 * i64(y - dstRect.top) + 1) * sh / (2 * dh));
        const std::uint8_t* s = src.Row(sy);
        std::uint8_t* d = dst.Row(y) + std::size_t(vis.left) * db;
        for (int k = 0; k < vis.Width(); ++k, d += db) {
            const std::uint8_t* p = s + std::size_t(sx[k]) * sb;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}

void HalftoneScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect) {
    HalftoneScale(src, srcRect, dst, dstRect, dst.Bounds());
}

void NearestScale(const Bitmap& src, Rect srcRect, Bitmap& dst, Rect dstRect) {
    NearestScale(src, srcRect, dst, dstRect, dst.Bounds());
}

Bitmap Halftone(const Bitmap& src, int width, int height) {
    // A refused size returns a default Bitmap without trying to scale.
    if (!Bitmap::SizeAllowed(width, height)) return Bitmap();
    Bitmap out(width, height);
    HalftoneScale(src, src.Bounds(), out, out.Bounds());
    return out;
}

} // namespace gfx
