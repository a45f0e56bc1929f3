/*
 * Splits a count of seconds into hours, minutes and seconds, taking negative counts as zero: 3725
 * gives "1:02:05", on the label "Zeit 1:02:05".
 */
#include "tilbo/Zeittext.h"

#include <cstdio>

namespace tilbo {

std::string zeittext(std::int64_t sekunden) {
    if (sekunden < 0) sekunden = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(sekunden / 3600),
                  static_cast<int>(sekunden % 3600 / 60), static_cast<int>(sekunden % 60));
    return text;
}

std::string Uhrtext(std::int64_t sekunden) {
    return "Zeit " + zeittext(sekunden);
}

} // namespace tilbo
