#pragma once

#include "tilbo/PuxDatei.h"

#include <gtest/gtest.h>

#include <vector>

namespace tilbo_maker::testing {

// Lays every piece of `datei` at its cell less its overhangs, as the player's
// solution view does. Each pixel of the finished picture must be covered by
// exactly one piece; what they show together is returned.
inline gfx::Bitmap Zusammensetzen(const tilbo::PuxDatei& datei) {
    const int w = tilbo::kZelle * datei.Spalten(), h = tilbo::kZelle * datei.Zeilen();
    gfx::Bitmap gelegt(w, h, gfx::PixelFormat::Bgr24, gfx::Color::Black());
    std::vector<int> belegt(static_cast<std::size_t>(w) * h, 0);
    for (int c = 0; c < datei.Spalten(); ++c)
        for (int r = 0; r < datei.Zeilen(); ++r) {
            const tilbo::Tl& t = datei.stuecke[c][r];
            for (int y = 0; y < t.b.Height(); ++y)
                for (int x = 0; x < t.b.Width(); ++x) {
                    const gfx::Color p = t.b.Pixel(x, y);
                    if (p == tilbo::kGrundfarbe) continue;
                    const int gx = tilbo::kZelle * c - t.w0 + x, gy = tilbo::kZelle * r - t.w1 + y;
                    if (!gelegt.Contains(gx, gy)) {
                        ADD_FAILURE() << "piece " << c << "," << r << " reaches out of the puzzle";
                        return gelegt;
                    }
                    ++belegt[static_cast<std::size_t>(gy) * w + gx];
                    gelegt.SetPixel(gx, gy, p);
                }
        }
    for (std::size_t i = 0; i < belegt.size(); ++i)
        if (belegt[i] != 1) {
            ADD_FAILURE() << "pixel " << i % w << "," << i / w << " covered " << belegt[i]
                          << " times";
            break;
        }
    return gelegt;
}

} // namespace tilbo_maker::testing
