#include "platform/codecs/Png.h"

#include "platform/base/FileIo.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace codecs {

bool LooksLikePng(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return data.size() >= 8 && std::memcmp(data.data(), kSig, 8) == 0;
}

base::Result<std::vector<std::uint8_t>> EncodePng(const gfx::Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return base::Fail("png: empty picture");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.Width());
    image.height = static_cast<png_uint_32>(bitmap.Height());
    image.format = bitmap.Format() == gfx::PixelFormat::Bgra32 ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    png_alloc_size_t size = 0;
    const auto stride = static_cast<png_int_32>(bitmap.Stride());
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.Data(), stride, nullptr))
        return base::Fail(std::string("png: ") + image.message);
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, bitmap.Data(), stride, nullptr)) {
        png_image_free(&image);
        return base::Fail(std::string("png: ") + image.message);
    }
    out.resize(size);
    return out;
}

base::Result<void> WritePng(const gfx::Bitmap& bitmap, const std::string& path) {
    auto bytes = EncodePng(bitmap);
    if (!bytes) return bytes.error();
    return base::WriteFileAtomically(path, *bytes);
}

namespace {

// libpng reports errors by longjmp; the frames it may jump over hold
// nothing that needs destroying.
struct PngInput {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
    char message[128] = "png: broken file";
};

void ReadInput(png_structp png, png_bytep out, png_size_t n) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (n > in->data.size() - in->pos) png_error(png, "png: file truncated");
    std::memcpy(out, in->data.data() + in->pos, n);
    in->pos += n;
}

void OnError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    std::snprintf(in->message, sizeof in->message, "png: %s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Reads the header and sets up 8-bit BGR or BGRA rows. Without colour
// chunks a file is sRGB, as every viewer takes it, whatever its depth; a
// stated gamma is corrected to sRGB.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const int colorType = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_gamma(png, PNG_DEFAULT_sRGB, PNG_DEFAULT_sRGB);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// The chunks after the pixels; a file cut short there keeps its picture.
void ReadEnd(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return;
    png_read_end(png, info);
}

} // namespace

base::Result<gfx::Bitmap> ReadPng(std::span<const std::uint8_t> data) {
    if (!LooksLikePng(data)) return base::Fail("png: no signature");
    PngInput in{data};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, OnError, OnWarning);
    if (!png) return base::Fail("png: out of memory");
    png_infop info = png_create_info_struct(png);
    struct Release {
        png_structp* png;
        png_infop* info;
        ~Release() { png_destroy_read_struct(png, info, nullptr); }
    } release{&png, &info};
    if (!info) return base::Fail("png: out of memory");
    png_set_read_fn(png, &in, ReadInput);
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    if (!ReadHeader(png, info)) return base::Fail(in.message);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!gfx::Bitmap::SizeAllowed(width, height) || width == 0 || height == 0)
        return base::Fail("png: picture too large");
    // Uncompressed rows of a picture this size need at least width*height/8
    // bytes of IDAT; zlib packs at most ~1032:1, so a claim far beyond that
    // cannot be real and is refused before allocating.
    const std::uint64_t rawBits = std::uint64_t(width) * height;
    if (rawBits / 8 / 1032 > data.size()) return base::Fail("png: size larger than the data allows");
    const int channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4) return base::Fail("png: unexpected channel count");
    gfx::Bitmap out(static_cast<int>(width), static_cast<int>(height),
                    channels == 4 ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(out.Stride()))
        return base::Fail("png: unexpected row size");
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = out.Row(static_cast<int>(y));
    if (!ReadRows(png, rows.data())) return base::Fail(in.message);
    ReadEnd(png, info);
    return out;
}

} // namespace codecs
