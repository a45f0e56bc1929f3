#pragma once

#include <libheif/heif.h>

namespace codecs {

// The part of libheif the HEIF reader uses. libheif pulls in its HEVC and
// AV1 codecs, whose start costs more than a whole JPEG fit's margin: it is
// opened on first use, so that a program that never reads a HEIF picture
// does not pay for it at start.
struct HeifLib {
    decltype(&heif_init) init = nullptr;
    decltype(&heif_check_filetype) check_filetype = nullptr;
    decltype(&heif_context_alloc) context_alloc = nullptr;
    decltype(&heif_context_free) context_free = nullptr;
    decltype(&heif_context_set_maximum_image_size_limit) context_set_maximum_image_size_limit =
        nullptr;
    decltype(&heif_context_read_from_memory_without_copy) context_read_from_memory_without_copy =
        nullptr;
    decltype(&heif_context_get_primary_image_handle) context_get_primary_image_handle = nullptr;
    decltype(&heif_image_handle_get_width) image_handle_get_width = nullptr;
    decltype(&heif_image_handle_get_height) image_handle_get_height = nullptr;
    decltype(&heif_image_handle_get_ispe_width) image_handle_get_ispe_width = nullptr;
    decltype(&heif_image_handle_get_ispe_height) image_handle_get_ispe_height = nullptr;
    decltype(&heif_image_handle_has_alpha_channel) image_handle_has_alpha_channel = nullptr;
    decltype(&heif_image_handle_release) image_handle_release = nullptr;
    decltype(&heif_decoding_options_alloc) decoding_options_alloc = nullptr;
    decltype(&heif_decoding_options_free) decoding_options_free = nullptr;
    decltype(&heif_decode_image) decode_image = nullptr;
    decltype(&heif_image_get_primary_width) image_get_primary_width = nullptr;
    decltype(&heif_image_get_primary_height) image_get_primary_height = nullptr;
    decltype(&heif_image_get_plane_readonly) image_get_plane_readonly = nullptr;
    decltype(&heif_image_get_bits_per_pixel_range) image_get_bits_per_pixel_range = nullptr;
    decltype(&heif_image_is_premultiplied_alpha) image_is_premultiplied_alpha = nullptr;
    decltype(&heif_image_release) image_release = nullptr;
};

// libheif, opened and initialised once; nullptr when it cannot be opened.
const HeifLib* Heif();

} // namespace codecs
