#include "platform/codecs/Png.h"

#include "platform/base/FileIo.h"

#include <png.h>

#include <cstring>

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

base::Result<gfx::Bitmap> ReadPng(std::span<const std::uint8_t> data) {
    if (!LooksLikePng(data)) return base::Fail("png: no signature");
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return base::Fail(std::string("png: ") + image.message);
    if (!gfx::Bitmap::SizeAllowed(image.width, image.height) || image.width == 0 ||
        image.height == 0) {
        png_image_free(&image);
        return base::Fail("png: picture too large");
    }
    // Uncompressed rows of a picture this size need at least width*height/8
    // bytes of IDAT; zlib packs at most ~1032:1, so a claim far beyond that
    // cannot be real and is refused before allocating.
    const std::uint64_t rawBits = std::uint64_t(image.width) * image.height;
    if (rawBits / 8 / 1032 > data.size()) {
        png_image_free(&image);
        return base::Fail("png: size larger than the data allows");
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    gfx::Bitmap out(static_cast<int>(image.width), static_cast<int>(image.height),
                    alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    if (!png_image_finish_read(&image, nullptr, out.Data(), static_cast<png_int_32>(out.Stride()),
                               nullptr))
        return base::Fail(std::string("png: ") + image.message);
    return out;
}

} // namespace codecs
