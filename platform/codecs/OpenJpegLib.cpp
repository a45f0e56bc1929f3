/*
 * Opens OpenJPEG when a caller first asks for it and hands out one shared table of its functions,
 * or nullptr when the table could not be filled completely.
 */
#include "platform/codecs/OpenJpegLib.h"

#include "platform/codecs/SymbolBinding.h"

#include <optional>

namespace codecs {

const OpenJpegLib* OpenJpeg() {
    // Initialised once, even when several threads call together. A failure is kept too, so a
    // library installed later is found only by a new process.
    static const std::optional<OpenJpegLib> lib = []() -> std::optional<OpenJpegLib> {
        // The name carries the ABI number because the pointer types come from the header at build
        // time and nothing compares them at run time.
        void* h = dlopen("libopenjp2.so.7", RTLD_NOW | RTLD_LOCAL);
        OpenJpegLib l;
        // All or nothing: one missing function drops the whole table, so callers need not test
        // single pointers. A pointer added to the struct needs its line here, or it stays null.
        if (!(BindSymbol(h, "opj_create_decompress", l.create_decompress) &&
              BindSymbol(h, "opj_decode", l.decode) &&
              BindSymbol(h, "opj_decoder_set_strict_mode", l.decoder_set_strict_mode) &&
              BindSymbol(h, "opj_destroy_codec", l.destroy_codec) &&
              BindSymbol(h, "opj_destroy_cstr_info", l.destroy_cstr_info) &&
              BindSymbol(h, "opj_end_decompress", l.end_decompress) &&
              BindSymbol(h, "opj_get_cstr_info", l.get_cstr_info) &&
              BindSymbol(h, "opj_image_destroy", l.image_destroy) &&
              BindSymbol(h, "opj_read_header", l.read_header) &&
              BindSymbol(h, "opj_set_decoded_resolution_factor", l.set_decoded_resolution_factor) &&
              BindSymbol(h, "opj_set_default_decoder_parameters",
                         l.set_default_decoder_parameters) &&
              BindSymbol(h, "opj_set_error_handler", l.set_error_handler) &&
              BindSymbol(h, "opj_set_info_handler", l.set_info_handler) &&
              BindSymbol(h, "opj_set_warning_handler", l.set_warning_handler) &&
              BindSymbol(h, "opj_setup_decoder", l.setup_decoder) &&
              BindSymbol(h, "opj_stream_create", l.stream_create) &&
              BindSymbol(h, "opj_stream_destroy", l.stream_destroy) &&
              BindSymbol(h, "opj_stream_set_read_function", l.stream_set_read_function) &&
              BindSymbol(h, "opj_stream_set_seek_function", l.stream_set_seek_function) &&
              BindSymbol(h, "opj_stream_set_skip_function", l.stream_set_skip_function) &&
              BindSymbol(h, "opj_stream_set_user_data", l.stream_set_user_data) &&
              BindSymbol(h, "opj_stream_set_user_data_length", l.stream_set_user_data_length)))
            return std::nullopt;
        return l;
    }();
    // Points into the static, so callers keep it without freeing it.
    return lib ? &*lib : nullptr;
}

} // namespace codecs
