#pragma once

#include "platform/gfx/Bitmap.h"
#include "tilbo/Geometrie.h"

#include <array>
#include <cstdint>

namespace tilbo {

// One piece: its edge codes as it lies now, its 24-bit picture and how far
// the picture reaches beyond the cell on each side.
struct Tl {
    std::array<std::uint8_t, 4> bu{kGerade, kGerade, kGerade, kGerade}; // left, top, right, bottom
    gfx::Bitmap b;
    int w0 = 0; // overhang left
    int w1 = 0; // overhang top
    int w2 = 0; // overhang right
    int w3 = 0; // overhang bottom
    int z = 0;  // band slot it was dealt to
    int s = 0;  // serial number in file order: column * rows + row
    // Quarter turns clockwise away from upright (0..3): a piece whose edges
    // fit either way may still show its picture turned.
    int lage = 0;
};

// One board cell: [0] serial of the piece that belongs here, [1] `z` and
// [2] `s` of the piece lying here, kLeer when empty.
using Drei = std::array<int, 3>;

// Overhangs from the edge codes: a knob reaches kNase beyond the cell.
inline void zuweisen(Tl& t) {
    t.w0 = t.bu[kLinks] == kKnopf ? kNase : 0;
    t.w1 = t.bu[kOben] == kKnopf ? kNase : 0;
    t.w2 = t.bu[kRechts] == kKnopf ? kNase : 0;
    t.w3 = t.bu[kUnten] == kKnopf ? kNase : 0;
}

// Picture size the edge codes call for.
inline int SollBreite(const std::array<std::uint8_t, 4>& bu) {
    return kZelle + (bu[kLinks] == kKnopf ? kNase : 0) + (bu[kRechts] == kKnopf ? kNase : 0);
}
inline int SollHoehe(const std::array<std::uint8_t, 4>& bu) {
    return kZelle + (bu[kOben] == kKnopf ? kNase : 0) + (bu[kUnten] == kKnopf ? kNase : 0);
}

} // namespace tilbo
