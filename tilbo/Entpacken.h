#pragma once

#include "platform/base/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tilbo {

// Inflates one zlib stream (RFC 1950) completely. Bytes after the end of the
// stream are ignored. A stream cut short gives what could be inflated up to
// the cut (the caller's parse then runs short). Corrupt data, a failed
// checksum or more than `maxBytes` of output is an error.
base::Result<std::vector<std::uint8_t>> Entpacken(std::span<const std::uint8_t> stream,
                                                  std::size_t maxBytes);

} // namespace tilbo
