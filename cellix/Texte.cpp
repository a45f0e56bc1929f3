#include "cellix/Texte.h"

#include <cstdio>

namespace cellix {

std::string Zeittext(long long sekunden) {
    if (sekunden < 0) sekunden = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", sekunden / 3600, sekunden / 60 % 60,
                  sekunden % 60);
    return buf;
}

std::string RestText(const std::string& vorsatz, int rest) {
    return vorsatz + std::to_string(rest) + " Teil" + (rest == 1 ? "" : "e");
}

} // namespace cellix
