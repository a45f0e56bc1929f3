#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace base {

// Little-endian values at `p`; the caller has checked that the bytes are there.
inline std::uint16_t LoadU16Le(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t LoadU32Le(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
// Big-endian, as PNG, JPEG markers and ISO boxes store them.
inline std::uint16_t LoadU16Be(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
inline std::uint32_t LoadU32Be(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Bounded little-endian reader over a byte span. Reads past the end fail
// (return false / leave `ok()` false) instead of touching memory outside.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return data_.size() - pos_; }
    std::size_t Size() const { return data_.size(); }
    bool ok() const { return ok_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    bool Skip(std::size_t n);
    bool Seek(std::size_t pos);
    bool ReadU8(std::uint8_t& v);
    bool ReadU16(std::uint16_t& v);
    bool ReadU32(std::uint32_t& v);
    bool ReadI32(std::int32_t& v);
    // Reads exactly `out.size()` bytes.
    bool ReadBytes(std::span<std::uint8_t> out);
    // The next `n` bytes without copying; empty span and failure if short.
    std::span<const std::uint8_t> Take(std::size_t n);
    // The rest of the input from the current position.
    std::span<const std::uint8_t> Rest() const { return data_.subspan(pos_); }

  private:
    bool Need(std::size_t n);

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace base
