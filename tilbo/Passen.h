#pragma once

#include "tilbo/Geometrie.h"
#include "tilbo/Tl.h"

#include <cstdint>

namespace tilbo {

// Whether side code `r` (right or bottom of the first piece) may face side
// code `l` (left or top of the second): a knob needs a socket; two sides
// without a knob fit, though a socket takes only knob, socket or straight
// and a code above 2 faces only socket or straight.
constexpr bool Passt(std::uint8_t r, std::uint8_t l) {
    if (r == kKnopf) return l == kLoch;
    if (r == kLoch) return l <= kGerade;
    return l == kLoch || l == kGerade;
}

// `a` left of `b`.
inline bool passtwaag(const Tl& a, const Tl& b) {
    return Passt(a.bu[kRechts], b.bu[kLinks]);
}
// `a` above `b`.
inline bool passtsenk(const Tl& a, const Tl& b) {
    return Passt(a.bu[kUnten], b.bu[kOben]);
}

} // namespace tilbo
