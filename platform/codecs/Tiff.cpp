#include "platform/codecs/Tiff.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/SizeLimit.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace codecs {
namespace {

struct Input {
    std::span<const std::uint8_t> data;
    toff_t pos = 0;
};

tsize_t Read(thandle_t h, tdata_t buf, tsize_t n) {
    auto* in = static_cast<Input*>(h);
    if (n <= 0 || in->pos >= in->data.size()) return 0;
    const std::size_t take =
        std::min<std::size_t>(static_cast<std::size_t>(n), in->data.size() - in->pos);
    std::memcpy(buf, in->data.data() + in->pos, take);
    in->pos += take;
    return static_cast<tsize_t>(take);
}
tsize_t Write(thandle_t, tdata_t, tsize_t) {
    return 0;
}
toff_t Seek(thandle_t h, toff_t off, int whence) {
    auto* in = static_cast<Input*>(h);
    toff_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? in->pos : in->data.size();
    if (off > static_cast<toff_t>(INT64_MAX) - base) return static_cast<toff_t>(-1);
    in->pos = base + off;
    return in->pos;
}
int Close(thandle_t) {
    return 0;
}
toff_t Size(thandle_t h) {
    return static_cast<Input*>(h)->data.size();
}
int Map(thandle_t h, tdata_t* base, toff_t* size) {
    auto* in = static_cast<Input*>(h);
    *base = const_cast<std::uint8_t*>(in->data.data());
    *size = in->data.size();
    return 1;
}
void Unmap(thandle_t, tdata_t, toff_t) {}

int Quiet(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// 8-bit RGB(A) in strips, the common case: read the strips as stored and
// swap to BGR, instead of packing every pixel through the RGBA interface.
// One pixel into a BGR or BGRA row. Premultiplied colours are divided back
// by their alpha: our pictures keep straight colours.
void PutPixel(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a, bool premultiplied,
              bool withAlpha) {
    if (premultiplied && a != 0 && a != 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
    }
    d[0] = static_cast<std::uint8_t>(b);
    d[1] = static_cast<std::uint8_t>(g);
    d[2] = static_cast<std::uint8_t>(r);
    if (withAlpha) d[3] = static_cast<std::uint8_t>(a);
}

// Returns false (and leaves `out` alone) when the picture is of another kind.
bool ReadPlainRgb(TIFF* tif, std::uint32_t w, std::uint32_t h, bool& failed, gfx::Bitmap& out) {
    std::uint16_t bits = 0, spp = 0, photometric = 0, planar = PLANARCONFIG_CONTIG,
                  orientation = ORIENTATION_TOPLEFT;
    std::uint16_t extraCount = 0;
    std::uint16_t* extra = nullptr;
    if (!TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (bits != 8 || photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || TIFFIsTiled(tif) || (spp != 3 && spp != 4))
        return false;
    const bool alpha = spp == 4 && extraCount == 1 &&
                       (extra[0] == EXTRASAMPLE_UNASSALPHA || extra[0] == EXTRASAMPLE_ASSOCALPHA);
    const bool associated = alpha && extra[0] == EXTRASAMPLE_ASSOCALPHA;
    if (spp == 4 && !alpha) return false;
    std::uint32_t rowsPerStrip = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, h);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * spp;
    const tmsize_t stripBytes = TIFFStripSize(tif);
    if (stripBytes <= 0 || static_cast<std::uint64_t>(stripBytes) < rowBytes) return false;
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(stripBytes));
    gfx::Bitmap pic(static_cast<int>(w), static_cast<int>(h),
                    alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    const int bpp = pic.BytesPerPixel();
    for (std::uint32_t y0 = 0; y0 < h; y0 += rowsPerStrip) {
        const std::uint32_t rows = std::min(rowsPerStrip, h - y0);
        const tmsize_t want = static_cast<tmsize_t>(rows * rowBytes);
        if (TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, y0, 0), strip.data(), want) != want) {
            failed = true;
            return true;
        }
        for (std::uint32_t r = 0; r < rows; ++r) {
            const std::uint8_t* s = strip.data() + r * rowBytes;
            std::uint8_t* d = pic.Row(static_cast<int>(y0 + r));
            for (std::uint32_t x = 0; x < w; ++x, s += spp, d += bpp) {
                PutPixel(d, s[0], s[1], s[2], alpha ? s[3] : 255u, associated, alpha);
            }
        }
    }
    out = std::move(pic);
    return true;
}

struct TiffCloser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};

// Deflate packs at most ~1032 bytes into one, and a pixel is at least one bit;
// fax codings pack white lines tighter still.
constexpr std::int64_t kPixelsPerByte = 65536;

} // namespace

bool LooksLikeTiff(std::span<const std::uint8_t> data) {
    return data.size() >= 4 &&
           ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) &&
             data[3] == 0) ||
            (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43)));
}

base::Result<gfx::Bitmap> ReadTiff(std::span<const std::uint8_t> data) {
    if (!LooksLikeTiff(data)) return base::Fail("tiff: no signature");
    Input in{data};
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> opts(TIFFOpenOptionsAlloc(),
                                                                          TIFFOpenOptionsFree);
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts.get(), 512 * 1024 * 1024);
    TIFFOpenOptionsSetErrorHandlerExtR(opts.get(), Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(opts.get(), Quiet, nullptr);
    std::unique_ptr<TIFF, TiffCloser> tif(TIFFClientOpenExt("memory", "rm", &in, Read, Write, Seek,
                                                            Close, Size, Map, Unmap, opts.get()));
    if (!tif) return base::Fail("tiff: cannot open");
    std::uint32_t w = 0, h = 0;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w) ||
        !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h))
        return base::Fail("tiff: no size");
    if (!ClaimAllowed(w, h, data.size(), kPixelsPerByte))
        return base::Fail("tiff: picture too large");
    gfx::Bitmap plain;
    bool failed = false;
    if (ReadPlainRgb(tif.get(), w, h, failed, plain)) {
        if (failed) return base::Fail("tiff: cannot decode");
        return DropUnusedAlpha(std::move(plain));
    }
    char emsg[1024] = "";
    if (!TIFFRGBAImageOK(tif.get(), emsg)) return base::Fail(std::string("tiff: ") + emsg);

    std::uint16_t extraCount = 0;
    std::uint16_t* extra = nullptr;
    bool alpha = false, associated = false;
    if (TIFFGetField(tif.get(), TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extraCount > 0) {
        alpha = extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA;
        associated = extra[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    // libtiff multiplies colours by a straight alpha, but hands grey back as
    // stored: multiplied only where the file says so.
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    const bool premultiplied = alpha && (associated || !grey);
    // Rows as stored: asking for the file's own orientation keeps libtiff
    // from flipping, and the registry turns the picture for all eight.
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * h);
    if (!TIFFReadRGBAImageOriented(tif.get(), w, h, raster.data(), orientation, 1))
        return base::Fail("tiff: cannot decode");

    gfx::Bitmap out(static_cast<int>(w), static_cast<int>(h),
                    alpha ? gfx::PixelFormat::Bgra32 : gfx::PixelFormat::Bgr24);
    const int bpp = out.BytesPerPixel();
    for (std::uint32_t y = 0; y < h; ++y) {
        const std::uint32_t* s = raster.data() + static_cast<std::size_t>(y) * w;
        std::uint8_t* d = out.Row(static_cast<int>(y));
        for (std::uint32_t x = 0; x < w; ++x, d += bpp) {
            const std::uint32_t p = s[x];
            PutPixel(d, TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), TIFFGetA(p), premultiplied, alpha);
        }
    }
    return DropUnusedAlpha(std::move(out));
}

} // namespace codecs
