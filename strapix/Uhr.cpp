#include "strapix/Uhr.h"

#include <cstdio>

namespace strapix {

std::string Uhr::Text() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds_ / 3600, seconds_ / 60 % 60,
                  seconds_ % 60);
    return text;
}

} // namespace strapix
