/*
 * Opens libwebp at run time on the first call and shares one table of its decoding functions. The
 * table exists complete or not at all, and a failed opening is remembered rather than tried again.
 */
#include "platform/codecs/WebpLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const WebpLib* Libwebp() {
    static const std::optional<WebpLib> lib = []() -> std::optional<WebpLib> {
        void* h = dlopen("libwebp.so.7", RTLD_NOW | RTLD_LOCAL);
        WebpLib l;
        if (!(BindSymbol(h, "WebPInitDecoderConfigInternal", l.InitDecoderConfigInternal) &&
              BindSymbol(h, "WebPGetFeaturesInternal", l.GetFeaturesInternal) &&
              BindSymbol(h, "WebPDecode", l.Decode) &&
              BindSymbol(h, "WebPFreeDecBuffer", l.FreeDecBuffer)))
            return std::nullopt;
        return l;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace codecs
