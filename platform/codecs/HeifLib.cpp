/*
 * Opens libheif on the first call, binds the functions into a static table and initialises the
 * library once they are all there. A missing symbol refuses the whole table, so a caller gets
 * either a complete one or nullptr, and the same answer each time after.
 */
#include "platform/codecs/HeifLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const HeifLib* Heif() {
    static const std::optional<HeifLib> lib = []() -> std::optional<HeifLib> {
        void* h = dlopen("libheif.so.1", RTLD_NOW | RTLD_LOCAL);
        HeifLib l;
// BIND(init) becomes BindSymbol(h, "heif_init", l.init), so a field of HeifLib has to bear the
// library's name without its prefix.
#define BIND(field) BindSymbol(h, "heif_" #field, l.field)
        if (!(BIND(init) && BIND(check_filetype) && BIND(context_alloc) && BIND(context_free) &&
              BIND(context_set_maximum_image_size_limit) &&
              BIND(context_read_from_memory_without_copy) &&
              BIND(context_get_primary_image_handle) && BIND(image_handle_get_width) &&
              BIND(image_handle_get_height) && BIND(image_handle_get_ispe_width) &&
              BIND(image_handle_get_ispe_height) && BIND(image_handle_has_alpha_channel) &&
              BIND(image_handle_release) && BIND(decoding_options_alloc) &&
              BIND(decoding_options_free) && BIND(decode_image) && BIND(image_get_primary_width) &&
              BIND(image_get_primary_height) && BIND(image_get_plane_readonly) &&
              BIND(image_get_bits_per_pixel_range) && BIND(image_is_premultiplied_alpha) &&
              BIND(image_release)))
            return std::nullopt;
#undef BIND
        // Counted by the library; kept for the life of the process.
        l.init(nullptr);
        return l;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace codecs
