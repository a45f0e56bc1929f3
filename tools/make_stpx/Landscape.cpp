/*
 * Paints a landscape with a house, a tree and a fence from back to front, so each later layer
 * covers what lies behind it. Canvas shapes and direct pixel writes share one bitmap, and several
 * steps read back colours already painted, which makes the order of the steps part of the result.
 * One noise generator serves grass, flowers and leaves in turn, so a draw added early changes
 * everything random after it.
 */
#include "tools/make_stpx/Landscape.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace make_stpx {
namespace {

using gfx::Color;
using gfx::Point;

// Whole-number blend: num = 0 gives `a`, num = den gives `b`. A channel going from 46 to 246 at 1
// of 2 becomes 146. `num` has to stay within 0..den for the result to fit a byte.
Color Mix(Color a, Color b, int num, int den) {
    auto ch = [&](int x, int y) { return static_cast<std::uint8_t>(x + (y - x) * num / den); };
    return {ch(a.R(), b.R()), ch(a.G(), b.G()), ch(a.B(), b.B())};
}

// Clamping stops 250 + 35 at 255 instead of letting it wrap to a dark value.
Color Shade(Color c, int delta) {
    auto ch = [&](int x) { return static_cast<std::uint8_t>(std::clamp(x + delta, 0, 255)); };
    return {ch(c.R()), ch(c.G()), ch(c.B())};
}

// Small deterministic noise, so the texture is the same on every run.
struct Noise {
    // Must not be zero: shifts and exclusive-ors would then yield zero forever.
    std::uint32_t state = 0x2545F491u;
    // Gives 0..n-1; `n` must be positive, which callers ensure with std::max where a height could
    // run out.
    int Next(int n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % static_cast<std::uint32_t>(n));
    }
};

// Brush and pen stay set until changed, so a later SetPen alone keeps this fill.
void Solid(gfx::Canvas& c, Color fill, Color outline) {
    c.SetBrush({fill, gfx::BrushStyle::Solid});
    c.SetPen({outline, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
}

// A hill as the area under a sine-shaped ridge, shaded darker downwards.
void Hill(gfx::Bitmap& b, int baseY, int amplitude, double phase, double waves, Color top,
          Color bottom) {
    const int w = b.Width(), h = b.Height();
    for (int x = 0; x < w; ++x) {
        const double t = static_cast<double>(x) / w;
        // Pi times `waves` makes `waves` count half periods across the width; a positive sine
        // lifts the ridge, since rows count downwards.
        const int ridge =
            baseY - static_cast<int>(amplitude * std::sin(phase + t * waves * 3.14159));
        // Starts at the top edge if the ridge lies above it, but still shades from the true ridge.
        // 80 rows below it the colours are mixed evenly, and from 160 on `bottom` stays.
        for (int y = std::max(ridge, 0); y < h; ++y)
            b.SetPixel(x, y, Mix(top, bottom, std::min(y - ridge, 160), 160));
    }
}

// Three light puffs span twice `s`; the greyer ellipse comes last to shade their underside.
void Cloud(gfx::Canvas& c, int x, int y, int s) {
    Solid(c, Color::FromRgb(0xF4F7FB), Color::FromRgb(0xF4F7FB));
    c.Ellipse(x, y + s / 3, x + s, y + s);
    c.Ellipse(x + s / 2, y, x + 3 * s / 2, y + 3 * s / 4);
    c.Ellipse(x + s, y + s / 4, x + 2 * s, y + s);
    Solid(c, Color::FromRgb(0xDCE3EE), Color::FromRgb(0xDCE3EE));
    c.Ellipse(x + s / 4, y + 2 * s / 3, x + 7 * s / 4, y + s + s / 6);
}

} // namespace

gfx::Bitmap DrawLandscape(int width, int height) {
    gfx::Bitmap b(width, height);
    gfx::Canvas c(b);
    const int horizon = height * 11 / 20;

    // Sky: deep blue at the top to a warm haze near the horizon.
    for (int y = 0; y < horizon + height / 5; ++y) {
        // The gradient runs a fifth of the height past the horizon, so no unpainted gap shows
        // where the far ridge dips below it.
        const Color top = Color::FromRgb(0x2E62B8), haze = Color::FromRgb(0xF6D9A8);
        c.SetBrush({Mix(top, haze, y, horizon + height / 5), gfx::BrushStyle::Solid});
        c.FillRect({0, y, width, y + 1});
    }

    // Sun with a soft halo.
    const int sx = width * 3 / 4, sy = height / 5, sr = std::max(height / 12, 6);
    for (int k = 10; k >= 1; --k) {
        // Rings shrink from k = 10 to 1, and each reads the centre that the one before has just
        // painted, so the warm tint builds up: 1/11 in the outermost ring, then 2/11 on top of
        // that. With sr = 40 the outermost radius is 90.
        const Color sky = b.Pixel(sx, sy);
        const Color halo = Mix(Color::FromRgb(0xFFF1B8), sky, k, 11);
        Solid(c, halo, halo);
        const int r = sr + k * sr / 8;
        c.Ellipse(sx - r, sy - r, sx + r, sy + r);
    }
    Solid(c, Color::FromRgb(0xFFD23C), Color::FromRgb(0xFFB000));
    c.Ellipse(sx - sr, sy - sr, sx + sr, sy + sr);

    Cloud(c, width / 10, height / 9, width / 9);
    Cloud(c, width / 2 - width / 12, height / 14, width / 14);

    // Three rows of hills, far to near.
    Hill(b, horizon - height / 20, height / 14, 0.3, 2.2, Color::FromRgb(0x8FA8C8),
         Color::FromRgb(0x7C9A86));
    Hill(b, horizon + height / 30, height / 16, 1.7, 1.6, Color::FromRgb(0x6FAF4F),
         Color::FromRgb(0x3E7A34));
    Hill(b, horizon + height / 6, height / 22, 4.0, 1.1, Color::FromRgb(0x8CC63F),
         Color::FromRgb(0x4F8F2A));

    // Meadow texture: short grass strokes and flowers.
    Noise noise;
    const int meadowTop = horizon + height / 8;
    // One stroke per 40 pixels of the whole picture: 640 x 480 gives 7680.
    for (int i = 0; i < width * height / 40; ++i) {
        const int x = noise.Next(width),
                  y = meadowTop + noise.Next(std::max(height - meadowTop, 1));
        const Color base = b.Pixel(x, y);
        // The change runs from -30 to 19, so strokes darken more often than they lighten.
        c.SetPen({Shade(base, noise.Next(50) - 30), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(x, y);
        c.LineTo(x + noise.Next(3) - 1, y - 3 - noise.Next(4));
    }
    const Color flowers[] = {Color::FromRgb(0xFFFFFF), Color::FromRgb(0xFFE14D),
                             Color::FromRgb(0xE8505B), Color::FromRgb(0xB57EDC)};
    for (int i = 0; i < width * height / 900; ++i) {
        const int x = noise.Next(width),
                  y = meadowTop + 10 + noise.Next(std::max(height - meadowTop - 10, 1));
        const Color f = flowers[noise.Next(4)];
        Solid(c, f, Shade(f, -60));
        c.Ellipse(x - 2, y - 2, x + 3, y + 3);
    }

    // House: walls, roof, chimney, windows and door.
    const int hw = width / 5, hh = height / 5;
    // Puts the foot of the wall a tenth of the height below the horizon: for 400 rows, hh is 80,
    // hy 180 and the foot 260.
    const int hx = width / 6, hy = horizon + height / 10 - hh;
    Solid(c, Color::FromRgb(0xF2E2C4), Color::FromRgb(0x7A5A3A));
    c.Rectangle(hx, hy, hx + hw, hy + hh);
    // Siding boards, so the wall is not one flat colour.
    c.SetPen({Color::FromRgb(0xDCC9A6), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int y = hy + 5; y < hy + hh - 1; y += 6) {
        c.MoveTo(hx + 1, y);
        c.LineTo(hx + hw - 1, y);
    }
    Solid(c, Color::FromRgb(0x8E3B2E), Color::FromRgb(0x5A2019));
    // The chimney comes before the roof, which then hides its lower end.
    c.Rectangle(hx + hw * 2 / 3, hy - hh * 3 / 4, hx + hw * 2 / 3 + hw / 10, hy - hh / 5);
    Solid(c, Color::FromRgb(0xC0462E), Color::FromRgb(0x6E2418));
    const Point roof[] = {
        {hx - hw / 10, hy + 1}, {hx + hw / 2, hy - hh * 2 / 3}, {hx + hw + hw / 10, hy + 1}};
    c.Polygon(roof);
    c.SetPen({Color::FromRgb(0x9C3520), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    for (int k = 1; k < 5; ++k) {
        const int y = hy - hh * 2 / 3 + k * (hh * 2 / 3) / 5;
        const int half = (y - (hy - hh * 2 / 3)) * (hw / 2 + hw / 10) / (hh * 2 / 3);
        c.MoveTo(hx + hw / 2 - half, y);
        c.LineTo(hx + hw / 2 + half, y);
    }
    const int ww = hw / 5;
    for (int k = 0; k < 2; ++k) {
        // For hw = 200 the windows start at 25 and 135 and are 40 wide, leaving 25 on either side
        // and room for the door between them.
        const int wx = hx + hw / 8 + k * (hw / 2 + hw / 20);
        Solid(c, Color::FromRgb(0x9FD3F0), Color::FromRgb(0x5A4030));
        c.Rectangle(wx, hy + hh / 5, wx + ww, hy + hh / 5 + ww);
        c.SetPen({Color::FromRgb(0x5A4030), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
        c.MoveTo(wx + ww / 2, hy + hh / 5);
        c.LineTo(wx + ww / 2, hy + hh / 5 + ww);
        c.MoveTo(wx, hy + hh / 5 + ww / 2);
        c.LineTo(wx + ww, hy + hh / 5 + ww / 2);
    }
    Solid(c, Color::FromRgb(0x7A4B2A), Color::FromRgb(0x4A2C18));
    c.Rectangle(hx + hw * 2 / 5, hy + hh / 2, hx + hw * 2 / 5 + hw / 5, hy + hh);
    Solid(c, Color::FromRgb(0xE0B040), Color::FromRgb(0xE0B040));
    c.Ellipse(hx + hw * 2 / 5 + hw / 7, hy + hh * 3 / 4, hx + hw * 2 / 5 + hw / 7 + 3,
              hy + hh * 3 / 4 + 3);

    // Tree beside the house.
    const int tx = hx + hw + width / 12, ty = hy + hh;
    Solid(c, Color::FromRgb(0x6B4226), Color::FromRgb(0x4A2C18));
    c.Rectangle(tx - width / 80, ty - hh * 2 / 3, tx + width / 80, ty);
    const int cr = hh / 2;
    const Color leaves[] = {Color::FromRgb(0x2F7D32), Color::FromRgb(0x3C9A3F),
                            Color::FromRgb(0x56B35A)};
    const Point blobs[] = {{0, 0}, {-cr / 2, cr / 4}, {cr / 2, cr / 5}, {0, -cr / 3}};
    for (int k = 0; k < 4; ++k) {
        // Four blobs share three greens; the index stops at 2, so the last two are both the
        // lightest.
        const Color leaf = leaves[std::min(k, 2)];
        Solid(c, leaf, Shade(leaf, -40));
        const int bx = tx + blobs[k].x, by = ty - hh * 2 / 3 - cr / 3 + blobs[k].y;
        c.Ellipse(bx - cr * 2 / 3, by - cr * 2 / 3, bx + cr * 2 / 3, by + cr * 2 / 3);
    }
    for (int i = 0; i < cr * 3; ++i) {
        const int lx = tx - cr + noise.Next(2 * cr),
                  ly = ty - hh * 2 / 3 - cr + noise.Next(cr * 3 / 2);
        // Speckles only pixels whose green exceeds red by more than 40: the leaf 0x2F7D32 has 125
        // against 47 and passes, the trunk 0x6B4226 has 66 against 107 and keeps its colour.
        if (b.Pixel(lx, ly).G() > b.Pixel(lx, ly).R() + 40)
            b.SetPixel(lx, ly, Shade(b.Pixel(lx, ly), noise.Next(2) ? 35 : -35));
    }

    // Fence in front.
    const int fy = hy + hh + height / 40;
    c.SetBrush({Color::FromRgb(0xFAF5EA), gfx::BrushStyle::Solid});
    c.SetPen({Color::FromRgb(0x8A7A60), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    // The rail is drawn first so that the posts, one every 14 pixels, stand in front of it.
    c.Rectangle(0, fy + 6, hx - width / 30, fy + 10);
    for (int x = 4; x < hx - width / 30; x += 14)
        c.Rectangle(x, fy, x + 6, fy + 22);
    return b;
}

} // namespace make_stpx
