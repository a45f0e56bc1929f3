#pragma once

// The tint's code paths one by one, so that the tests can hold every path
// this machine can take against the formula. The programs call Tint.h,
// which picks the fastest path once.

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"

#include <vector>

namespace gfx::tint {

enum class Path {
    Portable, // plain C++ (vectorised by the compiler where it can)
    Avx2,     // x86 with AVX2, chosen at run time
};

// The paths this machine can run; Portable always.
std::vector<Path> Available();

// The path Tint.h takes on this machine.
Path Chosen();

// gfx::CopyTintedOutside by `path`: `picture` (the size of `source`, 24-bit,
// possibly `source` itself) becomes `source` tinted outside `kept`.
void TintOutsideBy(Path path, const Bitmap& source, Rect kept, Color toward, Bitmap& picture);

// gfx::TintTwoThirds by `path`.
void TintTwoThirdsBy(Path path, const std::uint8_t* from, std::uint8_t* to, int pixels,
                     Color toward);

} // namespace gfx::tint
