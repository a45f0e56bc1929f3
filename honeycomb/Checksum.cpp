#include "honeycomb/Checksum.h"

namespace honeycomb {

namespace {

std::uint32_t LoadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

} // namespace

Checksum::Checksum(std::uint32_t Polynom) {
    polynom_ = static_cast<std::int32_t>(Polynom) < static_cast<std::int32_t>(kPolynomMin)
                   ? kPolynomMin
                   : Polynom;
    auto& t0 = tables_[0];
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = 2 * i; // not i: the first round is therefore a plain shift
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ polynom_ : c >> 1;
        t0[i] = c;
    }
    // tables_[k][i]: the effect of byte i followed by k zero bytes. The step is
    // linear in register and byte, so eight bytes fold into eight look-ups.
    for (int k = 1; k < 8; ++k)
        for (std::uint32_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = tables_[k - 1][i];
            tables_[k][i] = (prev >> 8) ^ t0[prev & 0xFF];
        }
}

std::uint32_t Checksum::Bytewise(std::span<const std::uint8_t> data, std::uint32_t C) const {
    const auto& t = tables_[0];
    for (std::uint8_t b : data)
        C = t[(C ^ b) & 0xFF] ^ (C >> 8);
    return C;
}

std::uint32_t Checksum::Sliced(std::span<const std::uint8_t> data, std::uint32_t C) const {
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    const auto& t = tables_;
    while (n >= 8) {
        const std::uint32_t lo = LoadLe32(p) ^ C;
        const std::uint32_t hi = LoadLe32(p + 4);
        C = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    return Bytewise({p, n}, C);
}

std::uint32_t checksum(std::span<const std::uint8_t> data, std::uint32_t Polynom) {
    static const Checksum fixed(kPolynom);
    if (Polynom == kPolynom) return fixed.Sliced(data);
    return Checksum(Polynom).Sliced(data);
}

} // namespace honeycomb
