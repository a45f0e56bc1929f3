// Feeds the registry's in-memory decode: the first byte picks the extension,
// the second the side the caller keeps (0 or a JPEG scale), the rest is the file.
#include "platform/codecs/PictureRegistry.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const auto formats = codecs::PictureFormats();
    const codecs::PictureFormat& f = formats[data[0] % formats.size()];
    const int keep = data[1] % 4 == 0 ? 0 : 16 << (data[1] % 4);
    auto b = codecs::DecodePicture({data + 2, size - 2}, f.extension, keep);
    if (b && (b->IsEmpty() || !gfx::Bitmap::SizeAllowed(b->Width(), b->Height()))) std::abort();
    return 0;
}
