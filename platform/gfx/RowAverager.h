#pragma once

#include "platform/gfx/AreaTaps.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/RowOrder.h"

#include <cstdint>
#include <vector>

namespace gfx {

// Area averaging of a picture whose rows arrive one at a time into a
// smaller one: the same integer sums as HalftoneScale of the whole picture,
// so the result is identical, while only sums are held. Rows in any order
// keep the destination's sums (8 bytes a channel); rows in a known order
// (every row once, whole) keep the sums of two destination rows only, and
// add them as HalftoneScale does, which is faster. Only reductions: the
// source is at least as large as the destination on both axes, and neither
// is empty.
class RowAverager {
  public:
    RowAverager(int srcWidth, int srcHeight, int dstWidth, int dstHeight,
                RowOrder order = RowOrder::Any);

    static bool Reduces(int srcWidth, int srcHeight, int dstWidth, int dstHeight) {
        return dstWidth > 0 && dstHeight > 0 && srcWidth >= dstWidth && srcHeight >= dstHeight;
    }

    // Source row y whole: B, G, R first in each pixel of `bytesPerPixel`
    // (3 or 4; a fourth byte is ignored).
    void AddRow(int y, const std::uint8_t* pixels, int bytesPerPixel);
    // `count` pixels of row y at x = firstX, firstX + step, ... (interlaced
    // pictures deliver a row in several such parts).
    void AddPixels(int y, int firstX, int step, int count, const std::uint8_t* pixels,
                   int bytesPerPixel);
    // A whole row of one colour, without touching its pixels.
    void AddUniformRow(int y, std::uint8_t b, std::uint8_t g, std::uint8_t r);

    // Keeps the weight each destination pixel has received, so that
    // everything added so far can later be replaced by white.
    void TrackWeight(bool on) { trackWeight_ = on; }
    void WhitenAdded();

    // False once rows broke the order given (the result is then empty).
    bool Ok() const { return !broken_; }
    // Once, after the last row.
    Bitmap Result();

  private:
    void AddSums(int y, const std::uint32_t* weights);
    // Ordered rows: the index in that order, or -1 (and broken) out of it.
    int Next(int y);
    void FlushSum16();
    void FinishRow();

    int sw_, sh_, dw_, dh_;
    detail::Taps cols_;
    // Per source index: the destination index it starts in and its weight
    // there; the rest of its weight (dst length minus that) goes to the next.
    std::vector<int> colDst_, rowDst_;
    std::vector<std::uint32_t> colWeight_, rowWeight_;
    std::vector<std::uint32_t> hsum_;  // (dw + 1) * 3: one row, weighed horizontally
    std::vector<std::uint32_t> hwsum_; // (dw + 1): its weights, when tracked
    std::vector<std::uint64_t> acc_;   // (dh + 1) * dw * 3
    std::vector<std::uint64_t> seen_;  // (dh + 1) * dw, when tracked
    bool trackWeight_ = false;

    // Rows in a known order.
    RowOrder order_;
    bool broken_ = false;
    int next_ = 0;    // the next source row, counted in that order
    int current_ = 0; // the destination row being summed, counted so too
    std::vector<std::uint32_t> rows0_, rows1_; // sw * 3: sums for it and the next
    std::vector<std::uint16_t> sum16_;         // rows wholly inside it, unweighted
    int pending16_ = 0;
    std::uint64_t uniform0_[3] = {}, uniform1_[3] = {}; // rows of one colour
    std::uint64_t weight0_ = 0, weight1_ = 0;           // all weight added to each
    Bitmap out_;
};

} // namespace gfx
