#pragma once

#include <string>

namespace strapix {

// Text of the remaining-count label: "noch" is left out before the first
// drop, the singular only for the last bar. Empty when nothing remains.
std::string Resttext(int remaining, int total);

} // namespace strapix
