#include "honeycomb/Checksum.h"

#include "platform/base/ByteReader.h"

namespace honeycomb {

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
    for (int k = 1; k < 16; ++k)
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
        const std::uint32_t lo = base::LoadU32Le(p) ^ C;
        const std::uint32_t hi = base::LoadU32Le(p + 4);
        C = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
            t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
        p += 8;
        n -= 8;
    }
    return Bytewise({p, n}, C);
}

std::uint32_t Checksum::Sliced16(std::span<const std::uint8_t> data, std::uint32_t C) const {
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    const auto& t = tables_;
    while (n >= 16) {
        const std::uint32_t a = base::LoadU32Le(p) ^ C;
        const std::uint32_t b = base::LoadU32Le(p + 4);
        const std::uint32_t c = base::LoadU32Le(p + 8);
        const std::uint32_t d = base::LoadU32Le(p + 12);
        C = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
            t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
            t[7][c & 0xFF] ^ t[6][(c >> 8) & 0xFF] ^ t[5][(c >> 16) & 0xFF] ^ t[4][c >> 24] ^
            t[3][d & 0xFF] ^ t[2][(d >> 8) & 0xFF] ^ t[1][(d >> 16) & 0xFF] ^ t[0][d >> 24];
        p += 16;
        n -= 16;
    }
    return Sliced({p, n}, C);
}

std::uint32_t checksum(std::span<const std::uint8_t> data, std::uint32_t Polynom) {
    static const Checksum fixed(kPolynom);
    if (Polynom == kPolynom) return fixed.Sliced16(data);
    return Checksum(Polynom).Sliced16(data);
}

} // namespace honeycomb
