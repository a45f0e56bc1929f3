#pragma once

#include "platform/gfx/Color.h"

#include <string>

namespace gfx {

// A font as the programs name it. `height` is the pixel height of the em;
// the programs' point sizes convert with PointsToPixels (96 dpi).
struct Font {
    std::string name = "MS Sans Serif";
    int height = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = Color::Black();

    static constexpr int PointsToPixels(int points) {
        // round(points * 96 / 72), halves up as the toolkit does
        return (points * 96 * 2 + 72) / (72 * 2);
    }
    // The family the suite's windows and pictures write in.
    static Font Arial(int height, bool bold = false, Color color = Color::Black()) {
        Font f;
        f.name = "Arial";
        f.height = height;
        f.bold = bold;
        f.color = color;
        return f;
    }

    bool operator==(const Font&) const = default;
};

} // namespace gfx
