/*
 * Builds the caption for the remaining cells, such as "noch 5 Teile" or "1 Teil".
 */
#include "cellix/Texte.h"

namespace cellix {

std::string RestText(const std::string& vorsatz, int rest) {
    return vorsatz + std::to_string(rest) + " Teil" + (rest == 1 ? "" : "e");
}

} // namespace cellix
