/*
 * Sizes, fills, reads and copies a block of B, G, R(, A) bytes addressed by row. The constructor
 * and Reset both resize the block and then depend on Fill to give every byte a value. The
 * single-pixel methods check bounds themselves, while ToBgr24 and Copy go through raw row pointers
 * and must stay inside both pictures.
 */
#include "platform/gfx/Bitmap.h"

#include <cassert>
#include <cstring>

namespace gfx {

Bitmap::Bitmap(int width, int height, PixelFormat format, Color fill)
    : width_(width), height_(height), format_(format) {
    assert(SizeAllowed(width, height));
    data_.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
    Fill(fill);
}

Color Bitmap::Pixel(int x, int y) const {
    if (!Contains(x, y)) return Color::Black();
    const std::uint8_t* p = Row(y) + x * BytesPerPixel();
    return Color(p[2], p[1], p[0]);
}

// In a 32-bit bitmap the fourth byte is left alone, so a pixel keeps its alpha when its colour
// changes.
void Bitmap::SetPixel(int x, int y, Color c) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = Row(y) + x * BytesPerPixel();
    p[0] = c.B();
    p[1] = c.G();
    p[2] = c.R();
}

std::uint8_t Bitmap::Alpha(int x, int y) const {
    if (format_ != PixelFormat::Bgra32 || !Contains(x, y)) return 255;
    return Row(y)[x * 4 + 3];
}

void Bitmap::SetAlpha(int x, int y, std::uint8_t a) {
    if (format_ != PixelFormat::Bgra32 || !Contains(x, y)) return;
    Row(y)[x * 4 + 3] = a;
}

void Bitmap::Fill(Color c) {
    if (data_.empty()) return;
    const int bpp = BytesPerPixel();
    // The 255 is copied only when bpp is 4, so filling also makes a 32-bit picture opaque.
    std::uint8_t px[4] = {c.B(), c.G(), c.R(), 255};
    std::uint8_t* row0 = data_.data();
    for (int x = 0; x < width_; ++x) std::memcpy(row0 + x * bpp, px, bpp);
    // Row 0 is finished first because it is the pattern for all the others.
    for (int y = 1; y < height_; ++y) std::memcpy(Row(y), row0, Stride());
}

// The format stays as it was. Row pointers taken earlier may dangle after the resize.
void Bitmap::Reset(int width, int height, Color fill) {
    assert(SizeAllowed(width, height));
    width_ = width;
    height_ = height;
    data_.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
    Fill(fill);
}

Bitmap Bitmap::ToBgr24() const {
    if (format_ == PixelFormat::Bgr24) return *this;
    Bitmap out(width_, height_, PixelFormat::Bgr24);
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* s = Row(y);
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width_; ++x) {
            d[3 * x] = s[4 * x];
            d[3 * x + 1] = s[4 * x + 1];
            d[3 * x + 2] = s[4 * x + 2];
        }
    }
    return out;
}

Bitmap Bitmap::Copy(Rect r) const {
    // Clipping must come before the size is taken: columns -5 to 10 of an 8-pixel-wide bitmap give
    // a copy 8 wide, not 15.
    r = r.Intersected(Bounds());
    if (r.IsEmpty()) return Bitmap(0, 0, format_);
    Bitmap out(r.Width(), r.Height(), format_);
    const int bpp = BytesPerPixel();
    for (int y = 0; y < r.Height(); ++y)
        std::memcpy(out.Row(y), Row(r.top + y) + r.left * bpp, static_cast<std::size_t>(r.Width()) * bpp);
    return out;
}

} // namespace gfx
