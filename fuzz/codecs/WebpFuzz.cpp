// Feeds the WebP reader arbitrary bytes; the first byte picks the side the
// caller keeps (0: the full size), so the scaling decode is reached too.
#include "platform/codecs/Webp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int keep = data[0] % 4 == 0 ? 0 : 8 << (data[0] % 4);
    auto pic = codecs::ReadWebpScaled({data + 1, size - 1}, keep);
    if (pic && (pic->bitmap.IsEmpty() ||
                !gfx::Bitmap::SizeAllowed(pic->bitmap.Width(), pic->bitmap.Height())))
        std::abort();
    return 0;
}
