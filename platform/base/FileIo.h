#pragma once

#include "platform/base/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace base {

// Reads a whole file. Files larger than `maxBytes` are refused unread.
Result<std::vector<std::uint8_t>> ReadFile(const std::string& path,
                                           std::uint64_t maxBytes = 1ull << 31);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`
// only when everything was written and flushed, so an existing file is never
// left half overwritten. On failure the temporary file is removed. An existing
// file without any write permission is refused, never replaced.
Result<void> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace base
