#pragma once

#include <cstdint>
#include <string>

namespace tilbo {

// Elapsed play time as H:MM:SS (hours without a leading zero).
std::string zeittext(std::int64_t sekunden);

// The clock label's text: "Zeit " and the time.
std::string Uhrtext(std::int64_t sekunden);

} // namespace tilbo
