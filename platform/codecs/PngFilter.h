#pragma once

#include <cstddef>
#include <cstdint>

namespace codecs {

// Undoes a PNG row filter: `raw` (the row as stored, after its filter type
// byte) into `out`, with `prior` the previous row undone (zeros above the
// first). `bpp` is 3 or 4, `n` the row's bytes; false for an unknown filter.
bool UnfilterPngRow(int filter, const std::uint8_t* raw, const std::uint8_t* prior,
                    std::uint8_t* out, std::size_t n, int bpp);

} // namespace codecs
