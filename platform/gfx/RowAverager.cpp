/*
 * Averages a picture down while its rows arrive, holding integer sums instead of the picture.
 * Split gives each source index its first destination index and its weight there; the rest of the
 * weight goes to the next index. In any order, a row is weighed horizontally into hsum_ and
 * AddSums spreads it over two rows of acc_. In a known order, rows are summed vertically at source
 * width, and Next calls FinishRow to average and write a destination row once a source row starts
 * beyond it. Result divides or finishes what is left, and is empty once the order was broken.
 */
#include "platform/gfx/RowAverager.h"

#include <algorithm>

namespace gfx {
namespace {

using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i64 = std::int64_t;

// Source index j covers [j * dstLen, (j + 1) * dstLen); the destination
// index i covers [i * srcLen, (i + 1) * srcLen). With srcLen >= dstLen a
// source index straddles at most one destination boundary.
void Split(int srcLen, int dstLen, std::vector<int>& dst, std::vector<u32>& weight) {
    dst.resize(std::size_t(srcLen));
    weight.resize(std::size_t(srcLen));
    for (int j = 0; j < srcLen; ++j) {
        // For 3 source indices on 2, index 1 covers [2, 4) and the boundary lies at 3: it starts
        // in destination 0 with weight 1 and leaves 2 - 1 = 1 for destination 1. Indices 0 and 2
        // keep their full weight of 2.
        const i64 lo = i64(j) * dstLen, hi = lo + dstLen;
        const i64 i = lo / srcLen;
        dst[j] = int(i);
        weight[j] = u32(std::min(hi, (i + 1) * srcLen) - lo);
    }
}

} // namespace

RowAverager::RowAverager(int srcWidth, int srcHeight, int dstWidth, int dstHeight, RowOrder order)
    : sw_(srcWidth), sh_(srcHeight), dw_(dstWidth), dh_(dstHeight),
      cols_(detail::BuildTaps(srcWidth, dstWidth, 0, dstWidth)), order_(order) {
    Split(sw_, dw_, colDst_, colWeight_);
    // Bottom-up rows are summed as a top-down picture mirrored: the weights
    // are symmetric, so the mirrored sums are exactly the sums mirrored.
    Split(sh_, dh_, rowDst_, rowWeight_);
    // The order decides which buffers exist, so the methods must branch on it before touching any.
    // The extra column and row let the code write to "the next one" without a bounds test; the
    // last source index leaves it weight 0.
    if (order_ == RowOrder::Any) {
        hsum_.assign(std::size_t(dw_ + 1) * 3, 0);
        hwsum_.assign(std::size_t(dw_ + 1), 0);
        acc_.assign(std::size_t(dh_ + 1) * dw_ * 3, 0);
        return;
    }
    rows0_.assign(std::size_t(sw_) * 3, 0);
    rows1_.assign(std::size_t(sw_) * 3, 0);
    sum16_.assign(std::size_t(sw_) * 3, 0);
    out_ = Bitmap(dw_, dh_);
}

// Turns y into its position in the given order and accepts only the position expected next, so a
// skipped, repeated or surplus row breaks the averager for good. Finished destination rows are
// written here, before the caller adds the new row to the sums.
int RowAverager::Next(int y) {
    const int t = order_ == RowOrder::BottomUp ? sh_ - 1 - y : y;
    if (broken_ || t != next_ || t >= sh_) {
        broken_ = true;
        return -1;
    }
    ++next_;
    // A source row straddles at most one boundary, so it starts in the
    // current destination row or the next one.
    while (rowDst_[t] > current_)
        FinishRow();
    return t;
}

// rows0_ is incomplete while rows are pending, so this must run before it is read. sum16_ is not
// cleared: the next row overwrites it because pending16_ is 0.
void RowAverager::FlushSum16() {
    if (pending16_ == 0) return;
    const u32 w = u32(dh_);
    for (std::size_t k = 0; k < rows0_.size(); ++k)
        rows0_[k] += w * sum16_[k];
    pending16_ = 0;
}

// Does the horizontal pass and the division for the current destination row, then moves the sums
// of the next row into its place.
void RowAverager::FinishRow() {
    FlushSum16();
    const detail::AreaDivider divide(u64(sw_) * u64(sh_));
    const int y = order_ == RowOrder::BottomUp ? dh_ - 1 - current_ : current_;
    std::uint8_t* out = out_.Row(y);
    for (int c = 0; c < dw_; ++c, out += 3) {
        // Uniform rows have only their vertical weight so far; a column's weights add up to sw, so
        // one product replaces the horizontal pass. With 4 rows on 2, two white rows give 2 * 2 *
        // 255 = 1020, and 1020 * sw / (sw * 4) = 255.
        u64 b = uniform0_[0] * u64(sw_), g = uniform0_[1] * u64(sw_), r = uniform0_[2] * u64(sw_);
        const u32* a = rows0_.data() + std::size_t(cols_.first[c]) * 3;
        for (int k = cols_.offset[c]; k < cols_.offset[c + 1]; ++k, a += 3) {
            const u64 w = cols_.weight[k];
            b += w * a[0];
            g += w * a[1];
            r += w * a[2];
        }
        out[0] = divide(b);
        out[1] = divide(g);
        out[2] = divide(r);
    }
    // What a straddling row left for the next destination row becomes the start of the current
    // one. The buffer swapped out holds used sums and must be zeroed, since later rows are added
    // to it.
    rows0_.swap(rows1_);
    std::fill(rows1_.begin(), rows1_.end(), 0u);
    for (int c = 0; c < 3; ++c) {
        uniform0_[c] = uniform1_[c];
        uniform1_[c] = 0;
    }
    weight0_ = weight1_;
    weight1_ = 0;
    ++current_;
}

// Adds the row in hsum_ to the destination rows it touches. Sums only grow, so a row may come in
// parts, but a pixel given twice counts twice. A row outside the picture is ignored and does not
// set broken_.
void RowAverager::AddSums(int y, const u32* weights) {
    if (y < 0 || y >= sh_) return;
    const int n = dw_ * 3;
    const u64 v0 = rowWeight_[y], v1 = u64(dh_) - v0;
    u64* a0 = acc_.data() + std::size_t(rowDst_[y]) * n;
    u64* a1 = a0 + n; // the spare row at dh absorbs weight 0
    for (int k = 0; k < n; ++k) {
        a0[k] += v0 * hsum_[k];
        a1[k] += v1 * hsum_[k];
    }
    if (!trackWeight_) return;
    // Weight is recorded from the first row added with tracking on, so tracking has to be switched
    // on before any row that WhitenAdded should turn white.
    if (seen_.empty()) seen_.assign(std::size_t(dh_ + 1) * dw_, 0);
    u64* s0 = seen_.data() + std::size_t(rowDst_[y]) * dw_;
    u64* s1 = s0 + dw_;
    for (int x = 0; x < dw_; ++x) {
        s0[x] += v0 * weights[x];
        s1[x] += v1 * weights[x];
    }
}

void RowAverager::AddRow(int y, const std::uint8_t* pixels, int bpp) {
    if (order_ != RowOrder::Any) {
        const int t = Next(y);
        if (t < 0) return;
        const u32 v0 = rowWeight_[t], v1 = u32(dh_) - v0;
        const int n = sw_ * 3;
        if (v0 == u32(dh_)) {
            // Wholly inside the current row: summed unweighted in 16 bits
            // first, as HalftoneScale does; 257 rows of 255 still fit.
            const bool first = pending16_ == 0;
            std::uint16_t* s = sum16_.data();
            if (bpp == 3) {
                for (int k = 0; k < n; ++k)
                    s[k] = std::uint16_t((first ? 0 : s[k]) + pixels[k]);
            } else {
                for (int x = 0; x < sw_; ++x)
                    for (int c = 0; c < 3; ++c)
                        s[3 * x + c] = std::uint16_t((first ? 0 : s[3 * x + c]) + pixels[bpp * x + c]);
            }
            // At 257 rows a sum can have reached 65535, so it is weighed into rows0_ before
            // another row is added.
            if (++pending16_ == 257) FlushSum16();
            weight0_ += v0;
            return;
        }
        // A straddling row goes into both sums: with 3 rows on 2, the middle one adds weight 1 to
        // each.
        u32* a0 = rows0_.data();
        u32* a1 = rows1_.data();
        for (int x = 0; x < sw_; ++x)
            for (int c = 0; c < 3; ++c) {
                const u32 p = pixels[bpp * x + c];
                a0[3 * x + c] += v0 * p;
                a1[3 * x + c] += v1 * p;
            }
        weight0_ += v0;
        weight1_ += v1;
        return;
    }
    // In any order the horizontal pass comes first, so that just destination-sized sums are kept.
    // hsum_ is overwritten, not added to.
    for (int c = 0; c < dw_; ++c) {
        u32 b = 0, g = 0, r = 0;
        const std::uint8_t* p = pixels + std::size_t(cols_.first[c]) * bpp;
        for (int k = cols_.offset[c]; k < cols_.offset[c + 1]; ++k, p += bpp) {
            const u32 w = cols_.weight[k];
            b += w * p[0];
            g += w * p[1];
            r += w * p[2];
        }
        hsum_[3 * c] = b;
        hsum_[3 * c + 1] = g;
        hsum_[3 * c + 2] = r;
    }
    if (trackWeight_) std::fill(hwsum_.begin(), hwsum_.end(), u32(sw_));
    AddSums(y, hwsum_.data());
}

// Spreads single pixels over the destination columns they cover. hwsum_ records the weight that
// really arrived, so a partly delivered row can be whitened by exactly that much.
void RowAverager::AddPixels(int y, int firstX, int step, int count, const std::uint8_t* pixels,
                            int bpp) {
    if (firstX == 0 && step == 1 && count == sw_) return AddRow(y, pixels, bpp);
    if (order_ != RowOrder::Any) { // rows in order come whole
        broken_ = true;
        return;
    }
    std::fill(hsum_.begin(), hsum_.end(), 0u);
    std::fill(hwsum_.begin(), hwsum_.end(), 0u);
    for (int i = 0; i < count; ++i, pixels += bpp) {
        const i64 x = firstX + i64(i) * step;
        // Stops at the first position outside the row; the remaining pixels are dropped.
        if (x < 0 || x >= sw_) break;
        const int d = colDst_[x];
        const u32 w0 = colWeight_[x], w1 = u32(dw_) - w0;
        u32* h = hsum_.data() + 3 * d; // the spare entry at dw absorbs weight 0
        for (int c = 0; c < 3; ++c) {
            h[c] += w0 * pixels[c];
            h[c + 3] += w1 * pixels[c];
        }
        hwsum_[d] += w0;
        hwsum_[d + 1] += w1;
    }
    AddSums(y, hwsum_.data());
}

void RowAverager::AddUniformRow(int y, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
    if (order_ != RowOrder::Any) {
        const int t = Next(y);
        if (t < 0) return;
        const u64 v0 = rowWeight_[t], v1 = u64(dh_) - v0;
        const std::uint8_t colour[3] = {b, g, r};
        // Kept apart from rows0_ and rows1_ so that no source column is touched; FinishRow adds
        // the two together.
        for (int c = 0; c < 3; ++c) {
            uniform0_[c] += v0 * colour[c];
            uniform1_[c] += v1 * colour[c];
        }
        weight0_ += v0;
        weight1_ += v1;
        return;
    }
    // Each destination column's weights add up to the source width.
    for (int c = 0; c < dw_; ++c) {
        hsum_[3 * c] = u32(sw_) * b;
        hsum_[3 * c + 1] = u32(sw_) * g;
        hsum_[3 * c + 2] = u32(sw_) * r;
    }
    std::fill(hwsum_.begin(), hwsum_.end(), u32(sw_));
    AddSums(y, hwsum_.data());
}

void RowAverager::WhitenAdded() {
    if (order_ != RowOrder::Any) {
        // Finished rows were made of added rows only: white. The two rows
        // being summed become white of the weight they have.
        for (int c = 0; c < current_ && c < dh_; ++c) {
            const int y = order_ == RowOrder::BottomUp ? dh_ - 1 - c : c;
            std::fill(out_.Row(y), out_.Row(y) + 3 * dw_, 255);
        }
        // The pending rows are dropped because weight0_ already counts them; the uniform sums
        // below are zeroed for the same reason, or their weight would count twice.
        pending16_ = 0;
        std::fill(rows0_.begin(), rows0_.end(), u32(255 * weight0_));
        std::fill(rows1_.begin(), rows1_.end(), u32(255 * weight1_));
        for (int c = 0; c < 3; ++c)
            uniform0_[c] = uniform1_[c] = 0;
        return;
    }
    // With no weight recorded, the sums go back to zero, as if no row had been added.
    if (seen_.empty()) {
        std::fill(acc_.begin(), acc_.end(), 0u);
        return;
    }
    // The three channels of a pixel share one weight, hence k / 3. Weight still to come is not
    // included, so later rows blend with the white.
    for (std::size_t k = 0; k < acc_.size(); ++k)
        acc_[k] = 255 * seen_[k / 3];
}

// Call it once: in a known order the bitmap is moved out. The divisor is fixed at sw * sh, so rows
// that never came count as black.
Bitmap RowAverager::Result() {
    if (broken_) return Bitmap();
    if (order_ != RowOrder::Any) {
        while (current_ < dh_)
            FinishRow();
        return std::move(out_);
    }
    Bitmap out(dw_, dh_);
    const detail::AreaDivider divide(u64(sw_) * u64(sh_));
    // Stops at dh_, leaving out the spare row of acc_.
    for (int y = 0; y < dh_; ++y) {
        const u64* a = acc_.data() + std::size_t(y) * dw_ * 3;
        std::uint8_t* d = out.Row(y);
        for (int k = 0; k < dw_ * 3; ++k)
            d[k] = divide(a[k]);
    }
    return out;
}

} // namespace gfx
