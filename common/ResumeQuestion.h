#pragma once

#include <string>

namespace common {

// Asks whether to take up the kept game of the puzzle just opened, in a
// question box captioned `titel`; true for Ja.
bool AskToResume(const std::string& titel);

} // namespace common
