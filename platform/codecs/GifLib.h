#pragma once

#include <gif_lib.h>

namespace codecs {

// The part of giflib its reader uses, opened on first use, so that a
// process that reads no GIF does not pay for it at start.
struct GifLib {
    decltype(&DGifCloseFile) CloseFile = nullptr;
    decltype(&DGifGetExtension) GetExtension = nullptr;
    decltype(&DGifGetExtensionNext) GetExtensionNext = nullptr;
    decltype(&DGifGetImageDesc) GetImageDesc = nullptr;
    decltype(&DGifGetLine) GetLine = nullptr;
    decltype(&DGifGetRecordType) GetRecordType = nullptr;
    decltype(&DGifOpen) Open = nullptr;
};

// nullptr when the library cannot be opened.
const GifLib* Giflib();

} // namespace codecs
