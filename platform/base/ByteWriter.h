/*
 * Builds a byte buffer for binary formats. Wider integers are split into narrower writes, low half
 * first, so 0x11223344 becomes 44 33 22 11 whatever the host's byte order. Take moves the buffer
 * out, so Size and Data should be used before it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace base {

// Little-endian writer appending to a growing buffer.
class ByteWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    // The cast keeps the two's complement bits: -1 is written as four FF bytes.
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Bytes(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    void Text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
    // Overwrites four bytes at `pos` (for sizes known only later).
    void PatchU32(std::size_t pos, std::uint32_t v) {
        // The caller must ensure that pos + 4 does not exceed Size(); the index is not checked and
        // the buffer does not grow here.
        for (int i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace base
