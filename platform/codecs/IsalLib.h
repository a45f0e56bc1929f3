#pragma once

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

namespace codecs {

// The part of ISA-L the PNG reader inflates with: about twice as fast as
// zlib on a large picture. Opened on first use, so that a program that
// reads no PNG does not load it; without it PNGs go through libpng alone.
struct IsalLib {
    decltype(&isal_inflate_init) inflate_init = nullptr;
    decltype(&isal_inflate) inflate = nullptr;
    // The CRC-32 of PNG chunks (zlib's crc32).
    decltype(&crc32_gzip_refl) crc32 = nullptr;
};

// nullptr when ISA-L cannot be opened.
const IsalLib* Isal();

} // namespace codecs
