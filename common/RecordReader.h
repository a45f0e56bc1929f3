#pragma once

#include "platform/base/ByteReader.h"
#include "platform/gfx/Color.h"

#include <cstdint>

namespace common {

// Reads the fields of a stored game: every number has an upper bound, and
// the first field out of bounds or past the end leaves the reader failed.
class RecordReader {
  public:
    explicit RecordReader(std::span<const std::uint8_t> daten) : r_(daten) {}

    bool ok() const { return ok_ && r_.ok(); }
    // All was read and nothing is left over.
    bool Fertig() const { return ok() && r_.AtEnd(); }
    std::size_t Rest() const { return r_.Remaining(); }

    // A number 0 .. `hoechstens`; 0 after a failure.
    std::uint32_t Zahl(std::uint32_t hoechstens);
    // -1 .. `hoechstens`, stored as a signed 32-bit number.
    int Index(int hoechstens);
    // One byte 0 .. `hoechstens`.
    std::uint8_t Byte(std::uint8_t hoechstens);
    bool Ja();
    gfx::Color Farbe();
    // A count of records of `groesse` bytes each that must fit what is left.
    std::uint32_t Anzahl(std::uint32_t hoechstens, std::size_t groesse);

  private:
    base::ByteReader r_;
    bool ok_ = true;
};

} // namespace common
