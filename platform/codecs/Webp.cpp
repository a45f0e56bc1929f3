/*
 * Recognises WebP data and decodes a still picture into a bitmap, scaled down during decoding when
 * the caller asks for less. ReadWebpScaled checks the signature, opens the library, reads the
 * header, vets the claimed size and then lets libwebp write straight into the bitmap's own memory.
 * ReadWebp is the same path at full size. The library must be known to be open before W() is used,
 * since W() dereferences the table without a test.
 */
#include "platform/codecs/Webp.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/SizeLimit.h"
#include "platform/codecs/WebpLib.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstring>

namespace codecs {
namespace {

// Opened by the entry point below before anything here runs.
const WebpLib& W() {
    return *Libwebp();
}

// Lossless WebP codes long runs of one colour in a few bits; a claim
// beyond this many pixels a byte is not a real picture.
constexpr std::int64_t kPixelsPerByte = 65536;

} // namespace

bool LooksLikeWebp(std::span<const std::uint8_t> data) {
    // Bytes 4 to 7 hold the RIFF length and are not compared. The size test comes first, so the
    // twelve bytes read are there.
    return data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 &&
           std::memcmp(data.data() + 8, "WEBP", 4) == 0;
}

gfx::Size WebpDecodeSize(int width, int height, int keepSide) {
    const int side = std::max(width, height);
    if (keepSide <= 0 || side <= keepSide) return {width, height};
    // The largest of three scales num / den, compared as fractions.
    std::int64_t num = keepSide, den = side;
    // Each floor is the scale that brings one side down to kMinScaledSide. A side already at or
    // below that gives n / n, a scale of 1.
    const std::int64_t floors[2][2] = {{std::min(width, kMinScaledSide), width},
                                       {std::min(height, kMinScaledSide), height}};
    for (const auto& f : floors)
        if (f[0] * den > num * f[1]) {
            num = f[0];
            den = f[1];
        }
    // A scale of 1 wins when one side may not shrink, as in a long thin strip.
    if (num >= den) return {width, height};
    // Rounds up, so the result is never short of the scale asked for: at 1000 / 4000 a side of
    // 3001 gives (3001000 + 3999) / 4000 = 751, not 750.
    auto cover = [&](int n) { return static_cast<int>((n * num + den - 1) / den); };
    return {cover(width), cover(height)};
}

base::Result<ScaledPicture> ReadWebpScaled(std::span<const std::uint8_t> data, int keepSide) {
    if (!LooksLikeWebp(data)) return base::Fail("webp: no signature");
    if (!Libwebp()) return base::Fail("webp: libwebp cannot be opened");
    WebPDecoderConfig config;
    if (!W().InitDecoderConfigInternal(&config, WEBP_DECODER_ABI_VERSION))
        return base::Fail("webp: library version mismatch");
    if (W().GetFeaturesInternal(data.data(), data.size(), &config.input,
                                WEBP_DECODER_ABI_VERSION) != VP8_STATUS_OK)
        return base::Fail("webp: broken header");
    const WebPBitstreamFeatures& f = config.input;
    if (f.has_animation) return base::Fail("webp: animations are not read");
    // Runs before the bitmap is allocated, since a few bytes of header can claim a huge picture.
    if (!ClaimAllowed(f.width, f.height, data.size(), kPixelsPerByte))
        return base::Fail("webp: picture too large");
    const gfx::Size size = WebpDecodeSize(f.width, f.height, keepSide);
    if (size.width != f.width || size.height != f.height) {
        config.options.use_scaling = 1;
        config.options.scaled_width = size.width;
        config.options.scaled_height = size.height;
    }
    ScaledPicture pic;
    pic.fullSize = {f.width, f.height};
    pic.bitmap = gfx::Bitmap(size.width, size.height,
                             f.has_alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    config.output.colorspace = f.has_alpha ? MODE_BGRA : MODE_BGR;
    // With external memory libwebp allocates no pixel buffer. It writes rows at the given stride
    // and is told the full byte size as its bound.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pic.bitmap.Data();
    config.output.u.RGBA.stride = pic.bitmap.Stride();
    config.output.u.RGBA.size = pic.bitmap.ByteSize();
    const VP8StatusCode status = W().Decode(data.data(), data.size(), &config);
    // Called before the status is looked at, so that success and failure both pass through it.
    // External pixels stay with the bitmap.
    W().FreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return base::Fail("webp: cannot decode");
    pic.bitmap = DropUnusedAlpha(std::move(pic.bitmap));
    return pic;
}

base::Result<gfx::Bitmap> ReadWebp(std::span<const std::uint8_t> data) {
    auto pic = ReadWebpScaled(data, 0);
    if (!pic) return pic.error();
    return std::move(pic->bitmap);
}

} // namespace codecs
