#pragma once

#include <cstdint>

namespace honeycomb {

// One cell of a honeycomb puzzle: the top-left corner of its s x s square in
// the picture and its 1-based number.
struct Teil {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;

    constexpr bool operator==(const Teil&) const = default;
};

} // namespace honeycomb
