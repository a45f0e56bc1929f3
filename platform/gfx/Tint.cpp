#include "platform/gfx/Tint.h"

#include <array>

namespace gfx {

namespace {

// x div 3 for 0 <= x <= 765 (checked for every such x by the tests):
// a 16 x 16 -> high 16 bit multiply, which vectorises.
inline std::uint8_t Third(std::uint16_t x) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(x) * 21846u) >> 16);
}

} // namespace

void TintTwoThirds(std::uint8_t* bgr, int pixels, Color toward) {
    if (pixels <= 0) return;
    constexpr int kBlock = 16 * 3; // 16 pixels: the channel pattern repeats
    std::array<std::uint16_t, kBlock> add{};
    for (int i = 0; i < kBlock; i += 3) {
        add[i] = static_cast<std::uint16_t>(2 * toward.B());
        add[i + 1] = static_cast<std::uint16_t>(2 * toward.G());
        add[i + 2] = static_cast<std::uint16_t>(2 * toward.R());
    }
    std::uint8_t* p = bgr;
    const long bytes = 3L * pixels;
    long done = 0;
    for (; done + kBlock <= bytes; done += kBlock, p += kBlock)
        for (int i = 0; i < kBlock; ++i)
            p[i] = Third(static_cast<std::uint16_t>(p[i] + add[i]));
    for (int i = 0; done < bytes; ++done, ++i, ++p)
        *p = Third(static_cast<std::uint16_t>(*p + add[i]));
}

void TintOutside(Bitmap& picture, Rect kept, Color toward) {
    const int w = picture.Width();
    const int h = picture.Height();
    kept = kept.Intersected({0, 0, w, h});
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = picture.Row(y);
        if (kept.IsEmpty() || y < kept.top || y >= kept.bottom) {
            TintTwoThirds(row, w, toward);
            continue;
        }
        TintTwoThirds(row, kept.left, toward);
        TintTwoThirds(row + static_cast<std::size_t>(kept.right) * 3, w - kept.right, toward);
    }
}

} // namespace gfx
