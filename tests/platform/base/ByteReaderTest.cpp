/*
 * Checks that the byte reader decodes little-endian values and refuses to go past the end of its
 * data.
 */
#include "platform/base/ByteReader.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd) {
    const std::array<std::uint8_t, 7> data{0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0x7F};
    base::ByteReader r(data);
    std::uint32_t u = 0;
    ASSERT_TRUE(r.ReadU32(u));
    EXPECT_EQ(u, 0x04030201u);
    std::int32_t i = 0;
    EXPECT_FALSE(r.ReadI32(i)); // only three bytes left
    EXPECT_FALSE(r.ok());
    std::uint8_t b = 0;
    // Three bytes are still unread, so this fails only because the earlier error sticks.
    EXPECT_FALSE(r.ReadU8(b)); // a failed reader stays failed
}

TEST(ByteReader, TakeAndSeekAreBounded) {
    const std::array<std::uint8_t, 4> data{1, 2, 3, 4};
    base::ByteReader r(data);
    EXPECT_EQ(r.Take(3).size(), 3u);
    // One byte is left, and a request for two yields nothing rather than a shorter piece.
    EXPECT_TRUE(r.Take(2).empty());
    base::ByteReader s(data);
    // The position just past the last byte is valid.
    EXPECT_TRUE(s.Seek(4));
    EXPECT_TRUE(s.AtEnd());
    EXPECT_FALSE(s.Seek(5));
}

} // namespace
