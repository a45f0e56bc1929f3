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

} // namespace

gfx::Bitmap AppIconFrom(const gfx::Bitmap& icon, int size) {
    if (icon.IsEmpty() || size <= 0) return {};
    // The sign alone, centred on a square with a pixel to spare around it; the
    // colour premultiplied by coverage: the sign's colours in one picture, its
    // coverage as grey in another.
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
    gfx::Bitmap colour(side, side, gfx::PixelFormat::Bgr24, gfx::Color::Black());
    gfx::Bitmap cover(side, side, gfx::PixelFormat::Bgr24, gfx::Color::Black());
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (!sign[static_cast<std::size_t>(y) * icon.Width() + x]) continue;
            colour.SetPixel(ox + x, oy + y, icon.Pixel(x, y));
            cover.SetPixel(ox + x, oy + y, gfx::Color::White());
        }
    }
    // Enlarged by whole pixels first, then averaged down to the size.
    const int times = (size + side - 1) / side;
    auto scaled = [&](const gfx::Bitmap& src) {
        gfx::Bitmap big(side * times, side * times);
        gfx::NearestScale(src, src.Bounds(), big, big.Bounds());
        return big.Width() == size ? big : gfx::Halftone(big, size, size);
    };
    const gfx::Bitmap c = scaled(colour), a = scaled(cover);
    gfx::Bitmap out(size, size, gfx::PixelFormat::Bgra32, gfx::Color::Black());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int alpha = a.Pixel(x, y).R();
            if (alpha == 0) {
                out.SetAlpha(x, y, 0);
                continue;
            }
            const gfx::Color p = c.Pixel(x, y);
            auto un = [alpha](int v) { return std::min(255, (v * 255 + alpha / 2) / alpha); };
            out.SetPixel(x, y,
                         gfx::Color::FromRgb(static_cast<std::uint32_t>(
                             (un(p.R()) << 16) | (un(p.G()) << 8) | un(p.B()))));
            out.SetAlpha(x, y, static_cast<std::uint8_t>(alpha));
        }
    }
    return out;
}

} // namespace resources
