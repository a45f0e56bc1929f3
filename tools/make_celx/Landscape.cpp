/*
 * Paints a landscape in two passes. The first gives each pixel a colour by comparing its row with
 * the ridge, horizon and shore heights of its column; the second draws the sun disc and the
 * flowers over it through a canvas on the same bitmap. Heights scale with the picture, while the
 * waves and textures are fixed in pixels, so a wider picture shows more hills rather than
 * stretched ones. The random numbers start from a constant, so they repeat on each run.
 */
#include "tools/make_celx/Landscape.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace make_celx {

namespace {

std::uint8_t Clamp(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

// `t` may leave 0..1: a negative one moves away from `b`, and Clamp keeps each channel within a
// byte.
gfx::Color Mix(gfx::Color a, gfx::Color b, double t) {
    return gfx::Color(Clamp(a.R() + (b.R() - a.R()) * t), Clamp(a.G() + (b.G() - a.G()) * t),
                      Clamp(a.B() + (b.B() - a.B()) * t));
}

// A ridge line: the sum of a few sines, in pixels from the top.
double Ridge(double x, double base, double amp, double phase) {
    // The weights add up to 1, so the line stays within `amp` of `base`. Rows count downwards, so
    // subtracting makes a positive sum a summit.
    return base -
           amp * (0.55 * std::sin(x * 0.011 + phase) + 0.3 * std::sin(x * 0.027 + 2 * phase) +
                  0.15 * std::sin(x * 0.063 + 3 * phase));
}

} // namespace

gfx::Bitmap Landscape(int width, int height) {
    gfx::Bitmap b(width, height);
    const double w = width, h = height;
    const double horizon = h * 0.58;
    const gfx::Color skyTop = gfx::Color::FromRgb(0x1E4FA8), skyLow = gfx::Color::FromRgb(0xF6C58A);
    const gfx::Color farHill = gfx::Color::FromRgb(0x6A7FA6),
                     nearHill = gfx::Color::FromRgb(0x3D6B45);
    const gfx::Color lakeTop = gfx::Color::FromRgb(0x2F6E9E),
                     lakeLow = gfx::Color::FromRgb(0x173D63);
    const gfx::Color meadow = gfx::Color::FromRgb(0x5E9A35),
                     meadowLow = gfx::Color::FromRgb(0x35661F);
    const double sunX = w * 0.72, sunY = h * 0.24, sunR = h * 0.09;

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            gfx::Color c;
            const double far = Ridge(x, horizon - h * 0.12, h * 0.14, 0.4);
            const double nearLine = Ridge(x + 300, horizon - h * 0.02, h * 0.08, 1.7);
            const double shore = h * 0.74 + h * 0.03 * std::sin(x * 0.02);
            // The order of the tests is the order of depth: the first match wins, so each branch
            // can rely on the row being at or below the lines already tested.
            if (y < far) {
                c = Mix(skyTop, skyLow, y / far);
                const double d = std::hypot(x - sunX, y - sunY);
                // The glow reaches three radii and fades with the square: at 1.5 radii its share
                // is 0.5 squared, 0.25.
                if (d < sunR * 3)
                    c = Mix(c, gfx::Color::FromRgb(0xFFF2B0), std::pow(1 - d / (sunR * 3), 2));
                // Soft bands of cloud.
                const double cloud =
                    std::sin(x * 0.018 + y * 0.05) * std::sin(x * 0.007 - y * 0.11);
                // The product of sines is at most 1, so the white share ends at 0.45 * 1.6 = 0.72
                // and some sky always shows through.
                if (cloud > 0.55 && y < h * 0.35)
                    c = Mix(c, gfx::Color::White(), (cloud - 0.55) * 1.6);
            } else if (y < nearLine && y < horizon) {
                // Lighter towards the summits, as in haze.
                c = Mix(farHill, skyLow, 0.35 * (1 - (y - far) / (horizon - far + 1)));
            } else if (y < horizon) {
                // The share runs from -0.3 to 0.3, giving patches both hazier and stronger than
                // the plain hill colour.
                c = Mix(nearHill, farHill, 0.3 * std::sin(x * 0.05) * std::sin(y * 0.3));
            } else if (y < shore) {
                c = Mix(lakeTop, lakeLow, (y - horizon) / (shore - horizon));
                // Ripples and the sun's glitter on the water.
                if (static_cast<int>(y * 0.7 + 4 * std::sin(x * 0.09)) % 6 == 0)
                    c = Mix(c, gfx::Color::FromRgb(0xBFE3FF), 0.35);
                // The glitter widens towards the viewer: 50 rows below the horizon it reaches 1.2
                // + 1.0 = 2.2 sun radii to each side.
                if (std::abs(x - sunX) < sunR * (1.2 + (y - horizon) * 0.02) && (x + y) % 5 == 0)
                    c = Mix(c, gfx::Color::FromRgb(0xFFF2B0), 0.7);
            } else {
                c = Mix(meadow, meadowLow, (y - shore) / (h - shore + 1));
                // Hits one pixel in eleven along a row, shifted from row to row.
                if ((x * 13 + y * 7) % 11 == 0) c = Mix(c, gfx::Color::FromRgb(0xA8D86E), 0.5);
            }
            b.SetPixel(x, y, c);
        }

    gfx::Canvas canvas(b);
    canvas.SetPen({.color = gfx::Color::FromRgb(0xFFE066)});
    canvas.SetBrush({.color = gfx::Color::FromRgb(0xFFD23F)});
    canvas.Ellipse(static_cast<int>(sunX - sunR), static_cast<int>(sunY - sunR),
                   static_cast<int>(sunX + sunR), static_cast<int>(sunY + sunR));

    // Flowers across the meadow, larger towards the front.
    const gfx::Color petals[] = {gfx::Color::FromRgb(0xE8384F), gfx::Color::FromRgb(0xFDD835),
                                 gfx::Color::FromRgb(0xFFFFFF), gfx::Color::FromRgb(0x9C4DCC)};
    std::uint32_t seed = 12345;
    // Unsigned overflow wraps, as the generator needs. The low eight bits are dropped because they
    // repeat in short cycles. Each flower draws x, y and colour in this order, so an extra call
    // changes all that follow.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    const int meadowTop = static_cast<int>(h * 0.79);
    for (int i = 0; i < width / 6; ++i) {
        const int x = static_cast<int>(next() % std::max(1, width));
        const int y = meadowTop + static_cast<int>(next() % std::max(1, height - meadowTop));
        // With 80 meadow rows, a flower 40 rows down gets 2 + 3 = 5.
        const int r = 2 + (y - meadowTop) * 6 / std::max(1, height - meadowTop);
        canvas.SetPen({.color = gfx::Color::FromRgb(0x2E5A1A)});
        // The stem starts at the centre and is drawn first, so the petals cover its upper end.
        canvas.MoveTo(x, y);
        canvas.LineTo(x, y + 3 * r);
        const gfx::Color p = petals[next() % 4];
        canvas.SetPen({.color = p});
        canvas.SetBrush({.color = p});
        canvas.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
        canvas.SetPen({.color = gfx::Color::FromRgb(0xF9A825)});
        canvas.SetBrush({.color = gfx::Color::FromRgb(0xF9A825)});
        // For r = 2, r / 3 is 0 and the + 1 keeps the box from being empty.
        canvas.Ellipse(x - r / 3, y - r / 3, x + r / 3 + 1, y + r / 3 + 1);
    }
    return b;
}

} // namespace make_celx
