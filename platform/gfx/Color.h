/*
 * Holds a colour as three 8-bit channels and packs or unpacks it as a 24-bit integer in either
 * byte order. The order matters only at the conversion functions, so code that holds a Color need
 * not know which order its source used. Everything here is constexpr, so the named colours can
 * serve as compile-time constants.
 */
#pragma once

#include <cstdint>

namespace gfx {

// An RGB colour, written 0xRRGGBB as in the programs. Converts to the
// toolkit's integer order 0x00BBGGRR only where a program stores that order.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r_(r), g_(g), b_(b) {}

    // Each cast keeps the low 8 bits after its shift, so 0x123456 gives red 0x12, green 0x34 and
    // blue 0x56, and bits above the 24th are dropped.
    static constexpr Color FromRgb(std::uint32_t rrggbb) {
        return Color(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
                     static_cast<std::uint8_t>(rrggbb));
    }
    static constexpr Color FromBgr(std::uint32_t bbggrr) {
        return Color(static_cast<std::uint8_t>(bbggrr), static_cast<std::uint8_t>(bbggrr >> 8),
                     static_cast<std::uint8_t>(bbggrr >> 16));
    }

    constexpr std::uint8_t R() const { return r_; }
    constexpr std::uint8_t G() const { return g_; }
    constexpr std::uint8_t B() const { return b_; }
    constexpr std::uint32_t Rgb() const {
        return (std::uint32_t(r_) << 16) | (std::uint32_t(g_) << 8) | b_;
    }
    // Red lands in the low byte: the colour 0x123456 comes out as 0x563412.
    constexpr std::uint32_t Bgr() const {
        return (std::uint32_t(b_) << 16) | (std::uint32_t(g_) << 8) | r_;
    }

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Black() { return Color(0, 0, 0); }
    static constexpr Color White() { return Color(255, 255, 255); }
    // The classic system colours the controls look up when drawing.
    static constexpr Color BtnFace() { return FromRgb(0xF0F0F0); }
    static constexpr Color BtnShadow() { return FromRgb(0xA0A0A0); }
    static constexpr Color BtnHighlight() { return FromRgb(0xFFFFFF); }
    static constexpr Color DkShadow3D() { return FromRgb(0x696969); }
    static constexpr Color Light3D() { return FromRgb(0xE3E3E3); }
    static constexpr Color GrayText() { return FromRgb(0x6D6D6D); }
    static constexpr Color WindowText() { return FromRgb(0x000000); }

private:
    std::uint8_t r_ = 0, g_ = 0, b_ = 0;
};

} // namespace gfx
