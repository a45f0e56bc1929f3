#pragma once

#include <webp/decode.h>

namespace codecs {

// The part of libwebp its reader uses, opened on first use, so that a
// process that reads no WebP picture does not pay for it at start.
struct WebpLib {
    decltype(&WebPInitDecoderConfigInternal) InitDecoderConfigInternal = nullptr;
    decltype(&WebPGetFeaturesInternal) GetFeaturesInternal = nullptr;
    decltype(&WebPDecode) Decode = nullptr;
    decltype(&WebPFreeDecBuffer) FreeDecBuffer = nullptr;
};

// nullptr when the library cannot be opened.
const WebpLib* Libwebp();

} // namespace codecs
