#include "strapix/Uhr.h"

#include "common/Zeittext.h"

namespace strapix {

std::string Uhr::Text() const {
    return common::Zeittext(seconds_);
}

} // namespace strapix
