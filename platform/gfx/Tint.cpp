#include "platform/gfx/Tint.h"

#include <array>
#include <cstring>

namespace gfx {

namespace {

// x div 3 for 0 <= x <= 765 (checked for every such x by the tests):
// a 16 x 16 -> high 16 bit multiply, which vectorises.
inline std::uint8_t Third(std::uint16_t x) {
    return static_cast<std::uint8_t>((static_cast<std::uint32_t>(x) * 21846u) >> 16);
}

} // namespace

void TintTwoThirds(std::uint8_t* bgr, int pixels, Color toward) {
    TintTwoThirds(bgr, bgr, pixels, toward);
}

void TintTwoThirds(const std::uint8_t* from, std::uint8_t* to, int pixels, Color toward) {
    if (pixels <= 0) return;
    constexpr int kBlock = 16 * 3; // 16 pixels: the channel pattern repeats
    std::array<std::uint16_t, kBlock> add{};
    for (int i = 0; i < kBlock; i += 3) {
        add[i] = static_cast<std::uint16_t>(2 * toward.B());
        add[i + 1] = static_cast<std::uint16_t>(2 * toward.G());
        add[i + 2] = static_cast<std::uint16_t>(2 * toward.R());
    }
    const long bytes = 3L * pixels;
    long done = 0;
    for (; done + kBlock <= bytes; done += kBlock, from += kBlock, to += kBlock)
        for (int i = 0; i < kBlock; ++i)
            to[i] = Third(static_cast<std::uint16_t>(from[i] + add[i]));
    for (int i = 0; done < bytes; ++done, ++i, ++from, ++to)
        *to = Third(static_cast<std::uint16_t>(*from + add[i]));
}

namespace {

// Row by row from `source` into `picture` (the same size, 24-bit; possibly
// the same picture): tinted outside `kept`, copied inside it.
void TintRowsOutside(const Bitmap& source, Rect kept, Color toward, Bitmap& picture) {
    const int w = picture.Width();
    const int h = picture.Height();
    kept = kept.Intersected({0, 0, w, h});
    const bool inPlace = &source == &picture;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* from = source.Row(y);
        std::uint8_t* to = picture.Row(y);
        if (kept.IsEmpty() || y < kept.top || y >= kept.bottom) {
            TintTwoThirds(from, to, w, toward);
            continue;
        }
        const std::size_t left = static_cast<std::size_t>(kept.left) * 3;
        const std::size_t right = static_cast<std::size_t>(kept.right) * 3;
        TintTwoThirds(from, to, kept.left, toward);
        if (!inPlace) std::memcpy(to + left, from + left, right - left);
        TintTwoThirds(from + right, to + right, w - kept.right, toward);
    }
}

} // namespace

void TintOutside(Bitmap& picture, Rect kept, Color toward) {
    TintRowsOutside(picture, kept, toward, picture);
}

void CopyTintedOutside(const Bitmap& source, Rect kept, Color toward, Bitmap& picture) {
    if (source.Format() != PixelFormat::Bgr24) {
        picture = source.ToBgr24();
        TintOutside(picture, kept, toward);
        return;
    }
    // Every byte is written below, so a picture of the right size is reused as it is.
    if (picture.Width() != source.Width() || picture.Height() != source.Height() ||
        picture.Format() != PixelFormat::Bgr24)
        picture = Bitmap(source.Width(), source.Height());
    TintRowsOutside(source, kept, toward, picture);
}

} // namespace gfx
