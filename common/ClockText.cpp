/*
 * Splits a count of seconds into padded hours, minutes and seconds, so 3725 gives "01:02:05".
 */
#include "common/ClockText.h"

#include <cstdio>

namespace common {

std::string ClockText(long long sekunden) {
    if (sekunden < 0) sekunden = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", sekunden / 3600, sekunden / 60 % 60,
                  sekunden % 60);
    return buf;
}

} // namespace common
