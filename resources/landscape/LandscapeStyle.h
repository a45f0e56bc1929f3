#pragma once

#include "platform/gfx/Color.h"

#include <cstdint>
#include <vector>

namespace landscape {

// A row of hills: a sine-shaped ridge shaded from `top` down to `bottom`.
// Heights are fractions of the picture's height, positions of its width.
struct Hills {
    double base = 0.5; // where the ridge runs on average
    double amplitude = 0.05;
    double phase = 0;
    double waves = 1; // half waves across the picture
    gfx::Color top;
    gfx::Color bottom;
};

// What one of our landscapes holds; every picture drawn by code for the
// samples, tools and benchmarks is one of these, so they share one painter.
struct LandscapeStyle {
    gfx::Color skyTop = gfx::Color::FromRgb(0x2E62B8);
    gfx::Color skyHaze = gfx::Color::FromRgb(0xF6D9A8);
    double horizon = 0.55;

    bool sun = true;
    double sunX = 0.75, sunY = 0.2, sunRadius = 0.083; // radius: of the height
    gfx::Color sunFill = gfx::Color::FromRgb(0xFFD23C);
    gfx::Color sunRim = gfx::Color::FromRgb(0xFFB000);
    bool halo = true;
    bool clouds = true;

    std::vector<Hills> hills; // far to near

    bool lake = false; // between `lakeFrom` and `shore`, left to right
    double lakeFrom = 0.58;
    double shore = 0.74;
    double lakeLeft = 0, lakeRight = 1;
    gfx::Color lakeTop = gfx::Color::FromRgb(0x2F6E9E);
    gfx::Color lakeLow = gfx::Color::FromRgb(0x173D63);

    int grassPerMille = 25; // grass strokes per thousand pixels of meadow
    int flowersPerMillion = 1100;
    bool house = true;
    double houseX = 1.0 / 6;
    bool tree = true;
    bool fence = true;
    std::uint32_t seed = 0x2545F491u;
};

// The bar puzzles' samples: a summer afternoon with a house, tree and fence.
LandscapeStyle Afternoon();
// The honeycomb samples: mountains over a lake, a meadow of flowers.
LandscapeStyle Lake();
// The tile puzzles' samples: evening sky, violet hills, a lake and a house.
LandscapeStyle Evening();
// The bar player's small title picture: plain shapes, no texture.
LandscapeStyle Miniature();

} // namespace landscape
