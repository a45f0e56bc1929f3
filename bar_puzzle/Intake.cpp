/*
 * Chooses the working size of a picture and the cell side to start with.
 */
#include "bar_puzzle/Intake.h"

#include <cmath>

namespace bar_puzzle {

gfx::Size FitSize(int width, int height, int flaeche) {
    if (width <= 0 || height <= 0) return {0, 0};
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    gfx::Size s{width, height};
    // std::nearbyint rounds halves to even in the default rounding mode.
    if (width > height) {
        if (width > flaeche) {
            s.width = flaeche;
            // A 1000 x 600 picture in an area of 648 becomes 648 wide and 648 * 0.6 = 388.8,
            // rounded to 389, high.
            s.height = static_cast<int>(std::nearbyint(static_cast<double>(flaeche) * ratio));
        }
    } else if (height > flaeche) {
        s.height = flaeche;
        s.width = static_cast<int>(std::nearbyint(static_cast<double>(flaeche) / ratio));
    }
    return s;
}

int StartMass(int width, int height) {
    return width >= 275 && height >= 275 ? kDefaultMass : kMinMass;
}

} // namespace bar_puzzle
