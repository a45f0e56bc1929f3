#pragma once

#include "honeycomb/Teil.h"
#include "platform/base/Result.h"
#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <vector>

namespace honeycomb {

// A honeycomb puzzle as the maker writes it and the player reads it.
struct CelxDocument {
    std::int32_t Wabengroesse = 0;
    std::vector<Teil> Teile;
    bool dauerbildAn = false; // faded picture on the board, no solution view
    bool korrekturAn = false; // the cell placed last may be moved again
    bool umrandungAn = false; // the border strip shows the picture
    gfx::Bitmap Bild;         // 24 bits, spalten * s by q + zeilen * p - 1

    // Largest picture side a puzzle may have; far above what the maker makes.
    static constexpr int kMaxBildSeite = 4096;

    // Whether the document keeps every rule the player relies on: an allowed
    // cell size, a picture of exactly the grid's size with at least 3 columns
    // and 4 rows, and the cells of that grid in list order with W = index + 1.
    base::Result<void> Pruefen() const;
    // The same rules for a picture of `width` x `height` not yet decoded.
    static base::Result<void> Pruefen(std::int32_t Wabengroesse, const std::vector<Teil>& Teile,
                                      std::int64_t width, std::int64_t height);
};

} // namespace honeycomb
