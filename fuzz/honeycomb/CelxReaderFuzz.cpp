// Feeds the .celx reader arbitrary bytes. Almost every mutation breaks the
// checksum, so each input is also tried with a fresh checksum, which lets the
// fuzzer reach the fields and the picture. A document that reads must write
// back to a file that reads the same.
#include "honeycomb/CelxReader.h"
#include "honeycomb/CelxWriter.h"
#include "honeycomb/Checksum.h"

#include <cstdlib>
#include <vector>

namespace {

void Check(std::span<const std::uint8_t> bytes) {
    const honeycomb::CelxLoad r = honeycomb::ReadCelx(bytes);
    if (!r.ok()) return;
    auto again = honeycomb::EncodeCelx(r.document);
    if (!again) std::abort();
    const honeycomb::CelxLoad back = honeycomb::ReadCelx(*again);
    if (!back.ok() || back.document.Teile != r.document.Teile ||
        !(back.document.Bild == r.document.Bild))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check({data, size});
    if (size >= 15) {
        std::vector<std::uint8_t> sealed(data, data + size);
        const std::uint32_t c = honeycomb::checksum(std::span(sealed).first(size - 4));
        for (int i = 0; i < 4; ++i)
            sealed[size - 4 + i] = static_cast<std::uint8_t>(c >> (8 * i));
        Check(sealed);
    }
    return 0;
}
