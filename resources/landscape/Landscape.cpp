/*
 * Paints a landscape from a style, back to front on one bitmap: sky, sun, clouds, ridges, lake,
 * meadow, then house, tree and fence. Some steps draw through the canvas and others set pixels of
 * the same bitmap; the sun's halo, the grass and the tree also read pixels back, so their result
 * depends on the layers already there. One Noise state runs through meadow and tree, so an added
 * or dropped draw shifts everything random after it. The style functions paint nothing: they
 * adjust a LandscapeStyle that starts from the struct's defaults.
 */
#include "resources/landscape/Landscape.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace landscape {
namespace {

using gfx::Color;
using gfx::Point;

// Moves each channel num/den of the way from `a` to `b`: 0 gives `a`, den gives `b`. Callers keep
// num within 0..den and den above 0, as a result outside a byte would wrap in the cast. From 200
// to 100 by 1/3 gives 200 - 33 = 167.
Color Mix(Color a, Color b, int num, int den) {
    auto ch = [&](int x, int y) { return static_cast<std::uint8_t>(x + (y - x) * num / den); };
    return {ch(a.R(), b.R()), ch(a.G(), b.G()), ch(a.B(), b.B())};
}

// Clamps, unlike Mix, because delta may push a channel past either end.
Color Shade(Color c, int delta) {
    auto ch = [&](int x) { return static_cast<std::uint8_t>(std::clamp(x + delta, 0, 255)); };
    return {ch(c.R()), ch(c.G()), ch(c.B())};
}

// Small deterministic noise, so the texture is the same on every run.
struct Noise {
    // Must not be zero: shifts and XORs would keep it zero for good. Landscape therefore sets the
    // lowest bit of the seed.
    std::uint32_t state;
    // Gives 0 to n - 1. An n below 1 counts as 1 and gives 0, but the state still moves on.
    int Next(int n) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<int>(state % static_cast<std::uint32_t>(std::max(n, 1)));
    }
};

void Solid(gfx::Canvas& c, Color fill, Color outline) {
    c.SetBrush({fill, gfx::BrushStyle::Solid});
    c.SetPen({outline, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
}

void Line(gfx::Canvas& c, Color color, int x0, int y0, int x1, int y1) {
    c.SetPen({color, 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void Sky(gfx::Canvas& c, const LandscapeStyle& s, int w, int h) {
    // The gradient runs a fifth of the height past the horizon, so no gap shows behind low ridges.
    // Rows from `end` down keep the haze the bitmap was created with, the colour the gradient
    // approaches.
    const int end = std::max(static_cast<int>(h * (s.horizon + 0.2)), 1);
    for (int y = 0; y < std::min(end, h); ++y) {
        c.SetBrush({Mix(s.skyTop, s.skyHaze, y, end), gfx::BrushStyle::Solid});
        c.FillRect({0, y, w, y + 1});
    }
}

void Sun(gfx::Canvas& c, gfx::Bitmap& b, const LandscapeStyle& s, int w, int h) {
    const int sx = static_cast<int>(w * s.sunX), sy = static_cast<int>(h * s.sunY);
    const int sr = std::max(static_cast<int>(h * s.sunRadius), 6);
    // With its centre outside the picture there is no pixel to take the sky colour from, so the
    // halo is left out and only the disc is drawn.
    if (s.halo && b.Bounds().Contains({sx, sy}))
        for (int k = 10; k >= 1; --k) {
            // The centre pixel is read anew for each ring and already holds the colour of the ring
            // before, so the steps towards pale yellow add up inwards.
            const Color halo = Mix(Color::FromRgb(0xFFF1B8), b.Pixel(sx, sy), k, 11);
            Solid(c, halo, halo);
            // Radii shrink as k falls, so each ring leaves the rim of the larger one visible: with
            // sr = 8 they go from 18 down to 9, just outside the disc.
            const int r = sr + k * sr / 8;
            c.Ellipse(sx - r, sy - r, sx + r, sy + r);
        }
    Solid(c, s.sunFill, s.sunRim);
    c.Ellipse(sx - sr, sy - sr, sx + sr, sy + sr);
}

void Cloud(gfx::Canvas& c, int x, int y, int s) {
    // Pen and brush share a colour, so the overlapping puffs merge without outlines. The greyer
    // base goes on last and covers their lower edges; the whole cloud is 2 * s wide.
    Solid(c, Color::FromRgb(0xF4F7FB), Color::FromRgb(0xF4F7FB));
    c.Ellipse(x, y + s / 3, x + s, y + s);
    c.Ellipse(x + s / 2, y, x + 3 * s / 2, y + 3 * s / 4);
    c.Ellipse(x + s, y + s / 4, x + 2 * s, y + s);
    Solid(c, Color::FromRgb(0xDCE3EE), Color::FromRgb(0xDCE3EE));
    c.Ellipse(x + s / 4, y + 2 * s / 3, x + 7 * s / 4, y + s + s / 6);
}

// The area under a sine-shaped ridge, darker downwards.
void Ridge(gfx::Bitmap& b, const Hills& hills) {
    const int w = b.Width(), h = b.Height();
    const int base = static_cast<int>(h * hills.base),
              amplitude = static_cast<int>(h * hills.amplitude);
    for (int x = 0; x < w; ++x) {
        const double t = static_cast<double>(x) / w;
        // Rows count downwards, so a positive sine raises the ridge. The factor 3.14159 makes
        // `waves` count half waves: 1 is a single hump or hollow when the phase is 0.
        const int ridge =
            base - static_cast<int>(amplitude * std::sin(hills.phase + t * hills.waves * 3.14159));
        // A ridge above the picture starts at row 0, but its shade still counts from the ridge
        // itself. The gradient is 160 pixels long whatever the picture's height: 40 pixels down is
        // a quarter of the way to `bottom`, and from 160 on the colour stays there.
        for (int y = std::max(ridge, 0); y < h; ++y)
            b.SetPixel(x, y, Mix(hills.top, hills.bottom, std::min(y - ridge, 160), 160));
    }
}

// Water with ripples and the sun's glitter.
void Lake(gfx::Bitmap& b, const LandscapeStyle& s) {
    const int w = b.Width(), h = b.Height();
    const int top = static_cast<int>(h * s.lakeFrom), shore = static_cast<int>(h * s.shore);
    const int left = static_cast<int>(w * s.lakeLeft), right = static_cast<int>(w * s.lakeRight);
    const double sunX = w * s.sunX, sunR = h * s.sunRadius;
    for (int y = std::max(top, 0); y < std::min(shore, h); ++y)
        for (int x = std::max(left, 0); x < std::min(right, w); ++x) {
            Color c = Mix(s.lakeTop, s.lakeLow, y - top, std::max(shore - top, 1));
            // y * 0.7 grows by 6 in about 8.6 rows, which is the spacing of the ripples; the sine
            // bends them with a period of about 70 columns.
            if (static_cast<int>(y * 0.7 + 4 * std::sin(x * 0.09)) % 6 == 0)
                c = Mix(c, Color::FromRgb(0xBFE3FF), 1, 3);
            // The glitter widens towards the viewer: it reaches 1.2 sun radii to either side at
            // the lake's top and 2.2 radii 50 rows lower. The test on x + y keeps every fifth
            // pixel, in diagonals, and lays the glitter over any ripple.
            if (std::abs(x - sunX) < sunR * (1.2 + (y - top) * 0.02) && (x + y) % 5 == 0)
                c = Mix(c, Color::FromRgb(0xFFF2B0), 7, 10);
            b.SetPixel(x, y, c);
        }
}

void Meadow(gfx::Canvas& c, gfx::Bitmap& b, const LandscapeStyle& s, Noise& noise) {
    const int w = b.Width(), h = b.Height();
    // With a lake the meadow starts at the shore, so that no blade is rooted in the water;
    // otherwise it starts an eighth of the height below the horizon.
    const int top = static_cast<int>(h * (s.lake ? s.shore : s.horizon + 0.125));
    if (top >= h) return;
    const long area = static_cast<long>(w) * (h - top);
    // The count follows the area, so density stays the same at any size: 4000 pixels at 25 per
    // mille get 100 strokes.
    for (long i = 0; i < area * s.grassPerMille / 1000; ++i) {
        const int x = noise.Next(w), y = top + noise.Next(h - top);
        // A blade takes the colour of the pixel it stands on, shifted by -30 to +19 and so mostly
        // darker. Its tip lies 3 to 6 rows higher and at most one column to the side.
        Line(c, Shade(b.Pixel(x, y), noise.Next(50) - 30), x, y, x + noise.Next(3) - 1,
             y - 3 - noise.Next(4));
    }
    const Color flowers[] = {Color::FromRgb(0xFFFFFF), Color::FromRgb(0xFFE14D),
                             Color::FromRgb(0xE8505B), Color::FromRgb(0xB57EDC)};
    for (long i = 0; i < area * s.flowersPerMillion / 1'000'000; ++i) {
        // Starting 4 rows down keeps the flower, which reaches 2 rows up, below the meadow's top
        // edge. In a meadow of 4 rows or fewer Next gets no positive range and gives 0.
        const int x = noise.Next(w), y = top + 4 + noise.Next(h - top - 4);
        const Color f = flowers[noise.Next(4)];
        Solid(c, f, Shade(f, -60));
        c.Ellipse(x - 2, y - 2, x + 3, y + 3);
    }
}

struct HousePlace {
    int x, y, width, height;
};

// Returns the wall's rectangle, without roof or chimney; Tree and Fence take their place from it.
// The foot stands a tenth of the height below the horizon: at 300 x 200 with horizon 0.55 the wall
// is 60 x 40, its top at 110 + 20 - 40 = 90 and its foot at 130.
HousePlace House(gfx::Canvas& c, const LandscapeStyle& s, int w, int h) {
    const int hw = std::max(w / 5, 12), hh = std::max(h / 5, 8);
    const int hx = static_cast<int>(w * s.houseX),
              hy = static_cast<int>(h * s.horizon) + h / 10 - hh;
    Solid(c, Color::FromRgb(0xF2E2C4), Color::FromRgb(0x7A5A3A));
    c.Rectangle(hx, hy, hx + hw, hy + hh);
    // Siding boards, so the wall is not one flat colour.
    for (int y = hy + 5; y < hy + hh - 1; y += 6)
        Line(c, Color::FromRgb(0xDCC9A6), hx + 1, y, hx + hw - 1, y);
    // The chimney is drawn before the roof, whose slope then hides its lower end.
    Solid(c, Color::FromRgb(0x8E3B2E), Color::FromRgb(0x5A2019));
    c.Rectangle(hx + hw * 2 / 3, hy - hh * 3 / 4, hx + hw * 2 / 3 + hw / 10, hy - hh / 5);
    Solid(c, Color::FromRgb(0xC0462E), Color::FromRgb(0x6E2418));
    const Point roof[] = {
        {hx - hw / 10, hy + 1}, {hx + hw / 2, hy - hh * 2 / 3}, {hx + hw + hw / 10, hy + 1}};
    c.Polygon(roof);
    for (int k = 1; k < 5; ++k) {
        const int y = hy - hh * 2 / 3 + k * (hh * 2 / 3) / 5;
        // Half the roof's width at this row, by similar triangles from the peak. With hw = 60 and
        // hh = 40 the roof is 26 high, and the first line, 5 rows down, reaches 5 * 36 / 26 = 6
        // pixels to either side.
        const int half = (y - (hy - hh * 2 / 3)) * (hw / 2 + hw / 10) / std::max(hh * 2 / 3, 1);
        Line(c, Color::FromRgb(0x9C3520), hx + hw / 2 - half, y, hx + hw / 2 + half, y);
    }
    const int ww = hw / 5;
    for (int k = 0; k < 2; ++k) {
        // On a wall 60 wide the windows cover 7 to 19 and 40 to 52, which leaves the middle to the
        // door at 24 to 36.
        const int wx = hx + hw / 8 + k * (hw / 2 + hw / 20);
        Solid(c, Color::FromRgb(0x9FD3F0), Color::FromRgb(0x5A4030));
        c.Rectangle(wx, hy + hh / 5, wx + ww, hy + hh / 5 + ww);
        Line(c, Color::FromRgb(0x5A4030), wx + ww / 2, hy + hh / 5, wx + ww / 2, hy + hh / 5 + ww);
        Line(c, Color::FromRgb(0x5A4030), wx, hy + hh / 5 + ww / 2, wx + ww, hy + hh / 5 + ww / 2);
    }
    Solid(c, Color::FromRgb(0x7A4B2A), Color::FromRgb(0x4A2C18));
    c.Rectangle(hx + hw * 2 / 5, hy + hh / 2, hx + hw * 2 / 5 + hw / 5, hy + hh);
    Solid(c, Color::FromRgb(0xE0B040), Color::FromRgb(0xE0B040));
    c.Ellipse(hx + hw * 2 / 5 + hw / 7, hy + hh * 3 / 4, hx + hw * 2 / 5 + hw / 7 + 3,
              hy + hh * 3 / 4 + 3);
    return {hx, hy, hw, hh};
}

void Tree(gfx::Canvas& c, gfx::Bitmap& b, HousePlace house, Noise& noise) {
    const int w = b.Width();
    const int hh = house.height;
    // The trunk stands on the same ground line as the house, a twelfth of the picture's width to
    // its right.
    const int tx = house.x + house.width + w / 12, ty = house.y + hh;
    Solid(c, Color::FromRgb(0x6B4226), Color::FromRgb(0x4A2C18));
    c.Rectangle(tx - w / 80, ty - hh * 2 / 3, tx + w / 80 + 1, ty);
    const int cr = hh / 2;
    const Color leaves[] = {Color::FromRgb(0x2F7D32), Color::FromRgb(0x3C9A3F),
                            Color::FromRgb(0x56B35A)};
    const Point blobs[] = {{0, 0}, {-cr / 2, cr / 4}, {cr / 2, cr / 5}, {0, -cr / 3}};
    for (int k = 0; k < 4; ++k) {
        // The blobs go from dark to light, the last two sharing the lightest green, so the crown
        // looks lit from above.
        const Color leaf = leaves[std::min(k, 2)];
        Solid(c, leaf, Shade(leaf, -40));
        const int bx = tx + blobs[k].x, by = ty - hh * 2 / 3 - cr / 3 + blobs[k].y;
        c.Ellipse(bx - cr * 2 / 3, by - cr * 2 / 3, bx + cr * 2 / 3, by + cr * 2 / 3);
    }
    for (int i = 0; i < cr * 3; ++i) {
        const int lx = tx - cr + noise.Next(2 * cr),
                  ly = ty - hh * 2 / 3 - cr + noise.Next(cr * 3 / 2);
        // A house far to the right puts part of the crown outside the picture, where there is no
        // pixel to read.
        if (!b.Bounds().Contains({lx, ly})) continue;
        const Color p = b.Pixel(lx, ly);
        // Only clearly green pixels change, so speckles skip the trunk and the blobs' gaps that
        // show plain sky: leaf 0x3C9A3F passes with green 154 against red 60.
        if (p.G() > p.R() + 40) b.SetPixel(lx, ly, Shade(p, noise.Next(2) ? 35 : -35));
    }
}

void Fence(gfx::Canvas& c, HousePlace house, int w, int h) {
    const int fy = house.y + house.height + h / 40;
    // The fence runs from the left edge to just before the house. A house too close to that edge
    // leaves no room, and nothing is drawn.
    const int end = house.x - w / 30;
    c.SetBrush({Color::FromRgb(0xFAF5EA), gfx::BrushStyle::Solid});
    c.SetPen({Color::FromRgb(0x8A7A60), 1, gfx::PenStyle::Solid, gfx::PenMode::Copy});
    if (end <= 0) return;
    // The rail goes first so that the posts stand in front of it. Their sizes are in pixels and do
    // not grow with the picture.
    c.Rectangle(0, fy + 6, end, fy + 10);
    for (int x = 4; x < end; x += 14)
        c.Rectangle(x, fy, x + 6, fy + 22);
}

} // namespace

gfx::Bitmap Landscape(const LandscapeStyle& s, int width, int height) {
    gfx::Bitmap b(width, height, gfx::PixelFormat::Bgr24, s.skyHaze);
    if (width <= 0 || height <= 0) return b;
    gfx::Canvas c(b);
    Noise noise{s.seed | 1u};
    Sky(c, s, width, height);
    if (s.sun) Sun(c, b, s, width, height);
    if (s.clouds) {
        Cloud(c, width / 10, height / 9, width / 9);
        Cloud(c, width / 2 - width / 12, height / 14, width / 14);
    }
    // Each ridge fills everything below it, so the list must run from far to near or a distant
    // hill would cover a closer one.
    for (const Hills& hills : s.hills)
        Ridge(b, hills);
    if (s.lake) Lake(b, s);
    // Grass and flowers are strewn before the house is drawn, so the wall covers those that fall
    // behind it.
    Meadow(c, b, s, noise);
    if (s.house) {
        const HousePlace house = House(c, s, width, height);
        if (s.tree) Tree(c, b, house, noise);
        if (s.fence) Fence(c, house, width, height);
    }
    return b;
}

LandscapeStyle Afternoon() {
    LandscapeStyle s;
    s.hills = {
        {0.5, 1.0 / 14, 0.3, 2.2, Color::FromRgb(0x8FA8C8), Color::FromRgb(0x7C9A86)},
        {0.55 + 1.0 / 30, 1.0 / 16, 1.7, 1.6, Color::FromRgb(0x6FAF4F), Color::FromRgb(0x3E7A34)},
        {0.55 + 1.0 / 6, 1.0 / 22, 4.0, 1.1, Color::FromRgb(0x8CC63F), Color::FromRgb(0x4F8F2A)}};
    return s;
}

// An overload of the lake painter above, told apart by taking no arguments. The near hill's base
// at 0.75 lies by the shore at 0.76: the water is painted over the hills, so the green left in
// front of it begins at the shore.
LandscapeStyle Lake() {
    LandscapeStyle s;
    s.skyTop = Color::FromRgb(0x1E4FA8);
    s.skyHaze = Color::FromRgb(0xF6C58A);
    s.horizon = 0.58;
    s.sunX = 0.72;
    s.sunY = 0.24;
    s.sunRadius = 0.09;
    s.sunFill = Color::FromRgb(0xFFD23F);
    s.sunRim = Color::FromRgb(0xFFE066);
    s.hills = {{0.46, 0.12, 0.4, 3.0, Color::FromRgb(0x8193B5), Color::FromRgb(0x6A7FA6)},
               {0.56, 0.07, 1.7, 2.2, Color::FromRgb(0x4F7D55), Color::FromRgb(0x3D6B45)},
               {0.75, 0.02, 0.9, 6.0, Color::FromRgb(0x6EAA40), Color::FromRgb(0x35661F)}};
    s.lake = true;
    s.shore = 0.76;
    s.grassPerMille = 30;
    s.flowersPerMillion = 1800;
    s.house = false;
    s.seed = 12345;
    return s;
}

// The lake ends at 0.62 of the width, left of the house at 0.70. The tree lands at about 0.70 +
// 0.20 + 0.08 = 0.98, so the right edge cuts its crown.
LandscapeStyle Evening() {
    LandscapeStyle s;
    s.skyTop = Color::FromRgb(0x1B2A6B);
    s.skyHaze = Color::FromRgb(0xF6A55A);
    s.horizon = 0.62;
    s.sunX = 0.72;
    s.sunY = 0.30;
    s.sunRadius = 0.09;
    s.sunFill = Color::FromRgb(0xFFF4B0);
    s.sunRim = Color::FromRgb(0xFFC840);
    s.clouds = false;
    s.hills = {{0.48, 0.06, 0.6, 2.2, Color::FromRgb(0x6C5B9E), Color::FromRgb(0x4A3F7A)},
               {0.56, 0.05, 2.0, 1.3, Color::FromRgb(0x3F8A3A), Color::FromRgb(0x1F5A25)}};
    s.lake = true;
    s.lakeFrom = 0.74;
    s.shore = 0.94;
    s.lakeLeft = 0.08;
    s.lakeRight = 0.62;
    s.lakeTop = Color::FromRgb(0x2E5FA8);
    s.lakeLow = Color::FromRgb(0x7FB2E0);
    s.houseX = 0.70;
    s.fence = false;
    s.flowersPerMillion = 0;
    s.grassPerMille = 10;
    s.seed = 77;
    return s;
}

// Without grass, flowers and tree no noise is drawn, so the seed has no effect on this picture.
LandscapeStyle Miniature() {
    LandscapeStyle s;
    s.skyTop = Color::FromRgb(0x5E92CC);
    s.skyHaze = Color::FromRgb(0xC4DEF0);
    s.horizon = 0.5;
    s.sunX = 0.78;
    s.sunY = 0.28;
    s.sunRadius = 0.16;
    s.sunFill = Color::FromRgb(0xF8D048);
    s.sunRim = Color::FromRgb(0xE8A830);
    s.halo = false;
    s.clouds = false;
    s.hills = {{0.45, 0.08, 0.2, 2.4, Color::FromRgb(0x7FAE5A), Color::FromRgb(0x6E9A4E)},
               {0.7, 0.08, 2.6, 1.6, Color::FromRgb(0x4E8A3A), Color::FromRgb(0x3E7030)}};
    s.grassPerMille = 0;
    s.flowersPerMillion = 0;
    s.houseX = 0.25;
    s.tree = false;
    s.fence = false;
    return s;
}

} // namespace landscape
