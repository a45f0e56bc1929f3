#pragma once

// The blend of text coverage into pixels, path by path, so that the tests
// can hold every path this machine can take against the formula. Text
// drawing picks the fastest path once.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx::textblend {

enum class Path {
    Bytes, // one byte at a time
    Sse2,  // 16 bytes a step (x86)
    Avx2,  // 32 bytes a step (x86 with AVX2, chosen at run time)
};

// The paths this machine can run; Bytes always.
std::vector<Path> Available();

// d[i] = (d[i] * (255 - a[i]) + ink[i] * a[i] + 127) / 255 for i < n, by
// `path`; a vector path takes rows shorter than its vector byte by byte.
void BlendBy(Path path, std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* ink,
             std::size_t n);

} // namespace gfx::textblend
