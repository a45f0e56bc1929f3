#pragma once

#include <string>

namespace common {

// A player's clock text, "hh:mm:ss"; the hours keep counting past 99 and a
// negative time shows as zero.
std::string ClockText(long long sekunden);

} // namespace common
