#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Rect.h"
#include "platform/gfx/UninitialisedAllocator.h"

#include <cstdint>
#include <vector>

namespace gfx {

enum class PixelFormat { Bgr24, Bgra32 };

// A picture in memory: top-down rows, no row padding, bytes in B, G, R(, A)
// order. 24 bits wherever the programs process pixels; 32 bits only where a
// reader keeps alpha.
class Bitmap {
  public:
    // Larger claims are refused by every reader before allocating.
    static constexpr int kMaxSide = 32768;
    static constexpr std::int64_t kMaxPixels = 268'435'456; // 256 megapixels

    Bitmap() = default;
    Bitmap(int width, int height, PixelFormat format = PixelFormat::Bgr24,
           Color fill = Color::White());

    static bool SizeAllowed(std::int64_t width, std::int64_t height) {
        return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
               width * height <= kMaxPixels;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    PixelFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == PixelFormat::Bgr24 ? 3 : 4; }
    int Stride() const { return width_ * BytesPerPixel(); }

    std::uint8_t* Row(int y) { return data_.data() + static_cast<std::size_t>(y) * Stride(); }
    const std::uint8_t* Row(int y) const {
        return data_.data() + static_cast<std::size_t>(y) * Stride();
    }
    std::uint8_t* Data() { return data_.data(); }
    const std::uint8_t* Data() const { return data_.data(); }
    std::size_t ByteSize() const { return data_.size(); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Out-of-range reads give black, writes are ignored.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::uint8_t Alpha(int x, int y) const;
    void SetAlpha(int x, int y, std::uint8_t a);

    void Fill(Color c);
    // Resizes, discarding the content (filled with `fill`).
    void Reset(int width, int height, Color fill = Color::White());
    // The same picture at 24 bits (alpha dropped as is, no blending).
    Bitmap ToBgr24() const;
    // A copy of `r` (clipped to the bitmap).
    Bitmap Copy(Rect r) const;

    bool operator==(const Bitmap& o) const {
        return width_ == o.width_ && height_ == o.height_ && format_ == o.format_ &&
               data_ == o.data_;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Bgr24;
    // Every constructor and Reset fill all bytes.
    std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>> data_;
};

} // namespace gfx
