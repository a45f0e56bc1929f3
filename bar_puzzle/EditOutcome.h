#pragma once

#include <string_view>

namespace bar_puzzle {

// What a click on the bars did. `status` is the text for the status line,
// empty when the click is ignored altogether.
struct EditOutcome {
    enum Kind { Changed, OnLine, Refused, Ignored };
    Kind kind = Ignored;
    std::string_view status;
};

} // namespace bar_puzzle
