/*
 * Opens ISA-L at run time and binds its functions into one table, all or none. The static runs
 * this once, so a failed open is also remembered, not retried.
 */
#include "platform/codecs/IsalLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const IsalLib* Isal() {
    static const std::optional<IsalLib> lib = []() -> std::optional<IsalLib> {
        void* h = dlopen("libisal.so.2", RTLD_NOW | RTLD_LOCAL);
        IsalLib l;
        if (!(BindSymbol(h, "isal_inflate_init", l.inflate_init) &&
              BindSymbol(h, "isal_inflate", l.inflate) &&
              BindSymbol(h, "crc32_gzip_refl", l.crc32)))
            return std::nullopt;
        return l;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace codecs
