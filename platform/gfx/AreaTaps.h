#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gfx::detail {

// How one destination index draws on the source along one axis, for area
// averaging. Measured in units of 1/(srcLen * dstLen): a source pixel is
// dstLen units long, a destination pixel srcLen units, so the weights of one
// destination pixel add up to srcLen.
struct Taps {
    std::vector<int> first;  // per destination index: first source index
    std::vector<int> offset; // per destination index: start in `weight` (one more entry at the end)
    std::vector<std::uint32_t> weight;
};

inline Taps BuildTaps(int srcLen, int dstLen, int from, int to) {
    using i64 = std::int64_t;
    Taps t;
    t.first.reserve(to - from);
    t.offset.reserve(to - from + 1);
    for (int i = from; i < to; ++i) {
        const i64 lo = i64(i) * srcLen, hi = i64(i + 1) * srcLen;
        const int j0 = int(lo / dstLen);
        const int j1 = int((hi + dstLen - 1) / dstLen);
        t.first.push_back(j0);
        t.offset.push_back(int(t.weight.size()));
        for (int j = j0; j < j1; ++j) {
            const i64 a = std::max(i64(j) * dstLen, lo), b = std::min(i64(j + 1) * dstLen, hi);
            t.weight.push_back(std::uint32_t(b - a));
        }
    }
    t.offset.push_back(int(t.weight.size()));
    return t;
}

// The rounded quotient n / total of an area average. Dividing three times a
// pixel dominated the run time; a multiply by the rounded-up reciprocal
// gives the same quotient while sums times `total` stay below 2^64 (sums are
// at most 256 * total).
class AreaDivider {
  public:
    explicit AreaDivider(std::uint64_t total)
        : total_(total), half_(total / 2), useReciprocal_(total > 1 && total < (1ull << 27)) {
        const unsigned __int128 one = static_cast<unsigned __int128>(1) << 64;
        reciprocal_ = useReciprocal_ ? std::uint64_t((one + total - 1) / total) : 0;
    }
    std::uint8_t operator()(std::uint64_t n) const {
        n += half_;
        if (useReciprocal_)
            return std::uint8_t((static_cast<unsigned __int128>(n) * reciprocal_) >> 64);
        return std::uint8_t(n / total_);
    }

  private:
    std::uint64_t total_, half_;
    bool useReciprocal_;
    std::uint64_t reciprocal_ = 0;
};

} // namespace gfx::detail
