/*
 * Declares the table of cairo functions that drawing code calls through, along with its loader and
 * a pixel copy. A caller gets the table from Cairo(), checks it for nullptr and then uses its
 * members like the cairo functions of the same name. Types come from cairo.h through decltype,
 * which does not evaluate the name, so the program needs no link to the library.
 */
#pragma once

#include "platform/gfx/Bitmap.h"

#include <cairo.h>

namespace codecs {

// The part of cairo the metafile renderers draw with. Cairo pulls in
// pixman, fontconfig and freetype: it is opened on first use, so that a
// program that never draws a metafile does not pay for it at start.
struct CairoLib {
    // A new entry needs a field here and a matching BIND in Cairo(); without the latter it stays
    // nullptr even though loading succeeds.
    decltype(&cairo_image_surface_create) image_surface_create = nullptr;
    // The surface uses the caller's buffer without copying it, so the buffer has to outlive the
    // surface.
    decltype(&cairo_image_surface_create_for_data) image_surface_create_for_data = nullptr;
    decltype(&cairo_image_surface_get_data) image_surface_get_data = nullptr;
    decltype(&cairo_image_surface_get_stride) image_surface_get_stride = nullptr;
    // Cairo reports failure through the status of the object it returns, not through a null
    // pointer.
    decltype(&cairo_surface_status) surface_status = nullptr;
    // Flush comes before reading a surface's pixels directly, mark_dirty after changing them
    // directly.
    decltype(&cairo_surface_flush) surface_flush = nullptr;
    decltype(&cairo_surface_mark_dirty) surface_mark_dirty = nullptr;
    decltype(&cairo_surface_destroy) surface_destroy = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_status) status = nullptr;
    // Each save needs its restore; the pair also brackets clip and transformation.
    decltype(&cairo_save) save = nullptr;
    decltype(&cairo_restore) restore = nullptr;
    decltype(&cairo_set_source_rgb) set_source_rgb = nullptr;
    decltype(&cairo_set_source) set_source = nullptr;
    decltype(&cairo_set_operator) set_operator = nullptr;
    decltype(&cairo_paint) paint = nullptr;
    decltype(&cairo_mask) mask = nullptr;
    decltype(&cairo_set_antialias) set_antialias = nullptr;
    decltype(&cairo_set_fill_rule) set_fill_rule = nullptr;
    decltype(&cairo_set_line_width) set_line_width = nullptr;
    decltype(&cairo_set_line_cap) set_line_cap = nullptr;
    decltype(&cairo_set_line_join) set_line_join = nullptr;
    decltype(&cairo_set_dash) set_dash = nullptr;
    decltype(&cairo_translate) translate = nullptr;
    decltype(&cairo_scale) scale = nullptr;
    decltype(&cairo_rotate) rotate = nullptr;
    decltype(&cairo_new_path) new_path = nullptr;
    // Keeps a following arc from being joined to the current point by a line.
    decltype(&cairo_new_sub_path) new_sub_path = nullptr;
    decltype(&cairo_move_to) move_to = nullptr;
    decltype(&cairo_line_to) line_to = nullptr;
    decltype(&cairo_arc) arc = nullptr;
    decltype(&cairo_arc_negative) arc_negative = nullptr;
    decltype(&cairo_close_path) close_path = nullptr;
    decltype(&cairo_rectangle) rectangle = nullptr;
    // Clears the path afterwards; fill_preserve keeps it, for instance to stroke the same outline.
    decltype(&cairo_fill) fill = nullptr;
    decltype(&cairo_fill_preserve) fill_preserve = nullptr;
    decltype(&cairo_stroke) stroke = nullptr;
    // Can only narrow the clip region; reset_clip or a restore widens it again.
    decltype(&cairo_clip) clip = nullptr;
    decltype(&cairo_reset_clip) reset_clip = nullptr;
    decltype(&cairo_pattern_create_for_surface) pattern_create_for_surface = nullptr;
    decltype(&cairo_pattern_set_extend) pattern_set_extend = nullptr;
    decltype(&cairo_pattern_set_filter) pattern_set_filter = nullptr;
    decltype(&cairo_pattern_destroy) pattern_destroy = nullptr;
    decltype(&cairo_select_font_face) select_font_face = nullptr;
    decltype(&cairo_set_font_size) set_font_size = nullptr;
    decltype(&cairo_show_text) show_text = nullptr;
    decltype(&cairo_text_extents) text_extents = nullptr;
    decltype(&cairo_font_extents) font_extents = nullptr;
};

// nullptr when cairo is not installed.
const CairoLib* Cairo();

// The pixels of a flushed RGB24 image surface of `width` x `height`.
gfx::Bitmap SurfacePicture(const CairoLib& c, cairo_surface_t* surface, int width, int height);

} // namespace codecs
