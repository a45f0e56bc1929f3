#pragma once

#include "platform/base/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace codecs {

// One record of a Windows Metafile.
struct WmfRecord {
    std::size_t args;  // offset of the first argument word
    std::size_t count; // argument words
    std::uint16_t function;
};

enum class WmfEnd {
    EndRecord, // the three-word record of function 0 ends the drawing
    DataEnd,   // every record up to the end of the data
};

// Calls `visit` for each record from `first` on while the records lie in
// `b`; a `visit` that returns false stops the walk.
template <typename Visit>
void ForEachWmfRecord(std::span<const std::uint8_t> b, std::size_t first, WmfEnd end, Visit visit) {
    base::ByteReader r(b);
    if (!r.Seek(first)) return;
    while (true) {
        const std::size_t start = r.Position();
        std::uint32_t words = 0;
        std::uint16_t function = 0;
        if (!r.ReadU32(words) || !r.ReadU16(function)) return;
        if (words < 3 || words > (b.size() - start) / 2) return;
        if (end == WmfEnd::EndRecord && function == 0 && words == 3) return;
        const WmfRecord record{start + 6, words - 3, function};
        if constexpr (std::is_same_v<decltype(visit(record)), bool>) {
            if (!visit(record)) return;
        } else {
            visit(record);
        }
        r.Seek(start + std::size_t{words} * 2);
    }
}

} // namespace codecs
