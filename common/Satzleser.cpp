/*
 * Reads numbers from stored bytes under the same rules as RecordReader: the first bad field clears
 * `ok_`, and later reads return fallbacks without reading on.
 */
#include "common/Satzleser.h"

namespace common {

std::uint32_t Satzleser::Zahl(std::uint32_t hoechstens) {
    std::uint32_t v = 0;
    if (!ok_ || !r_.ReadU32(v) || v > hoechstens) {
        ok_ = false;
        return 0;
    }
    return v;
}

int Satzleser::Index(int hoechstens) {
    std::int32_t v = 0;
    if (!ok_ || !r_.ReadI32(v) || v < -1 || v > hoechstens) {
        ok_ = false;
        return -1;
    }
    return v;
}

// A value above the bound fails the reader instead of being cut down to it; Ja thus accepts just 0
// and 1.
std::uint8_t Satzleser::Byte(std::uint8_t hoechstens) {
    std::uint8_t v = 0;
    if (!ok_ || !r_.ReadU8(v) || v > hoechstens) {
        ok_ = false;
        return 0;
    }
    return v;
}

bool Satzleser::Ja() {
    return Byte(1) == 1;
}

gfx::Color Satzleser::Farbe() {
    return gfx::Color::FromRgb(Zahl(0xFFFFFF));
}

std::uint32_t Satzleser::Anzahl(std::uint32_t hoechstens, std::size_t groesse) {
    const std::uint32_t n = Zahl(hoechstens);
    // Checked before the caller uses the count: with 40 bytes left and `groesse` 16, 3 fails.
    if (ok() && groesse > 0 && n > r_.Remaining() / groesse) {
        ok_ = false;
        return 0;
    }
    return n;
}

} // namespace common
