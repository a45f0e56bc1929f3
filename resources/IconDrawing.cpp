#include "resources/IconDrawing.h"

#include "platform/gfx/Resample.h"

#include <algorithm>
#include <vector>

namespace resources {
namespace {

// Which pixels belong to the sign: all but the background that reaches the
// border, taken as the colour of the bottom-left pixel (the colour the
// programs leave out when they draw a picture transparent).
std::vector<bool> SignMask(const gfx::Bitmap& icon) {
    const int w = icon.Width(), h = icon.Height();
    std::vector<bool> sign(static_cast<std::size_t>(w) * h, true);
    const gfx::Color back = icon.Pixel(0, h - 1);
    std::vector<gfx::Point> todo;
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
        const gfx::Point p = todo.back();
        todo.pop_back();
        if (!icon.Contains(p.x, p.y)) continue;
        const std::size_t i = static_cast<std::size_t>(p.y) * w + p.x;
        if (!sign[i] || icon.Pixel(p.x, p.y) != back) continue;
        sign[i] = false;
        todo.insert(todo.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    return sign;
}

// The sign alone, centred on a square with a pixel to spare around it; the
// colour premultiplied by coverage: the sign's colours in one picture, its
// coverage as grey in another. The same for every size.
struct Sign {
    gfx::Bitmap colour, cover;
};

Sign SignOf(const gfx::Bitmap& icon) {
    const std::vector<bool> sign = SignMask(icon);
    gfx::Rect box{icon.Width(), icon.Height(), 0, 0};
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x)
            if (sign[static_cast<std::size_t>(y) * icon.Width() + x])
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    if (box.right <= box.left) box = icon.Bounds();
    const int side = std::max(box.Width(), box.Height()) + 2;
    const int ox = (side - box.Width()) / 2 - box.left, oy = (side - box.Height()) / 2 - box.top;
    Sign out{gfx::Bitmap(side, side, gfx::PixelFormat::Bgr24, gfx::Color::Black()),
             gfx::Bitmap(side, side, gfx::PixelFormat::Bgr24, gfx::Color::Black())};
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!sign[static_cast<std::size_t>(y) * icon.Width() + x]) continue;
            out.colour.SetPixel(ox + x, oy + y, icon.Pixel(x, y));
            out.cover.SetPixel(ox + x, oy + y, gfx::Color::White());
        }
    }
    return out;
}

gfx::Bitmap IconAt(const Sign& sign, int size) {
    // Enlarged by whole pixels first, then averaged down to the size.
    const int side = sign.colour.Width();
    const int times = (size + side - 1) / side;
    auto scaled = [&](const gfx::Bitmap& src) {
        gfx::Bitmap big(side * times, side * times);
        gfx::NearestScale(src, src.Bounds(), big, big.Bounds());
        return big.Width() == size ? big : gfx::Halftone(big, size, size);
    };
    const gfx::Bitmap c = scaled(sign.colour), a = scaled(sign.cover);
    // Transparent black where nothing covers; elsewhere the colour divided
    // by its coverage again.
    gfx::Bitmap out(size, size, gfx::PixelFormat::Bgra32, gfx::Color::Black());
    const int cb = c.BytesPerPixel(), ab = a.BytesPerPixel();
    for (int y = 0; y < size; ++y) {
        const std::uint8_t* cp = c.Row(y);
        const std::uint8_t* ap = a.Row(y);
        std::uint8_t* o = out.Row(y);
        for (int x = 0; x < size; ++x, cp += cb, ap += ab, o += 4) {
            const int alpha = ap[2];
            o[3] = static_cast<std::uint8_t>(alpha);
            if (alpha == 0) continue;
            for (int k = 0; k < 3; ++k)
                o[k] = static_cast<std::uint8_t>(std::min(255, (cp[k] * 255 + alpha / 2) / alpha));
        }
    }
    return out;
}

} // namespace

gfx::Bitmap AppIconFrom(const gfx::Bitmap& icon, int size) {
    if (icon.IsEmpty() || size <= 0) return {};
    return IconAt(SignOf(icon), size);
}

std::vector<gfx::Bitmap> AppIconsFrom(const gfx::Bitmap& icon, std::span<const int> sizes) {
    std::vector<gfx::Bitmap> out;
    if (icon.IsEmpty()) {
        out.resize(sizes.size());
        return out;
    }
    const Sign sign = SignOf(icon);
    for (const int size : sizes)
        out.push_back(size > 0 ? IconAt(sign, size) : gfx::Bitmap());
    return out;
}

} // namespace resources
