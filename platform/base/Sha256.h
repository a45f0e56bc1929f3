#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace base {

// The SHA-256 digest of `bytes` (FIPS 180-4). Names a file by its content:
// the same bytes give the same name wherever the file lies.
// `fast` uses the processor's SHA instructions where it has them; the plain
// rounds are the reference the tests hold them against.
std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes, bool fast = true);

// `n` blocks of 64 bytes into the state `h`.
void Sha256Blocks(std::uint32_t h[8], const std::uint8_t* p, std::size_t n, bool fast = true);

} // namespace base
