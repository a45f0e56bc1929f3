#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace honeycomb {

// The polynomial both honeycomb programs use, and the lowest one accepted.
inline constexpr std::uint32_t kPolynom = 0x6DB88320;
inline constexpr std::uint32_t kPolynomMin = 0x00400000;
// Start value of the register; there is no final inversion.
inline constexpr std::uint32_t kChecksumStart = 0xFFFFFFFF;

// The 32-bit table checksum that closes every .celx file. It is of the
// reflected kind, but its table is built from 2*i instead of i, so it is not
// the usual one: stored files depend on this exact table.
class Checksum {
  public:
    // A polynomial below kPolynomMin (compared as signed, so any value with the
    // top bit set counts as below) is replaced by kPolynomMin.
    explicit Checksum(std::uint32_t Polynom);

    std::uint32_t Polynomial() const { return polynom_; }
    const std::array<std::uint32_t, 256>& Table() const { return tables_[0]; }

    // One byte at a time; the reference the fast path is held against.
    std::uint32_t Bytewise(std::span<const std::uint8_t> data,
                           std::uint32_t C = kChecksumStart) const;
    // Eight bytes per step through tables derived from the same table.
    std::uint32_t Sliced(std::span<const std::uint8_t> data,
                         std::uint32_t C = kChecksumStart) const;
    // Sixteen bytes per step, the same way.
    std::uint32_t Sliced16(std::span<const std::uint8_t> data,
                           std::uint32_t C = kChecksumStart) const;
    // Four lanes of eight bytes per step over four neighbouring stretches,
    // joined afterwards; what checksum() uses. The register is linear in its
    // input, so a stretch checksummed from zero joins the one before it
    // once that one's register is carried over the stretch's length.
    std::uint32_t Interleaved(std::span<const std::uint8_t> data,
                              std::uint32_t C = kChecksumStart) const;

    // Bytes per lane and stretch in Interleaved().
    static constexpr std::size_t kStretch = 2048;

  private:
    // The register after kStretch zero bytes, from its four bytes.
    std::uint32_t CarryOverStretch(std::uint32_t C) const;

    std::uint32_t polynom_;
    std::array<std::array<std::uint32_t, 256>, 16> tables_{};
    std::array<std::array<std::uint32_t, 256>, 4> stretch_{};
};

// The checksum of all of `data`. The tables for kPolynom are built once.
std::uint32_t checksum(std::span<const std::uint8_t> data, std::uint32_t Polynom = kPolynom);

} // namespace honeycomb
