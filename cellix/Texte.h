#pragma once

#include "common/ClockText.h"

#include <string>

namespace cellix {

// The play time as "hh:mm:ss" (hours keep counting past 99).
using common::ClockText;

// The remaining cells: `vorsatz` (empty after a load, then "noch "), the
// count and " Teil", with "e" unless the count is 1.
std::string RestText(const std::string& vorsatz, int rest);

} // namespace cellix
