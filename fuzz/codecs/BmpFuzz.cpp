// Feeds the BMP reader arbitrary bytes. What it reads must stay inside the
// input, and a picture it returns must write and read back unchanged.
#include "platform/codecs/Bmp.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto img = codecs::ReadBmp({data, size});
    if (!img) return 0;
    if (img->consumed > size || img->pixelEnd > size || img->consumed < img->pixelEnd) std::abort();
    if (!gfx::Bitmap::SizeAllowed(img->bitmap.Width(), img->bitmap.Height())) std::abort();
    auto back = codecs::ReadBmp(codecs::WriteBmp24(img->bitmap));
    if (!back || !(back->bitmap == img->bitmap.ToBgr24())) std::abort();
    return 0;
}
