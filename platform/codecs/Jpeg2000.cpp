/*
 * Decodes JPEG 2000, boxed or as a bare codestream, into rows of 8-bit BGR or BGRA for a RowSink.
 * DecodeJpeg2000 feeds OpenJPEG from memory through the Read, Skip and SeekTo callbacks, which
 * share one Input position. It reads the header, checks the claimed size and picks a resolution
 * before it decodes, because decoding is where the samples get allocated. Each component is then
 * wrapped in a Plane, which hides its depth, sign and subsampling from the row loop.
 */
#include "platform/codecs/Jpeg2000.h"

#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/Jpeg.h"
#include "platform/codecs/OpenJpegLib.h"
#include "platform/codecs/SizeLimit.h"

#include <openjpeg.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace codecs {
namespace {

// Opened by the entry point below before anything here runs.
const OpenJpegLib& J() {
    return *OpenJpeg();
}

// The callbacks keep pos within 0 to data.size(), so the subtractions from the size cannot wrap.
struct Input {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

OPJ_SIZE_T Read(void* buf, OPJ_SIZE_T n, void* user) {
    auto* in = static_cast<Input*>(user);
    // OpenJPEG takes -1, not 0, as the end of the stream. A read that is merely short returns what
    // was left.
    if (in->pos >= in->data.size()) return static_cast<OPJ_SIZE_T>(-1);
    const std::size_t take = std::min<std::size_t>(n, in->data.size() - in->pos);
    std::memcpy(buf, in->data.data() + in->pos, take);
    in->pos += take;
    return take;
}
// Moves as far as the data allows in either direction and returns the distance really moved: from
// pos 10, a skip of -25 goes to 0 and returns -10.
OPJ_OFF_T Skip(OPJ_OFF_T n, void* user) {
    auto* in = static_cast<Input*>(user);
    if (n < 0) {
        const std::size_t back = std::min<std::size_t>(static_cast<std::size_t>(-n), in->pos);
        in->pos -= back;
        return -static_cast<OPJ_OFF_T>(back);
    }
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(n), in->data.size() - in->pos);
    in->pos += take;
    return static_cast<OPJ_OFF_T>(take);
}
OPJ_BOOL SeekTo(OPJ_OFF_T n, void* user) {
    auto* in = static_cast<Input*>(user);
    // The end itself is a valid position, from which the next Read reports the end of the stream.
    // A refused seek leaves pos alone.
    if (n < 0 || static_cast<std::uint64_t>(n) > in->data.size()) return OPJ_FALSE;
    in->pos = static_cast<std::size_t>(n);
    return OPJ_TRUE;
}
// Drops OpenJPEG's messages; failures are noticed by the return values of its calls.
void Quiet(const char*, void*) {}

struct CodecDel {
    void operator()(opj_codec_t* c) const { J().destroy_codec(c); }
};
struct StreamDel {
    void operator()(opj_stream_t* s) const { J().stream_destroy(s); }
};
struct ImageDel {
    void operator()(opj_image_t* i) const { J().image_destroy(i); }
};

// One component as 8-bit samples, read at output pixel (x, y).
struct Plane {
    // Borrowed from the decoded image, which must outlive the plane.
    const opj_image_comp_t* c = nullptr;
    int dx = 1, dy = 1; // relative to the first component
    // The offset lifts signed samples to start at 0, and maxv is the largest value at the
    // component's depth.
    std::int64_t offset = 0, maxv = 255;
    int shift = 0;

    // Several output pixels share a sample when dx or dy is above 1. The index is held to the last
    // column and row, as a subsampled component can be too small: with dx = 2 and c->w = 2, x = 4
    // gives 2 and is held to 1.
    std::uint8_t At(int x, int y) const {
        const std::uint32_t cx =
            std::min<std::uint32_t>(static_cast<std::uint32_t>(x / dx), c->w - 1);
        const std::uint32_t cy =
            std::min<std::uint32_t>(static_cast<std::uint32_t>(y / dy), c->h - 1);
        std::int64_t v =
            static_cast<std::int64_t>(c->data[static_cast<std::size_t>(cy) * c->w + cx]) + offset;
        v = std::clamp<std::int64_t>(v, 0, maxv);
        // Deeper samples lose their low bits: at 12 bits the shift is 4 and 4095 becomes 255.
        // Shallower ones are stretched with rounding: at 4 bits, 7 becomes (7 * 255 + 7) / 15 =
        // 119.
        if (shift > 0) return static_cast<std::uint8_t>(v >> shift);
        return static_cast<std::uint8_t>(maxv == 255 ? v : (v * 255 + maxv / 2) / maxv);
    }
};

// OpenJPEG holds 4 bytes a sample while decoding; a fit stops beyond this.
constexpr std::uint64_t kMostSampleBytes = std::uint64_t{192} << 20;

// The most resolution levels a fit of `keepSide` can drop: each halves both
// sides, and the result still covers the fit and kMinScaledSide, as a
// scaled JPEG does.
int ReduceFor(opj_codec_t* codec, gfx::Size full, int keepSide) {
    // The info belongs to this function, so the level count is copied out before it is destroyed.
    // Without it the picture decodes at full size.
    opj_codestream_info_v2_t* info = J().get_cstr_info(codec);
    if (!info) return 0;
    const int levels = static_cast<int>(info->m_default_tile_info.tccp_info
                                            ? info->m_default_tile_info.tccp_info[0].numresolutions
                                            : 1);
    J().destroy_cstr_info(&info);
    const int side = std::max(full.width, full.height);
    if (side <= keepSide) return 0;
    const std::int64_t needW = (std::int64_t{full.width} * keepSide + side - 1) / side;
    const std::int64_t needH = (std::int64_t{full.height} * keepSide + side - 1) / side;
    const std::int64_t floorW = std::min(full.width, kMinScaledSide);
    const std::int64_t floorH = std::min(full.height, kMinScaledSide);
    int reduce = 0;
    // The count includes the full resolution, hence at most levels - 1 steps. For 4000 x 3000 with
    // keepSide 1000 the need is 1000 x 750: halving twice gives just that, a third time 500 x 375,
    // so with enough levels the result is 2.
    while (reduce + 1 < levels) {
        const std::int64_t s = std::int64_t{1} << (reduce + 1);
        const std::int64_t rw = (full.width + s - 1) / s, rh = (full.height + s - 1) / s;
        if (rw < std::max(needW, floorW) || rh < std::max(needH, floorH)) break;
        ++reduce;
    }
    return reduce;
}

} // namespace

bool LooksLikeJp2Container(std::span<const std::uint8_t> data) {
    static constexpr std::uint8_t kSig[12] = {0,   0,   0,    0x0C, 'j',  'P',
                                              ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    return data.size() >= 12 && std::memcmp(data.data(), kSig, 12) == 0;
}

bool LooksLikeJ2kCodestream(std::span<const std::uint8_t> data) {
    return data.size() >= 4 && data[0] == 0xFF && data[1] == 0x4F && data[2] == 0xFF &&
           data[3] == 0x51;
}

base::Result<void> DecodeJpeg2000(std::span<const std::uint8_t> data, RowSink& sink) {
    OPJ_CODEC_FORMAT format;
    if (LooksLikeJp2Container(data))
        format = OPJ_CODEC_JP2;
    else if (LooksLikeJ2kCodestream(data))
        format = OPJ_CODEC_J2K;
    else
        return base::Fail("jpeg2000: no signature");
    if (!OpenJpeg()) return base::Fail("jpeg2000: OpenJPEG cannot be opened");

    // Declared before the stream, which holds a pointer to it, and so destroyed after it. The null
    // in the next call leaves OpenJPEG nothing to free.
    Input in{data};
    std::unique_ptr<opj_stream_t, StreamDel> stream(J().stream_create(64 * 1024, OPJ_TRUE));
    if (!stream) return base::Fail("jpeg2000: no stream");
    J().stream_set_user_data(stream.get(), &in, nullptr);
    J().stream_set_user_data_length(stream.get(), data.size());
    J().stream_set_read_function(stream.get(), Read);
    J().stream_set_skip_function(stream.get(), Skip);
    J().stream_set_seek_function(stream.get(), SeekTo);

    std::unique_ptr<opj_codec_t, CodecDel> codec(J().create_decompress(format));
    if (!codec) return base::Fail("jpeg2000: no codec");
    J().set_error_handler(codec.get(), Quiet, nullptr);
    J().set_warning_handler(codec.get(), Quiet, nullptr);
    J().set_info_handler(codec.get(), Quiet, nullptr);
    opj_dparameters_t params;
    J().set_default_decoder_parameters(&params);
    if (!J().setup_decoder(codec.get(), &params)) return base::Fail("jpeg2000: setup failed");
    J().decoder_set_strict_mode(codec.get(), OPJ_TRUE); // a cut file fails instead of decoding grey

    opj_image_t* raw = nullptr;
    if (!J().read_header(stream.get(), codec.get(), &raw))
        return base::Fail("jpeg2000: bad header");
    std::unique_ptr<opj_image_t, ImageDel> image(raw);
    // Widened before subtracting, so that an x1 below x0 comes out negative instead of wrapping.
    const std::int64_t w = std::int64_t{image->x1} - image->x0;
    const std::int64_t h = std::int64_t{image->y1} - image->y0;
    if (image->numcomps == 0) return base::Fail("jpeg2000: no components");
    // Wavelet coding keeps real pictures above ~0.02 bits a pixel; OpenJPEG
    // holds 4 bytes a sample while decoding, so lies cost dearly here.
    if (!ClaimAllowed(w, h, data.size(), 512)) return base::Fail("jpeg2000: picture too large");
    // Taken before a reduction is set, since the component's size shrinks with it and the sink
    // must learn the full one.
    const gfx::Size stated{static_cast<int>(image->comps[0].w), static_cast<int>(image->comps[0].h)};
    if (sink.keepSide > 0) {
        // A fit decodes at the lowest resolution still covering it, so that
        // OpenJPEG's samples follow the fitted size, not the claimed one.
        const int reduce = ReduceFor(codec.get(), stated, sink.keepSide);
        if (reduce > 0 && !J().set_decoded_resolution_factor(codec.get(), reduce))
            return base::Fail("jpeg2000: cannot reduce");
        const std::uint64_t side = std::uint64_t{1} << reduce;
        // Sides round up, and subsampled components count as full ones, so this errs on the high
        // side. Three components of 4096 x 4096 come to exactly 192 MB and still pass.
        const std::uint64_t samples = ((std::uint64_t(w) + side - 1) >> reduce) *
                                      ((std::uint64_t(h) + side - 1) >> reduce) * image->numcomps;
        if (samples * 4 > kMostSampleBytes) return base::Fail("jpeg2000: picture too large");
    }
    if (!J().decode(codec.get(), stream.get(), image.get()) ||
        !J().end_decompress(codec.get(), stream.get()))
        return base::Fail("jpeg2000: cannot decode");

    const opj_image_comp_t& first = image->comps[0];
    if (!first.data || first.w == 0 || first.h == 0 || !gfx::Bitmap::SizeAllowed(first.w, first.h))
        return base::Fail("jpeg2000: bad component");
    const std::uint32_t n = image->numcomps;
    // Three components are colour and a fourth is alpha; with any other count the first alone is
    // shown as grey.
    const int used = n == 3 ? 3 : n == 4 ? 4 : 1;
    std::array<Plane, 4> planes;
    for (int i = 0; i < used; ++i) {
        const opj_image_comp_t& c = image->comps[i];
        // At relies on these checks: a width of 0 would wrap its c->w - 1, and a depth of 0 would
        // make the shift for the sign offset negative.
        if (!c.data || c.w == 0 || c.h == 0 || c.prec == 0 || c.prec > 31 || c.dx == 0 || c.dy == 0)
            return base::Fail("jpeg2000: bad component");
        Plane& p = planes[i];
        p.c = &c;
        // With a first component at step 1 and chroma at step 2 this gives 2. The outer max keeps
        // it at 1 when the first component is the coarser one, as At divides by it.
        p.dx = static_cast<int>(
            std::max<std::uint32_t>(1, c.dx / std::max<std::uint32_t>(1, first.dx)));
        p.dy = static_cast<int>(
            std::max<std::uint32_t>(1, c.dy / std::max<std::uint32_t>(1, first.dy)));
        // A signed 8-bit sample of -128 to 127 gets 128 added and lands in 0 to 255.
        p.offset = c.sgnd ? (std::int64_t{1} << (c.prec - 1)) : 0;
        p.maxv = (std::int64_t{1} << c.prec) - 1;
        p.shift = c.prec > 8 ? static_cast<int>(c.prec) - 8 : 0;
    }
    const int ow = static_cast<int>(first.w), oh = static_cast<int>(first.h);
    const bool ycc = image->color_space == OPJ_CLRSPC_SYCC && used >= 3;
    const int bpp = used == 4 ? 4 : 3;
    sink.rowOrder = gfx::RowOrder::TopDown;
    auto begun = sink.Begin({ow, oh}, sink.keepSide > 0 ? stated : gfx::Size{ow, oh}, used == 4);
    if (!begun) return begun.error();
    std::vector<std::uint8_t> row(static_cast<std::size_t>(ow) * bpp);
    for (int y = 0; y < oh; ++y) {
        std::uint8_t* d = row.data();
        for (int x = 0; x < ow; ++x, d += bpp) {
            if (used == 1) {
                d[0] = d[1] = d[2] = planes[0].At(x, y);
                continue;
            }
            int r = planes[0].At(x, y), g = planes[1].At(x, y), b = planes[2].At(x, y);
            if (ycc) {
                // Fixed point with 16 fraction bits: 91881 / 65536 is 1.402. With Y = 100 and cr =
                // 100 red becomes 100 + 140 = 240; the clamp catches sums outside a byte.
                const int Y = r, cb = g - 128, cr = b - 128;
                r = std::clamp(Y + (91881 * cr + 32768) / 65536, 0, 255);
                g = std::clamp(Y - (22554 * cb + 46802 * cr - 32768) / 65536, 0, 255);
                b = std::clamp(Y + (116130 * cb + 32768) / 65536, 0, 255);
            }
            d[0] = static_cast<std::uint8_t>(b);
            d[1] = static_cast<std::uint8_t>(g);
            d[2] = static_cast<std::uint8_t>(r);
            if (used == 4) d[3] = planes[3].At(x, y);
        }
        sink.Row(y, row.data());
    }
    return {};
}

base::Result<gfx::Bitmap> ReadJpeg2000(std::span<const std::uint8_t> data) {
    BitmapSink sink;
    auto done = DecodeJpeg2000(data, sink);
    if (!done) return done.error();
    return std::move(sink.Picture());
}

} // namespace codecs
