// Feeds the icon reader arbitrary bytes (its BMP and PNG entries included).
#include "platform/codecs/Ico.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto b = codecs::ReadIco({data, size});
    if (b && (b->IsEmpty() || !gfx::Bitmap::SizeAllowed(b->Width(), b->Height()))) std::abort();
    return 0;
}
