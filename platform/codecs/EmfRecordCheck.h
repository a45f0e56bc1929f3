#pragma once

#include <cstdint>
#include <span>

namespace codecs {

// True when the counts and offsets inside one EMF record (its type and size
// words included) stay inside it: the renderer trusts them and would read
// past the record, or past the file, otherwise. Records without inner counts
// are always inside.
bool EmfRecordFieldsInside(std::span<const std::uint8_t> record);

} // namespace codecs
