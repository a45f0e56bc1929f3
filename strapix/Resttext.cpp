/*
 * Builds the count text: 3 of 7 gives "noch 3 Teile ", 7 of 7 gives " 7 Teile ".
 */
#include "strapix/Resttext.h"

namespace strapix {

std::string Resttext(int remaining, int total) {
    if (remaining <= 0) return {};
    const std::string prefix = remaining == total ? "" : "noch";
    const std::string suffix = remaining == 1 ? "" : "e";
    return prefix + " " + std::to_string(remaining) + " Teil" + suffix + " ";
}

} // namespace strapix
