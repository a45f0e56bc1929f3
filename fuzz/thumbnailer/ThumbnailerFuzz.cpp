// The thumbnailer on arbitrary files: whichever reader the first bytes pick,
// a picture that comes back is fitted into a few sizes.
#include "thumbnailer/PuzzlePicture.h"
#include "thumbnailer/Thumbnail.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto picture = thumbnailer::PuzzlePicture({data, size});
    if (!picture) return 0;
    for (const int side : {1, 7, 128})
        (void)thumbnailer::Thumbnail(*picture, side);
    return 0;
}
