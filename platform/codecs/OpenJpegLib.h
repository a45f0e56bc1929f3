#pragma once

#include <openjpeg.h>

namespace codecs {

// The part of OpenJPEG its reader uses, opened on first use, so that a
// process that reads no JPEG 2000 picture does not pay for it at start.
struct OpenJpegLib {
    decltype(&opj_create_decompress) create_decompress = nullptr;
    decltype(&opj_decode) decode = nullptr;
    decltype(&opj_decoder_set_strict_mode) decoder_set_strict_mode = nullptr;
    decltype(&opj_destroy_codec) destroy_codec = nullptr;
    decltype(&opj_destroy_cstr_info) destroy_cstr_info = nullptr;
    decltype(&opj_end_decompress) end_decompress = nullptr;
    decltype(&opj_get_cstr_info) get_cstr_info = nullptr;
    decltype(&opj_image_destroy) image_destroy = nullptr;
    decltype(&opj_read_header) read_header = nullptr;
    decltype(&opj_set_decoded_resolution_factor) set_decoded_resolution_factor = nullptr;
    decltype(&opj_set_default_decoder_parameters) set_default_decoder_parameters = nullptr;
    decltype(&opj_set_error_handler) set_error_handler = nullptr;
    decltype(&opj_set_info_handler) set_info_handler = nullptr;
    decltype(&opj_set_warning_handler) set_warning_handler = nullptr;
    decltype(&opj_setup_decoder) setup_decoder = nullptr;
    decltype(&opj_stream_create) stream_create = nullptr;
    decltype(&opj_stream_destroy) stream_destroy = nullptr;
    decltype(&opj_stream_set_read_function) stream_set_read_function = nullptr;
    decltype(&opj_stream_set_seek_function) stream_set_seek_function = nullptr;
    decltype(&opj_stream_set_skip_function) stream_set_skip_function = nullptr;
    decltype(&opj_stream_set_user_data) stream_set_user_data = nullptr;
    decltype(&opj_stream_set_user_data_length) stream_set_user_data_length = nullptr;
};

// nullptr when the library cannot be opened.
const OpenJpegLib* OpenJpeg();

} // namespace codecs
