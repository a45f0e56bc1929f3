#pragma once

#include <dlfcn.h>

namespace codecs {

// Binds `fn` to `name` in a library opened by dlopen; false when the
// library or the symbol is missing.
template <typename F> bool BindSymbol(void* lib, const char* name, F& fn) {
    fn = lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
    return fn != nullptr;
}

} // namespace codecs
