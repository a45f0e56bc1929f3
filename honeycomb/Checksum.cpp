/*
 * Computes a table-driven 32-bit checksum by several routes that give the same result at different
 * speeds. The constructor fills the tables; afterwards the methods only read them and pass the
 * register along as C. Long input goes through Interleaved, whose remainder falls to Sliced16,
 * then Sliced, then Bytewise. With 8219 bytes that is one block of 8192, then 16, 8 and 3 bytes.
 */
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
        // For i = 1, c goes from 2 to 1, then to polynom_, and six rounds remain. Entry 0 stays 0,
        // which the linear folding below relies on.
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ polynom_ : c >> 1;
        t0[i] = c;
    }
    // tables_[k][i]: the effect of byte i followed by k zero bytes. The step is
    // linear in register and byte, so eight bytes fold into eight look-ups.
    for (int k = 1; k < 16; ++k)
        for (std::uint32_t i = 0; i < 256; ++i) {
            // Feeds one more zero byte to the previous entry, so row k can only be built after row
            // k - 1.
            const std::uint32_t prev = tables_[k - 1][i];
            tables_[k][i] = (prev >> 8) ^ t0[prev & 0xFF];
        }
    // stretch_[k][v]: the register v << 8k carried over kStretch zero bytes.
    for (int k = 0; k < 4; ++k)
        for (std::uint32_t v = 0; v < 256; ++v) {
            std::uint32_t C = v << (8 * k);
            // Each pass is a Sliced16 step over zero data, so kStretch must be a multiple of 16;
            // 2048 takes 128 passes.
            for (std::size_t n = 0; n < kStretch; n += 16)
                C = tables_[15][C & 0xFF] ^ tables_[14][(C >> 8) & 0xFF] ^
                    tables_[13][(C >> 16) & 0xFF] ^ tables_[12][C >> 24];
            stretch_[k][v] = C;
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
        // The register is mixed into the first four bytes only, because it is shifted out
        // completely after them. Byte p[0] has seven bytes behind it and uses row 7; p[7] has none
        // and uses row 0.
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

std::uint32_t Checksum::CarryOverStretch(std::uint32_t C) const {
    return stretch_[0][C & 0xFF] ^ stretch_[1][(C >> 8) & 0xFF] ^ stretch_[2][(C >> 16) & 0xFF] ^
           stretch_[3][C >> 24];
}

std::uint32_t Checksum::Interleaved(std::span<const std::uint8_t> data, std::uint32_t C) const {
    const std::uint8_t* p = data.data();
    std::size_t n = data.size();
    const auto& t = tables_;
    // One slicing-by-8 step of a lane: four such chains keep the loads busy
    // where one chain waits on its own results.
    auto step = [&t](std::uint32_t c, const std::uint8_t* q) {
        const std::uint32_t lo = base::LoadU32Le(q) ^ c;
        const std::uint32_t hi = base::LoadU32Le(q + 4);
        return t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^
               t[4][lo >> 24] ^ t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^
               t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    };
    constexpr std::size_t kBlock = 4 * kStretch;
    while (n >= kBlock) {
        // Only the first lane takes the incoming register; the others start from 0 so that it is
        // not counted more than once.
        std::uint32_t c0 = C, c1 = 0, c2 = 0, c3 = 0;
        for (std::size_t i = 0; i < kStretch; i += 8) {
            c0 = step(c0, p + i);
            c1 = step(c1, p + kStretch + i);
            c2 = step(c2, p + 2 * kStretch + i);
            c3 = step(c3, p + 3 * kStretch + i);
        }
        // Each lane is carried over the stretches that follow it in the block: c0 over three, c1
        // over two, c2 over one and c3 over none.
        C = CarryOverStretch(CarryOverStretch(CarryOverStretch(c0) ^ c1) ^ c2) ^ c3;
        p += kBlock;
        n -= kBlock;
    }
    return Sliced16({p, n}, C);
}

std::uint32_t checksum(std::span<const std::uint8_t> data, std::uint32_t Polynom) {
    // Built on the first call; the language initialises a static local once even if threads arrive
    // together. Any other polynomial pays for a full set of tables on each call.
    static const Checksum fixed(kPolynom);
    if (Polynom == kPolynom) return fixed.Interleaved(data);
    return Checksum(Polynom).Interleaved(data);
}

} // namespace honeycomb
