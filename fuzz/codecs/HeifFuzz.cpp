// Feeds the HEIF reader (HEIC and AVIF) arbitrary bytes.
#include "platform/codecs/Heif.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto b = codecs::ReadHeif({data, size});
    if (b && (b->IsEmpty() || !gfx::Bitmap::SizeAllowed(b->Width(), b->Height()))) std::abort();
    return 0;
}
