#pragma once

namespace bar_puzzle {

// What reading a .stpx file came to; the player has one message for each
// failure kind.
enum class StpxOutcome {
    Ok,
    WrongMagic, // not a file of this version: nothing after the magic was read
    Failed,     // cannot be opened, ends early, bad values, unreadable picture
    Refused,    // the caller's check refused the picture's size before it was decoded
};

} // namespace bar_puzzle
