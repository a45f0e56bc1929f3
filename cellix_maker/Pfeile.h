#pragma once

#include "honeycomb/CellSize.h"
#include "honeycomb/GridFit.h"
#include "platform/gfx/Point.h"

namespace cellix_maker {

// Which of the four crop size buttons can be used for a crop in a fitted
// picture B x H: narrower while at least 4 columns, wider while a whole
// cell is left beside the crop, lower while at least 5 rows, higher while
// one more row (its pitch) fits below.
struct Pfeile {
    bool kleinw = false;
    bool grossw = false;
    bool kleins = false;
    bool grosss = false;

    bool eins() const { return kleinw || grossw || kleins || grosss; }

    static Pfeile einstellen(const honeycomb::GridFit& fit, const honeycomb::CellSize& m,
                             gfx::Size bild);

    constexpr bool operator==(const Pfeile&) const = default;
};

} // namespace cellix_maker
