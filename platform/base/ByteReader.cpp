/*
 * Reads values in sequence from a byte span without running past its end. The reading methods
 * first ask Need for room and advance pos_ only on success. One failure clears ok_ for good, so a
 * caller may chain reads and check ok() once at the end.
 */
#include "platform/base/ByteReader.h"

#include <cstring>

namespace base {

bool ByteReader::Need(std::size_t n) {
    // Compares with the bytes left instead of adding n to pos_, which could overflow for a huge n.
    // The subtraction cannot wrap because pos_ stays at or below the size.
    if (!ok_ || n > data_.size() - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

bool ByteReader::Skip(std::size_t n) {
    if (!Need(n)) return false;
    pos_ += n;
    return true;
}

bool ByteReader::Seek(std::size_t pos) {
    // A position equal to the size is valid and means the end of input.
    if (!ok_ || pos > data_.size()) {
        ok_ = false;
        return false;
    }
    pos_ = pos;
    return true;
}

bool ByteReader::ReadU8(std::uint8_t& v) {
    if (!Need(1)) return false;
    v = data_[pos_++];
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& v) {
    if (!Need(2)) return false;
    v = LoadU16Le(data_.data() + pos_);
    pos_ += 2;
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& v) {
    if (!Need(4)) return false;
    v = LoadU32Le(data_.data() + pos_);
    pos_ += 4;
    return true;
}

bool ByteReader::ReadI32(std::int32_t& v) {
    std::uint32_t u = 0;
    if (!ReadU32(u)) return false;
    v = static_cast<std::int32_t>(u);
    return true;
}

bool ByteReader::ReadBytes(std::span<std::uint8_t> out) {
    if (!Need(out.size())) return false;
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!out.empty()) std::memcpy(out.data(), data_.data() + pos_, out.size());
    pos_ += out.size();
    return true;
}

std::span<const std::uint8_t> ByteReader::Take(std::size_t n) {
    if (!Need(n)) return {};
    auto s = data_.subspan(pos_, n);
    pos_ += n;
    return s;
}

} // namespace base
