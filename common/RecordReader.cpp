/*
 * Reads bounded fields from a byte span. Once `ok_` is false every later read yields its fallback,
 * so callers may check once at the end.
 */
#include "common/RecordReader.h"

namespace common {

std::uint32_t RecordReader::Zahl(std::uint32_t hoechstens) {
    std::uint32_t v = 0;
    if (!ok_ || !r_.ReadU32(v) || v > hoechstens) {
        ok_ = false;
        return 0;
    }
    return v;
}

// The fallback -1 is also a valid value; only `ok()` tells them apart.
int RecordReader::Index(int hoechstens) {
    std::int32_t v = 0;
    if (!ok_ || !r_.ReadI32(v) || v < -1 || v > hoechstens) {
        ok_ = false;
        return -1;
    }
    return v;
}

std::uint8_t RecordReader::Byte(std::uint8_t hoechstens) {
    std::uint8_t v = 0;
    if (!ok_ || !r_.ReadU8(v) || v > hoechstens) {
        ok_ = false;
        return 0;
    }
    return v;
}

bool RecordReader::Ja() {
    return Byte(1) == 1;
}

gfx::Color RecordReader::Farbe() {
    return gfx::Color::FromRgb(Zahl(0xFFFFFF));
}

std::uint32_t RecordReader::Anzahl(std::uint32_t hoechstens, std::size_t groesse) {
    const std::uint32_t n = Zahl(hoechstens);
    // Dividing avoids an overflowing product: 100 bytes left at 8 each allow 12 records.
    if (ok() && groesse > 0 && n > r_.Remaining() / groesse) {
        ok_ = false;
        return 0;
    }
    return n;
}

} // namespace common
