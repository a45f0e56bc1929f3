#pragma once

#include "platform/gfx/Point.h"

#include <cstdint>
#include <span>
#include <vector>

namespace codecs {

// The sizes a HEIF decoder works at, beside the sizes the items claim: the
// pictures the HEVC sequence parameter sets state ('hvcC' properties) and
// the canvases of grid and overlay items (their descriptors). The decoder
// allocates for these whatever the rest of the file says, so they are held
// to the same rule. Lists what can be read; a malformed part ends its walk.
std::vector<gfx::Size> HeifWorkSizes(std::span<const std::uint8_t> file);

} // namespace codecs
