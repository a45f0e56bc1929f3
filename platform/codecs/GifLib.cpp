/*
 * Opens giflib on the first call and binds its functions into one static table. If a symbol is
 * missing the whole table is refused, and that outcome is kept too, so a failed opening is not
 * tried again.
 */
#include "platform/codecs/GifLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const GifLib* Giflib() {
    static const std::optional<GifLib> lib = []() -> std::optional<GifLib> {
        // The handle is not closed, as the bound pointers are used until the process ends.
        void* h = dlopen("libgif.so.7", RTLD_NOW | RTLD_LOCAL);
        GifLib l;
        if (!(BindSymbol(h, "DGifCloseFile", l.CloseFile) &&
              BindSymbol(h, "DGifGetExtension", l.GetExtension) &&
              BindSymbol(h, "DGifGetExtensionNext", l.GetExtensionNext) &&
              BindSymbol(h, "DGifGetImageDesc", l.GetImageDesc) &&
              BindSymbol(h, "DGifGetLine", l.GetLine) &&
              BindSymbol(h, "DGifGetRecordType", l.GetRecordType) &&
              BindSymbol(h, "DGifOpen", l.Open)))
            return std::nullopt;
        return l;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace codecs
