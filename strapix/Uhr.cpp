/*
 * Turns the clock's seconds, kept within one day, into text.
 */
#include "strapix/Uhr.h"

#include "common/ClockText.h"

namespace strapix {

std::string Uhr::Text() const {
    return common::ClockText(seconds_);
}

} // namespace strapix
