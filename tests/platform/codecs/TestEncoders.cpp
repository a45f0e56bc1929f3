/*
 * Computes test pictures by formula and encodes bitmaps in memory as JPEG, GIF, TIFF, JPEG 2000
 * and 16-bit PNG, so that tests need no stored image files. The encoders take a bitmap and return
 * the finished bytes. GIF, JPEG 2000 and PNG data arrives through callbacks that write into a
 * vector, JPEG data through a buffer the library allocates, and TIFF data by way of a temporary
 * file. Each library wants its settings made in a certain order before the first row is written.
 */
#include "tests/platform/codecs/TestEncoders.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <openjpeg.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace codecs::testing {

// Red rises from left to right, green from top to bottom, and blue switches between 200 and 40 in
// cells 7 wide and 5 high, so a flip, a shift or swapped channels changes the pixels. With alpha,
// the left third is clear, the middle half transparent and the right third opaque.
gfx::Bitmap TestPicture(int width, int height, bool alpha) {
    gfx::Bitmap b(width, height, alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Dividing by width - 1 makes the last column exactly 255; the max keeps a picture one
            // pixel wide from dividing by zero.
            const int r = x * 255 / std::max(1, width - 1);
            const int g = y * 255 / std::max(1, height - 1);
            const int blue = ((x / 7 + y / 5) % 2) ? 200 : 40;
            b.SetPixel(x, y, gfx::Color(r, g, blue));
            if (alpha)
                b.SetAlpha(x, y,
                           static_cast<std::uint8_t>(x < width / 3       ? 0
                                                     : x < 2 * width / 3 ? 128
                                                                         : 255));
        }
    return b;
}

// Smooth gradients, three hard-edged discs and a little noise. Everything follows from the size
// and a fixed seed, so repeated calls give the same picture.
gfx::Bitmap PhotoLikePicture(int width, int height) {
    gfx::Bitmap b(width, height);
    // State of a xorshift generator, which must not start at zero because it would then stay zero.
    std::uint32_t grain = 2463534242u;
    struct Disc {
        double cx, cy, r;
        int c[3];
    };
    const Disc discs[] = {{0.3, 0.4, 0.12, {250, 230, 60}},
                          {0.7, 0.6, 0.2, {40, 90, 170}},
                          {0.55, 0.25, 0.06, {200, 40, 40}}};
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = b.Row(y);
        const double fy = double(y) / height;
        for (int x = 0; x < width; ++x) {
            const double fx = double(x) / width;
            double c[3] = {90 + 120 * fy + 20 * std::sin(fx * 9 + fy * 3),
                           140 - 60 * fy + 25 * std::sin(fy * 14),
                           180 - 100 * fy + 15 * std::cos(fx * 7)};
            for (const Disc& d : discs) {
                // Distances are measured in picture heights, so discs stay round whatever the
                // aspect: at 200 by 100, an fx difference of 0.1 counts as 0.2.
                const double dx = (fx - d.cx) * width / height, dy = fy - d.cy;
                if (dx * dx + dy * dy < d.r * d.r)
                    for (int k = 0; k < 3; ++k)
                        c[k] = d.c[k];
            }
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            // Noise runs from -4 to 4, and one value serves all three channels, so it changes
            // brightness rather than hue.
            const int n = static_cast<int>(grain % 9) - 4;
            // c holds red, green, blue while the row stores blue first, hence 2 - k. Clamping
            // comes before the cast so that 250 + 8 would end at 255 instead of wrapping to 2.
            for (int k = 0; k < 3; ++k)
                row[3 * x + (2 - k)] =
                    static_cast<std::uint8_t>(std::clamp(static_cast<int>(c[k]) + n, 0, 255));
        }
    }
    return b;
}

// Compresses from 24-bit rows, so any alpha in the bitmap is not encoded. With grey set, only luma
// is stored and the chroma choice has no effect.
std::vector<std::uint8_t> EncodeJpeg(const gfx::Bitmap& bmp, int quality, Chroma chroma,
                                     bool grey) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer and size 0, the library allocates the memory itself; buf and
    // size are final only after jpeg_finish_compress, and the buffer is then ours to free.
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = static_cast<JDIMENSION>(bmp.Width());
    c.image_height = static_cast<JDIMENSION>(bmp.Height());
    c.input_components = 3;
    // Must be set before jpeg_set_defaults, which picks the stored colour space from it. This BGR
    // layout is a libjpeg-turbo extension that takes the bitmap's rows without swapping.
    c.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&c);
    if (grey) jpeg_set_colorspace(&c, JCS_GRAYSCALE);
    jpeg_set_quality(&c, quality, TRUE);
    if (!grey) {
        // Only the luma factors change; the chroma components keep their default 1x1. Luma 2x2
        // therefore halves chroma in both directions (4:2:0), and 1x1 keeps it at full size
        // (4:4:4).
        const int f = chroma == Chroma::Full444 ? 1 : 2;
        c.comp_info[0].h_samp_factor = f;
        c.comp_info[0].v_samp_factor = f;
    }
    jpeg_start_compress(&c, TRUE);
    const gfx::Bitmap src = bmp.ToBgr24();
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(src.Row(static_cast<int>(c.next_scanline)));
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> out(buf, buf + size);
    std::free(buf);
    return out;
}

namespace {

// giflib takes a return value other than n as a failed write.
int GifWrite(GifFileType* gif, const GifByteType* data, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + n);
    return n;
}

// Runs `write` on a temporary file and returns its bytes.
template <typename F> std::vector<std::uint8_t> ThroughTempFile(F write) {
    char name[] = "/tmp/codecs-encode-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("mkstemp");
    // Only the unique name is needed, since `write` opens the file again by that name.
    close(fd);
    write(name);
    std::FILE* f = std::fopen(name, "rb");
    std::vector<std::uint8_t> bytes;
    // An int, so that the byte 0xFF stays distinct from EOF.
    int ch;
    while ((ch = std::fgetc(f)) != EOF)
        bytes.push_back(static_cast<std::uint8_t>(ch));
    std::fclose(f);
    std::remove(name);
    return bytes;
}

} // namespace

// Builds an exact palette in order of first appearance, without reducing colours, and throws if
// they don't fit in 256 entries. Only alpha 0 becomes transparent; any other alpha is written as
// opaque.
std::vector<std::uint8_t> EncodeGif(const gfx::Bitmap& bmp, bool interlace) {
    const bool alpha = bmp.Format() == gfx::PixelFormat::Bgra32;
    std::map<std::uint32_t, int> index;
    std::vector<GifColorType> colours;
    std::vector<GifPixelType> pixels;
    // With alpha, palette slot 0 is reserved for clear pixels, leaving 255 for colours. It is not
    // entered in `index`, so opaque black gets a slot of its own.
    const int transparent = alpha ? 0 : -1;
    if (alpha) colours.push_back({0, 0, 0});
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            if (alpha && bmp.Alpha(x, y) == 0) {
                pixels.push_back(0);
                continue;
            }
            const std::uint32_t c = bmp.Pixel(x, y).Rgb();
            // The current palette size is the number a new colour would get; for a known colour
            // emplace changes nothing and `it` gives its old number.
            auto [it, fresh] = index.emplace(c, static_cast<int>(colours.size()));
            if (fresh) {
                if (colours.size() == 256) throw std::runtime_error("gif: too many colours");
                colours.push_back({static_cast<GifByteType>(c >> 16),
                                   static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)});
            }
            pixels.push_back(static_cast<GifPixelType>(it->second));
        }
    // GIF colour tables hold a power of two entries, at least 2: five colours give a table of 8,
    // the rest filled with black.
    int size = 2;
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    colours.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    std::vector<std::uint8_t> out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &err);
    // Selects GIF89a, which the transparency extension belongs to. It has to come before the
    // screen descriptor, when the header is written.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    EGifPutScreenDesc(gif, bmp.Width(), bmp.Height(), 8, 0, map);
    if (transparent >= 0) {
        // A graphics control block applies to the image that follows it, so it goes out before the
        // image descriptor.
        GraphicsControlBlock gcb{0, false, 0, transparent};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    EGifPutImageDesc(gif, 0, 0, bmp.Width(), bmp.Height(), interlace, nullptr);
    const int w = bmp.Width(), h = bmp.Height();
    if (interlace) {
        // giflib only flags the image as interlaced; the rows must be supplied in pass order. For
        // h = 10 that is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
        static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < h; y += kStep[pass])
                EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * w, w);
    } else {
        for (int y = 0; y < h; ++y)
            EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * w, w);
    }
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return out;
}

// Writes 8-bit RGB, plus a fourth sample when the bitmap has alpha, either interleaved or one
// plane after another. alphaKind matters only with alpha.
std::vector<std::uint8_t> EncodeTiff(const gfx::Bitmap& bmp, TiffCoding coding, bool planar,
                                     TiffAlpha alphaKind) {
    return ThroughTempFile([&](const char* name) {
        TIFF* t = TIFFOpen(name, "w");
        const bool alpha = bmp.Format() == gfx::PixelFormat::Bgra32;
        const int spp = alpha ? 4 : 3;
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, bmp.Width());
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, bmp.Height());
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, spp);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION,
                     coding == TiffCoding::Lzw       ? COMPRESSION_LZW
                     : coding == TiffCoding::Deflate ? COMPRESSION_ADOBE_DEFLATE
                                                     : COMPRESSION_NONE);
        // Horizontal differencing belongs to the LZW and Deflate codecs, so the tag can be set
        // only once the compression has been chosen.
        if (coding != TiffCoding::None) TIFFSetField(t, TIFFTAG_PREDICTOR, 2);
        // Pictures taller than 16 rows are split into several strips.
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 16);
        const bool premultiplied = alpha && alphaKind == TiffAlpha::Premultiplied;
        if (alpha) {
            std::uint16_t extra = premultiplied ? EXTRASAMPLE_ASSOCALPHA : EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        // Scales a colour by its pixel's alpha, rounding to nearest: 200 at alpha 128 gives (25600
        // + 127) / 255 = 100. The alpha sample itself is stored unscaled.
        auto stored = [&](std::uint8_t c, int x, int y) {
            if (!premultiplied) return c;
            return static_cast<std::uint8_t>((c * bmp.Alpha(x, y) + 127) / 255);
        };
        std::vector<std::uint8_t> row(static_cast<std::size_t>(bmp.Width()) * spp);
        if (planar) {
            // Planes go on the outside so that each is written from top to bottom before the next
            // begins, as compressed strips need rows in sequence. Only the first Width() bytes of
            // `row` are used here.
            for (int sample = 0; sample < spp; ++sample)
                for (int y = 0; y < bmp.Height(); ++y) {
                    for (int x = 0; x < bmp.Width(); ++x) {
                        const gfx::Color c = bmp.Pixel(x, y);
                        row[x] = sample == 0   ? stored(c.R(), x, y)
                                 : sample == 1 ? stored(c.G(), x, y)
                                 : sample == 2 ? stored(c.B(), x, y)
                                               : bmp.Alpha(x, y);
                    }
                    TIFFWriteScanline(t, row.data(), static_cast<std::uint32_t>(y),
                                      static_cast<std::uint16_t>(sample));
                }
            TIFFClose(t);
            return;
        }
        for (int y = 0; y < bmp.Height(); ++y) {
            for (int x = 0; x < bmp.Width(); ++x) {
                const gfx::Color c = bmp.Pixel(x, y);
                row[spp * x] = stored(c.R(), x, y);
                row[spp * x + 1] = stored(c.G(), x, y);
                row[spp * x + 2] = stored(c.B(), x, y);
                if (alpha) row[spp * x + 3] = bmp.Alpha(x, y);
            }
            TIFFWriteScanline(t, row.data(), static_cast<std::uint32_t>(y), 0);
        }
        TIFFClose(t);
    });
}

namespace {

// A growable file in memory. The write position is kept apart from the size because the JP2
// container goes back to fill in box lengths once they are known.
struct OutBuffer {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
};

// Overwrites what lies at the position and grows the buffer only when the write runs past its end.
OPJ_SIZE_T OpjWrite(void* buf, OPJ_SIZE_T n, void* user) {
    auto* o = static_cast<OutBuffer*>(user);
    if (o->bytes.size() < o->pos + n) o->bytes.resize(o->pos + n);
    std::memcpy(o->bytes.data() + o->pos, buf, n);
    o->pos += n;
    return n;
}
OPJ_OFF_T OpjSkip(OPJ_OFF_T n, void* user) {
    auto* o = static_cast<OutBuffer*>(user);
    o->pos += static_cast<std::size_t>(n);
    // Skipped space is filled with zeros until something is written there.
    if (o->bytes.size() < o->pos) o->bytes.resize(o->pos);
    return n;
}
OPJ_BOOL OpjSeek(OPJ_OFF_T n, void* user) {
    auto* o = static_cast<OutBuffer*>(user);
    o->pos = static_cast<std::size_t>(n);
    if (o->bytes.size() < o->pos) o->bytes.resize(o->pos);
    return OPJ_TRUE;
}

} // namespace

// Handles 1, 3 or 4 components; container chooses between a JP2 file and a bare codestream.
std::vector<std::uint8_t> EncodeJpeg2000(const gfx::Bitmap& bmp, int components, bool container) {
    std::vector<opj_image_cmptparm_t> parms(static_cast<std::size_t>(components));
    for (auto& p : parms) {
        std::memset(&p, 0, sizeof p);
        p.dx = p.dy = 1;
        p.w = static_cast<OPJ_UINT32>(bmp.Width());
        p.h = static_cast<OPJ_UINT32>(bmp.Height());
        p.prec = 8;
    }
    opj_image_t* image = opj_image_create(static_cast<OPJ_UINT32>(components), parms.data(),
                                          components >= 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY);
    // opj_image_create takes sizes per component only, so the extent of the whole image has to be
    // set by hand.
    image->x1 = static_cast<OPJ_UINT32>(bmp.Width());
    image->y1 = static_cast<OPJ_UINT32>(bmp.Height());
    // Marks the fourth component as opacity rather than a further colour.
    if (components == 4) image->comps[3].alpha = 1;
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            const gfx::Color c = bmp.Pixel(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * bmp.Width() + x;
            if (components == 1) {
                // The single-component picture is the green channel, not a weighted luminance, so
                // tests should compare against green.
                image->comps[0].data[i] = c.G();
                continue;
            }
            image->comps[0].data[i] = c.R();
            image->comps[1].data[i] = c.G();
            image->comps[2].data[i] = c.B();
            if (components == 4) image->comps[3].data[i] = bmp.Alpha(x, y);
        }
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.tcp_numlayers = 1;
    params.tcp_rates[0] = 0; // lossless
    params.cp_disto_alloc = 1;
    // Three resolutions mean two wavelet splits, so the smallest is a quarter of the full width
    // and height.
    params.numresolution = 3;
    opj_codec_t* codec = opj_create_compress(container ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    opj_setup_encoder(codec, &params, image);
    OutBuffer out;
    opj_stream_t* stream = opj_stream_create(1 << 16, OPJ_FALSE);
    // No release function is passed, as `out` is a local that outlives the stream.
    opj_stream_set_user_data(stream, &out, nullptr);
    opj_stream_set_write_function(stream, OpjWrite);
    opj_stream_set_skip_function(stream, OpjSkip);
    opj_stream_set_seek_function(stream, OpjSeek);
    // The steps stop at the first failure, and the result is checked only after the codec objects
    // are destroyed, so the throw leaves none of them behind.
    const bool ok = opj_start_compress(codec, image, stream) && opj_encode(codec, stream) &&
                    opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    if (!ok) throw std::runtime_error("jpeg2000 encode failed");
    return out.bytes;
}

namespace {

void AppendPng(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

} // namespace

// Prepares the whole picture as 16-bit rows first, because Adam7 interlacing makes png_write_image
// go over the rows several times.
std::vector<std::uint8_t> EncodePng16(const gfx::Bitmap& bmp, bool interlace) {
    const bool alpha = bmp.Format() == gfx::PixelFormat::Bgra32;
    const int channels = alpha ? 4 : 3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(bmp.Width()) * bmp.Height() * channels * 2);
    // These point into `rows`, which must not be resized until the image is written.
    std::vector<png_bytep> rowPtrs;
    for (int y = 0; y < bmp.Height(); ++y) {
        std::uint8_t* d = rows.data() + static_cast<std::size_t>(y) * bmp.Width() * channels * 2;
        rowPtrs.push_back(d);
        for (int x = 0; x < bmp.Width(); ++x) {
            const gfx::Color c = bmp.Pixel(x, y);
            const int v[4] = {c.R(), c.G(), c.B(), alpha ? bmp.Alpha(x, y) : 255};
            for (int k = 0; k < channels; ++k, d += 2)
                d[0] = d[1] = static_cast<std::uint8_t>(v[k]); // c * 257, big-endian
        }
    }
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a nonzero result, so this has to stand
    // before the calls that write.
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("png encode failed");
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, bmp.Width(), bmp.Height(), 16,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rowPtrs.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace codecs::testing
