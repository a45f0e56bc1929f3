/*
 * Packs modifier keys and mouse buttons into one byte, a bit each, so that states combine with |
 * and compare by value; kShift with kLeft is 1 | 8 = 9.
 */
#pragma once

#include <cstdint>

namespace ui {

// Modifier keys and the mouse buttons held while an event happened.
class ShiftState {
  public:
    enum Flag : std::uint8_t {
        kShift = 1u << 0,
        kAlt = 1u << 1,
        kCtrl = 1u << 2,
        kLeft = 1u << 3,
        kRight = 1u << 4,
        kMiddle = 1u << 5,
    };

    constexpr ShiftState() = default;
    // Not explicit, so a single Flag converts to a ShiftState where one is expected.
    constexpr ShiftState(std::uint8_t flags) : flags_(flags) {}

    constexpr bool Has(Flag f) const { return (flags_ & f) != 0; }
    constexpr std::uint8_t Flags() const { return flags_; }
    constexpr ShiftState operator|(ShiftState o) const {
        return ShiftState(static_cast<std::uint8_t>(flags_ | o.flags_));
    }
    constexpr bool operator==(const ShiftState&) const = default;

  private:
    std::uint8_t flags_ = 0;
};

} // namespace ui
