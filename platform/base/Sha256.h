#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace base {

// The SHA-256 digest of `bytes` (FIPS 180-4). Names a file by its content:
// the same bytes give the same name wherever the file lies.
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

} // namespace base
