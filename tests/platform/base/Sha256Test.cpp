/*
 * Checks base::Sha256 in two ways: against fixed hex digests, and by hashing the same bytes with
 * its second argument true and false. The text cases go through Digest, which views the string as
 * bytes and turns the result into hex.
 */
#include "platform/base/Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes the high half of each byte first, so 0xe3 becomes "e3" and the order matches the expected
// strings.
std::string Hex(const std::array<std::uint8_t, 32>& d) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::uint8_t b : d) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

std::string Digest(const std::string& text) {
    return Hex(
        base::Sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
}

// The published test vectors, and lengths around the block and padding edges.
TEST(Sha256, GivesThePublishedDigests) {
    EXPECT_EQ(Digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Digest(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // Padding adds one byte and an 8-byte length: 55 + 9 = 64 fills one block, while 56 spills
    // into a second.
    EXPECT_EQ(Digest(std::string(55, 'a')),
              "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318");
    EXPECT_EQ(Digest(std::string(56, 'a')),
              "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a");
    EXPECT_EQ(Digest(std::string(64, 'a')),
              "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb");
}

} // namespace

namespace {

// The processor's rounds (where it has them) against the plain ones, for every
// length through three blocks and on a large buffer.
TEST(Sha256, FastRoundsGiveThePlainDigest) {
    std::vector<std::uint8_t> data(200 * 1024);
    std::uint32_t v = 7;
    for (auto& b : data)
        b = static_cast<std::uint8_t>((v = v * 1664525u + 1013904223u) >> 24);
    for (std::size_t len = 0; len <= 3 * 64 + 1; ++len) {
        // Starting one byte in gives the rounds an unaligned input; the longest part, 193 bytes,
        // ends just past three blocks.
        const std::span<const std::uint8_t> part(data.data() + 1, len);
        ASSERT_EQ(base::Sha256(part, true), base::Sha256(part, false)) << "length " << len;
    }
    EXPECT_EQ(base::Sha256(data, true), base::Sha256(data, false));
}

} // namespace
