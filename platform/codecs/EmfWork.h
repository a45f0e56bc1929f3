#pragma once

#include <cstdint>
#include <span>

namespace codecs {

// The SVG renderer behind EMF fills every shape over its whole area, runs
// each edge down every row it crosses and keeps a node of memory for every
// record: 100,000 ellipses over the picture take minutes. This estimates
// that work from the records (checked to lie inside `data`), drawn into a
// picture of `width` x `height` pixels, in the mapping modes and world
// transforms the records set. False when it would take more than about a
// second, or more memory than a picture may cost.
bool EmfWorkWithinBudget(std::span<const std::uint8_t> data, int width, int height);

} // namespace codecs
