/*
 * Pins a few fixed checksum values, then compares the faster forms with the byte-at-a-time loop.
 * Sliced, Sliced16 and Interleaved are judged only by agreement with Bytewise, so an error they
 * all shared would have to show in the known-value and table tests. Random input comes from fixed
 * seeds, so a failure repeats on the next run.
 */
#include "honeycomb/Checksum.h"

#include <gtest/gtest.h>

#include <random>
#include <string_view>
#include <vector>

namespace honeycomb {
namespace {

// The span borrows the characters, so the string behind the view must outlive it; the literals
// used here do.
std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<std::uint8_t>(rng());
    return v;
}

// With no bytes the register comes back untouched, which also shows that no final inversion is
// applied.
TEST(ChecksumTest, EmptyDataGivesStartValue) {
    EXPECT_EQ(checksum({}), 0xFFFFFFFFu);
    EXPECT_EQ(Checksum(kPolynom).Bytewise({}), 0xFFFFFFFFu);
}

TEST(ChecksumTest, KnownValuesOfTheFixedPolynomial) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(checksum(Bytes("123456789")), 0x383E8E9Du);
    EXPECT_EQ(checksum(all), 0x4B2FE314u);
    EXPECT_EQ(checksum(Bytes("123456789"), kPolynomMin), 0x00424033u);
}

// Entry i begins with register 2 * i. For i = 1 that is 2: the first round shifts it to 1, the
// second shifts out the set bit and mixes in P, and six more rounds follow.
TEST(ChecksumTest, TableStartsFromTwiceTheIndex) {
    const Checksum c(kPolynom);
    EXPECT_EQ(c.Table()[0], 0u);
    // 2 * 128 = 256 shifts out in eight plain rounds; the usual table mixes P in.
    EXPECT_EQ(c.Table()[128], 1u);
    EXPECT_EQ(c.Table()[1], 0x6C0E612Cu);
}

TEST(ChecksumTest, PolynomialBelowBoundIsReplaced) {
    struct Case {
        std::uint32_t given, used;
    } cases[] = {
        {kPolynom, kPolynom},           {kPolynomMin, kPolynomMin},
        {kPolynomMin - 1, kPolynomMin}, {0, kPolynomMin},
        {0x80000000u, kPolynomMin},     {0xEDB88320u, kPolynomMin}, // top bit: negative
        {0x7FFFFFFFu, 0x7FFFFFFFu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Checksum(c.given).Polynomial(), c.used) << std::hex << c.given;
        // The free function must apply the same lower bound as the class, so its result is
        // compared with the polynomial expected in use.
        EXPECT_EQ(checksum(Bytes("abc"), c.given), Checksum(c.used).Bytewise(Bytes("abc")));
    }
}

TEST(ChecksumTest, SlicedMatchesBytewiseForEveryLengthAndOffset) {
    const auto data = RandomBytes(200, 7);
    for (std::uint32_t poly : {kPolynom, kPolynomMin, 0x04C11DB7u, 0x7FFFFFFFu}) {
        const Checksum c(poly);
        // Eight start offsets move the data through each position within an 8-byte word, and
        // lengths from 0 up cover short tails as well as whole blocks.
        for (std::size_t off = 0; off < 8; ++off)
            for (std::size_t len = 0; off + len <= 80; ++len) {
                const std::span<const std::uint8_t> part(data.data() + off, len);
                ASSERT_EQ(c.Sliced(part), c.Bytewise(part))
                    << "poly " << std::hex << poly << std::dec << " off " << off << " len " << len;
                ASSERT_EQ(c.Sliced16(part), c.Bytewise(part))
                    << "poly " << std::hex << poly << std::dec << " off " << off << " len " << len;
            }
    }
    const auto big = RandomBytes(1 << 20, 11);
    const Checksum c(kPolynom);
    EXPECT_EQ(c.Sliced(big), c.Bytewise(big));
    EXPECT_EQ(c.Sliced16(big), c.Bytewise(big));
    EXPECT_EQ(checksum(big), c.Bytewise(big));
}

// Every length through two whole blocks of the four lanes and a little more,
// at every alignment, against the byte loop carried along byte by byte.
TEST(ChecksumTest, InterleavedMatchesBytewiseForEveryLengthAndOffset) {
    constexpr std::size_t kBlock = 4 * Checksum::kStretch;
    const auto data = RandomBytes(2 * kBlock + 100 + 8, 13);
    for (std::uint32_t poly : {kPolynom, 0x04C11DB7u}) {
        const Checksum c(poly);
        for (std::size_t off = 0; off < 8; ++off) {
            // Holds the checksum of the first len bytes. Adding one byte after each comparison
            // avoids recomputing the whole prefix for every length.
            std::uint32_t reference = kChecksumStart;
            for (std::size_t len = 0; off + len < data.size(); ++len) {
                const std::span<const std::uint8_t> part(data.data() + off, len);
                ASSERT_EQ(c.Interleaved(part), reference)
                    << "poly " << std::hex << poly << std::dec << " off " << off << " len " << len;
                reference = c.Bytewise({data.data() + off + len, 1}, reference);
            }
        }
    }
    const auto big = RandomBytes((5 << 20) + 12345, 17);
    const Checksum c(kPolynom);
    EXPECT_EQ(c.Interleaved(big), c.Bytewise(big));
    // An odd start address together with a register other than the default shows that the lanes
    // take the caller's start value into account.
    EXPECT_EQ(c.Interleaved(std::span<const std::uint8_t>(big).subspan(3), 0x12345678u),
              c.Bytewise(std::span<const std::uint8_t>(big).subspan(3), 0x12345678u));
}

TEST(ChecksumTest, ContinuesFromAGivenRegister) {
    const auto data = RandomBytes(1000, 3);
    const Checksum c(kPolynom);
    const std::span<const std::uint8_t> all(data);
    // The result is the bare register, so the checksum of the first 333 bytes can start the
    // remaining 667. 333 is not a multiple of eight, so the cut falls inside a block.
    EXPECT_EQ(c.Sliced(all.subspan(333), c.Sliced(all.first(333))), c.Bytewise(all));
}

TEST(ChecksumTest, EveryBitFlipChangesTheResult) {
    auto data = RandomBytes(64, 5);
    const std::uint32_t clean = checksum(data);
    for (std::size_t i = 0; i < data.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            data[i] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_NE(checksum(data), clean) << i << ":" << bit;
            // The same XOR again restores the byte, so only one bit differs from the clean data at
            // a time.
            data[i] ^= static_cast<std::uint8_t>(1 << bit);
        }
}

} // namespace
} // namespace honeycomb
