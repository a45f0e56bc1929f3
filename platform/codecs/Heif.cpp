/*
 * Turns the primary picture of a HEIF file into a BGR or BGRA bitmap through libheif, whose
 * functions are reached by the table from Heif(). ReadHeif opens a context on the bytes, holds the
 * stated sizes against the file's length, and only then has the picture decoded to interleaved
 * 8-bit RGB or RGBA. It checks the layout that came back and copies it row by row. The libheif
 * objects sit in owning pointers, so early returns release them too.
 */
#include "platform/codecs/Heif.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/HeifSizes.h"
#include "platform/codecs/SizeLimit.h"

#include "platform/codecs/HeifLib.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace codecs {
namespace {

// HEVC and AV1 code flat areas in very few bits.
constexpr std::int64_t kPixelsPerByte = 65536;

// This deleter and the ones below use Heif() untested: an object to release exists only once the
// library is open.
struct ContextFree {
    void operator()(heif_context* c) const { Heif()->context_free(c); }
};
struct HandleFree {
    void operator()(heif_image_handle* h) const { Heif()->image_handle_release(h); }
};
struct ImageFree {
    void operator()(heif_image* i) const { Heif()->image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* o) const { Heif()->decoding_options_free(o); }
};

// libheif's message may be null, and adding a null pointer to a std::string is undefined, hence
// the empty text.
base::Error Failed(const char* what, const heif_error& e) {
    return base::Error{std::string("heif: ") + what + ": " + (e.message ? e.message : "")};
}

} // namespace

bool LooksLikeHeif(std::span<const std::uint8_t> data) {
    // Bytes 4 to 7 of the file name its first box. Testing them first keeps libheif from being
    // opened for files of other kinds.
    if (data.size() < 12 || std::memcmp(data.data() + 4, "ftyp", 4) != 0) return false;
    const HeifLib* lib = Heif();
    // The start of the file is enough to tell the type, and the cap of 64 keeps the cast to int in
    // range for a file of any size.
    return lib && lib->check_filetype(data.data(),
                                      static_cast<int>(std::min<std::size_t>(data.size(), 64))) !=
                      heif_filetype_no;
}

base::Result<gfx::Bitmap> ReadHeif(std::span<const std::uint8_t> data) {
    if (!LooksLikeHeif(data)) return base::Fail("heif: no signature");
    const HeifLib& lib = *Heif(); // opened by LooksLikeHeif
    std::unique_ptr<heif_context, ContextFree> ctx(lib.context_alloc());
    if (!ctx) return base::Fail("heif: out of memory");
    lib.context_set_maximum_image_size_limit(ctx.get(), gfx::Bitmap::kMaxSide);
    // The context reads `data` in place, so the caller's bytes have to stay valid until `ctx` is
    // gone.
    heif_error e =
        lib.context_read_from_memory_without_copy(ctx.get(), data.data(), data.size(), nullptr);
    if (e.code != heif_error_Ok) return Failed("cannot read", e);
    heif_image_handle* rawHandle = nullptr;
    e = lib.context_get_primary_image_handle(ctx.get(), &rawHandle);
    if (e.code != heif_error_Ok) return Failed("no primary picture", e);
    // Declared after `ctx`, so the handle is released before its context; the same order holds for
    // the image further down.
    std::unique_ptr<heif_image_handle, HandleFree> handle(rawHandle);
    const int w = lib.image_handle_get_width(handle.get());
    const int h = lib.image_handle_get_height(handle.get());
    // The coded size too: the decoder works at that size before the crop.
    if (!ClaimAllowed(w, h, data.size(), kPixelsPerByte) ||
        !ClaimAllowed(lib.image_handle_get_ispe_width(handle.get()),
                      lib.image_handle_get_ispe_height(handle.get()), data.size(), kPixelsPerByte))
        return base::Fail("heif: picture too large");
    // The decoder works at the sizes the parameter sets and the grid and
    // overlay canvases state, for the alpha picture too: held to the same rule.
    for (const gfx::Size s : HeifWorkSizes(data))
        if (!ClaimAllowed(s.width, s.height, data.size(), kPixelsPerByte))
            return base::Fail("heif: picture too large");
    const bool alpha = lib.image_handle_has_alpha_channel(handle.get()) != 0;

    std::unique_ptr<heif_decoding_options, OptionsFree> options(lib.decoding_options_alloc());
    // The copy below reads one byte per sample, so deeper pictures have to be brought to 8 bits
    // here.
    options->convert_hdr_to_8bit = 1;
    heif_image* rawImage = nullptr;
    e = lib.decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                         alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                         options.get());
    if (e.code != heif_error_Ok) return Failed("cannot decode", e);
    std::unique_ptr<heif_image, ImageFree> image(rawImage);
    // The bitmap takes the decoded image's own size rather than the w and h the handle stated, as
    // these are what the plane's rows follow.
    const int iw = lib.image_get_primary_width(image.get());
    const int ih = lib.image_get_primary_height(image.get());
    int stride = 0;
    const std::uint8_t* plane =
        lib.image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int channels = alpha ? 4 : 3;
    // A stride below iw * channels would let the last row be read past the plane: 100 RGBA pixels
    // need at least 400 bytes.
    if (!plane || iw <= 0 || ih <= 0 || !gfx::Bitmap::SizeAllowed(iw, ih) ||
        stride < iw * channels ||
        lib.image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8)
        return base::Fail("heif: unexpected decoded picture");
    const bool premultiplied = alpha && lib.image_is_premultiplied_alpha(image.get());

    gfx::Bitmap out(iw, ih, alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    for (int y = 0; y < ih; ++y) {
        // Rows are found by the stride, which may include padding after the pixels.
        const std::uint8_t* s = plane + static_cast<std::size_t>(y) * stride;
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < iw; ++x, s += channels, d += channels) {
            unsigned r = s[0], g = s[1], b = s[2];
            const unsigned a = alpha ? s[3] : 255;
            // Colours multiplied by alpha are brought back to straight ones, so the bitmap has the
            // same meaning whichever way the file stores them.
            if (premultiplied) {
                r = Unpremultiplied(r, a);
                g = Unpremultiplied(g, a);
                b = Unpremultiplied(b, a);
            }
            // libheif gives red first, the bitmap takes blue first.
            d[0] = static_cast<std::uint8_t>(b);
            d[1] = static_cast<std::uint8_t>(g);
            d[2] = static_cast<std::uint8_t>(r);
            if (alpha) d[3] = static_cast<std::uint8_t>(a);
        }
    }
    return DropUnusedAlpha(std::move(out));
}

} // namespace codecs
