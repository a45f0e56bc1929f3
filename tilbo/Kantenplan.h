#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tilbo {

// Edge codes of every piece of a puzzle, [column][row], each left, top,
// right, bottom (0 knob, 1 socket, 2 straight).
struct Kantenplan {
    int spalten = 0;
    int zeilen = 0;
    std::vector<std::vector<std::array<std::uint8_t, 4>>> bu;
};

// Straight sides on the border; between neighbours one knob meets one
// socket, which side gets the knob chosen from `saat`.
Kantenplan ZufallsKanten(int spalten, int zeilen, std::uint32_t saat);

} // namespace tilbo
