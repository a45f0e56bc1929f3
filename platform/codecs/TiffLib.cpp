/*
 * Opens libtiff at run time and hands out one shared table of its functions. The first call to
 * Libtiff runs the lambda, which fills the table symbol by symbol; later calls return the same
 * pointer without touching the loader. One missing symbol rejects the whole table, so a caller
 * tests a single pointer instead of each function.
 */
#include "platform/codecs/TiffLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const TiffLib* Libtiff() {
    // A static local is initialised once, even with several threads calling. A failed attempt is
    // kept as well, so it is not retried later.
    static const std::optional<TiffLib> lib = []() -> std::optional<TiffLib> {
        void* h = dlopen("libtiff.so.6", RTLD_NOW | RTLD_LOCAL);
        TiffLib l;
        if (!(BindSymbol(h, "TIFFClientOpenExt", l.ClientOpenExt) &&
              BindSymbol(h, "TIFFClose", l.Close) && BindSymbol(h, "TIFFGetField", l.GetField) &&
              BindSymbol(h, "TIFFGetFieldDefaulted", l.GetFieldDefaulted) &&
              BindSymbol(h, "TIFFIsTiled", l.IsTiled) && BindSymbol(h, "TIFFOpenExt", l.OpenExt) &&
              BindSymbol(h, "TIFFOpenOptionsAlloc", l.OpenOptionsAlloc) &&
              BindSymbol(h, "TIFFOpenOptionsFree", l.OpenOptionsFree) &&
              BindSymbol(h, "TIFFOpenOptionsSetErrorHandlerExtR",
                         l.OpenOptionsSetErrorHandlerExtR) &&
              BindSymbol(h, "TIFFOpenOptionsSetMaxSingleMemAlloc",
                         l.OpenOptionsSetMaxSingleMemAlloc) &&
              BindSymbol(h, "TIFFOpenOptionsSetWarningHandlerExtR",
                         l.OpenOptionsSetWarningHandlerExtR) &&
              BindSymbol(h, "TIFFRGBAImageBegin", l.RGBAImageBegin) &&
              BindSymbol(h, "TIFFRGBAImageEnd", l.RGBAImageEnd) &&
              BindSymbol(h, "TIFFRGBAImageGet", l.RGBAImageGet) &&
              BindSymbol(h, "TIFFRGBAImageOK", l.RGBAImageOK) &&
              BindSymbol(h, "TIFFReadScanline", l.ReadScanline) &&
              BindSymbol(h, "TIFFScanlineSize", l.ScanlineSize)))
            return std::nullopt;
        // The library handle is not closed here, because unloading would leave the copied function
        // pointers dangling.
        return l;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace codecs
