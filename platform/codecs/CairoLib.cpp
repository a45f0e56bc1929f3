/*
 * Loads cairo at run time and copies its image surfaces into bitmaps. Cairo() fills the table of
 * function pointers once, and callers draw through that table; SurfacePicture takes it as an
 * argument to read the finished pixels.
 */
#include "platform/codecs/CairoLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <cstring>
#include <optional>

namespace codecs {

const CairoLib* Cairo() {
    // Runs at the first call only, and failure is remembered too, so a missing library is not
    // looked for again. The handle is never closed, because the pointers in the table stay in use.
    static const std::optional<CairoLib> lib = []() -> std::optional<CairoLib> {
        void* h = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
        CairoLib c;
// Uses the field name twice: BIND(paint) looks up "cairo_paint" and stores it in c.paint.
#define BIND(field) BindSymbol(h, "cairo_" #field, c.field)
        // All or nothing: one missing function makes cairo count as absent, so callers need no
        // check for each pointer.
        if (BIND(image_surface_create) && BIND(image_surface_create_for_data) &&
            BIND(image_surface_get_data) && BIND(image_surface_get_stride) &&
            BIND(surface_status) && BIND(surface_flush) && BIND(surface_mark_dirty) &&
            BIND(surface_destroy) && BIND(create) && BIND(destroy) && BIND(status) && BIND(save) &&
            BIND(restore) && BIND(set_source_rgb) && BIND(set_source) && BIND(set_operator) &&
            BIND(paint) && BIND(mask) && BIND(set_antialias) && BIND(set_fill_rule) &&
            BIND(set_line_width) && BIND(set_line_cap) && BIND(set_line_join) && BIND(set_dash) &&
            BIND(translate) && BIND(scale) && BIND(rotate) && BIND(new_path) &&
            BIND(new_sub_path) && BIND(move_to) && BIND(line_to) && BIND(arc) &&
            BIND(arc_negative) && BIND(close_path) && BIND(rectangle) && BIND(fill) &&
            BIND(fill_preserve) && BIND(stroke) && BIND(clip) && BIND(reset_clip) &&
            BIND(pattern_create_for_surface) && BIND(pattern_set_extend) &&
            BIND(pattern_set_filter) && BIND(pattern_destroy) && BIND(select_font_face) &&
            BIND(set_font_size) && BIND(show_text) && BIND(text_extents) && BIND(font_extents))
            return c;
#undef BIND
        return std::nullopt;
    }();
    return lib ? &*lib : nullptr;
}

gfx::Bitmap SurfacePicture(const CairoLib& c, cairo_surface_t* surface, int width, int height) {
    const unsigned char* base = c.image_surface_get_data(surface);
    const int stride = c.image_surface_get_stride(surface);
    gfx::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart as cairo reports it, which need not be width * 4.
        const std::uint8_t* s = base + static_cast<std::size_t>(y) * stride;
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width; ++x)
            std::memcpy(d + 3 * x, s + 4 * x, 3); // B, G, R on little endian
    }
    return out;
}

} // namespace codecs
