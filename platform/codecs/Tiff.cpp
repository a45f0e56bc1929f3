#include "platform/codecs/Tiff.h"

#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/SizeLimit.h"
#include "platform/codecs/TiffLib.h"

#include <sys/stat.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <optional>
#include <string>
#include <cstring>
#include <memory>
#include <vector>

namespace codecs {
namespace {

// Opened by the entry points below before anything here runs.
const TiffLib& T() {
    return *Libtiff();
}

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

// The kinds read scanline by scanline, as stored (whatever the orientation
// tag says): 8-bit RGB(A), grey and palette of 1 to 8 bits, in strips. The
// rest goes through libtiff's RGBA interface, a band of rows at a time.
struct Scanlines {
    bool grey = false; // or palette: one index a pixel, looked up in `colours`
    std::array<std::array<std::uint8_t, 3>, 256> colours{}; // B, G, R
    int bits = 8;
    int spp = 3;
    bool alpha = false, associated = false;
};

std::optional<Scanlines> ScanlineKind(TIFF* tif) {
    std::uint16_t bits = 0, spp = 0, photometric = 0, planar = PLANARCONFIG_CONTIG;
    std::uint16_t extraCount = 0;
    std::uint16_t* extra = nullptr;
    if (!T().GetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits) ||
        !T().GetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp) ||
        !T().GetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
        return std::nullopt;
    T().GetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    T().GetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (planar != PLANARCONFIG_CONTIG || T().IsTiled(tif)) return std::nullopt;
    Scanlines k;
    k.bits = bits;
    k.spp = spp;
    if (photometric == PHOTOMETRIC_RGB) {
        if (bits != 8 || (spp != 3 && spp != 4)) return std::nullopt;
        k.alpha = spp == 4 && extraCount == 1 &&
                  (extra[0] == EXTRASAMPLE_UNASSALPHA || extra[0] == EXTRASAMPLE_ASSOCALPHA);
        k.associated = k.alpha && extra[0] == EXTRASAMPLE_ASSOCALPHA;
        if (spp == 4 && !k.alpha) return std::nullopt;
        return k;
    }
    const bool lowBits = bits == 1 || bits == 2 || bits == 4 || bits == 8;
    if (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE) {
        if (spp != 1 || !lowBits) return std::nullopt;
        k.grey = true;
        // Grey levels of fewer bits spread over 0..255, as libtiff's RGBA
        // interface maps them.
        const unsigned top = (1u << bits) - 1;
        for (unsigned v = 0; v <= top; ++v) {
            const unsigned g = v * 255 / top;
            const auto c = static_cast<std::uint8_t>(photometric == PHOTOMETRIC_MINISWHITE ? 255 - g : g);
            k.colours[v] = {c, c, c};
        }
        return k;
    }
    if (photometric == PHOTOMETRIC_PALETTE) {
        std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (spp != 1 || !lowBits || !T().GetField(tif, TIFFTAG_COLORMAP, &r, &g, &b))
            return std::nullopt;
        const unsigned n = 1u << bits;
        // Maps with no entry above 255 are 8-bit maps written wrongly;
        // libtiff's RGBA interface takes them as they are, so do we.
        const bool wide = std::any_of(r, r + n, [](unsigned v) { return v >= 256; }) ||
                          std::any_of(g, g + n, [](unsigned v) { return v >= 256; }) ||
                          std::any_of(b, b + n, [](unsigned v) { return v >= 256; });
        const int shift = wide ? 8 : 0;
        for (unsigned i = 0; i < n; ++i)
            k.colours[i] = {static_cast<std::uint8_t>(b[i] >> shift),
                            static_cast<std::uint8_t>(g[i] >> shift),
                            static_cast<std::uint8_t>(r[i] >> shift)};
        k.grey = true;
        return k;
    }
    return std::nullopt;
}

bool ReadScanlines(TIFF* tif, std::uint32_t w, std::uint32_t h, const Scanlines& k,
                   RowSink& sink, base::Result<void>& begun) {
    const tmsize_t lineBytes = T().ScanlineSize(tif);
    const std::uint64_t wanted = (std::uint64_t(w) * k.spp * k.bits + 7) / 8;
    if (lineBytes <= 0 || static_cast<std::uint64_t>(lineBytes) < wanted) return false;
    std::vector<std::uint8_t> line(static_cast<std::size_t>(lineBytes));
    const int bpp = k.alpha ? 4 : 3;
    std::vector<std::uint8_t> row(std::size_t(w) * bpp);
    const unsigned top = (1u << k.bits) - 1;
    sink.rowOrder = gfx::RowOrder::TopDown;
    begun = sink.Begin({int(w), int(h)}, {int(w), int(h)}, k.alpha);
    if (!begun) return false;
    for (std::uint32_t y = 0; y < h; ++y) {
        if (T().ReadScanline(tif, line.data(), y, 0) < 0) return false;
        std::uint8_t* d = row.data();
        if (k.grey) {
            for (std::uint32_t x = 0; x < w; ++x, d += 3) {
                const std::size_t bit = std::size_t(x) * k.bits;
                const unsigned v = (line[bit / 8] >> (8 - k.bits - bit % 8)) & top;
                std::memcpy(d, k.colours[v].data(), 3);
            }
        } else {
            const std::uint8_t* s = line.data();
            for (std::uint32_t x = 0; x < w; ++x, s += k.spp, d += bpp)
                PutPixel(d, s[0], s[1], s[2], k.alpha ? s[3] : 255u, k.associated, k.alpha);
        }
        sink.Row(int(y), row.data());
    }
    return true;
}

// Rows through the RGBA interface, a band at a time: a strip or a row of
// tiles, so that each is decoded once and the raster stays small.
bool ReadRgbaBands(TIFF* tif, std::uint32_t w, std::uint32_t h, RowSink& sink,
                   base::Result<void>& begun, std::string& why) {
    char emsg[1024] = "";
    if (!T().RGBAImageOK(tif, emsg)) {
        why = emsg;
        return false;
    }
    std::uint16_t extraCount = 0;
    std::uint16_t* extra = nullptr;
    bool alpha = false, associated = false;
    if (T().GetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extraCount > 0) {
        alpha = extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA;
        associated = extra[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    // libtiff multiplies colours by a straight alpha, but hands grey back as
    // stored: multiplied only where the file says so.
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    T().GetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    const bool premultiplied = alpha && (associated || !grey);
    TIFFRGBAImage img;
    if (!T().RGBAImageBegin(&img, tif, 1, emsg)) {
        why = emsg;
        return false;
    }
    std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> end(&img, T().RGBAImageEnd);
    // Rows as stored: asking for the file's own orientation keeps libtiff
    // from flipping, and the registry turns the picture for all eight.
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    T().GetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    img.req_orientation = orientation;
    std::uint32_t band = 0;
    if (T().IsTiled(tif))
        T().GetField(tif, TIFFTAG_TILELENGTH, &band);
    else
        T().GetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &band);
    // Bands of whole strips where they are of a sensible size; a picture in
    // one huge strip is read in bands of at most 16 MB of raster.
    const std::uint32_t most = std::max<std::uint32_t>(1, (16u << 20) / (4 * w));
    band = std::clamp<std::uint32_t>(band, 1, h);
    if (band > most) band = std::max<std::uint32_t>(most / band * band, most);
    std::vector<std::uint32_t> raster(static_cast<std::size_t>(w) * band);
    const int bpp = alpha ? 4 : 3;
    std::vector<std::uint8_t> row(std::size_t(w) * bpp);
    sink.rowOrder = gfx::RowOrder::TopDown;
    begun = sink.Begin({int(w), int(h)}, {int(w), int(h)}, alpha);
    if (!begun) return false;
    for (std::uint32_t y0 = 0; y0 < h; y0 += band) {
        const std::uint32_t rows = std::min(band, h - y0);
        img.row_offset = static_cast<int>(y0);
        img.col_offset = 0;
        if (!T().RGBAImageGet(&img, raster.data(), w, rows)) {
            why = "cannot decode";
            return false;
        }
        // With the file's own orientation asked for, the band comes as stored.
        for (std::uint32_t r = 0; r < rows; ++r) {
            const std::uint32_t* s = raster.data() + static_cast<std::size_t>(r) * w;
            std::uint8_t* d = row.data();
            for (std::uint32_t x = 0; x < w; ++x, d += bpp) {
                const std::uint32_t p = s[x];
                PutPixel(d, TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), TIFFGetA(p), premultiplied, alpha);
            }
            sink.Row(int(y0 + r), row.data());
        }
    }
    return true;
}

struct TiffCloser {
    void operator()(TIFF* t) const { T().Close(t); }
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

namespace {

std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> Options() {
    std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> opts(T().OpenOptionsAlloc(),
                                                                          T().OpenOptionsFree);
    // Kinds read through the RGBA interface hold a whole strip; a claim of
    // more than this in one strip is refused.
    T().OpenOptionsSetMaxSingleMemAlloc(opts.get(), 256 * 1024 * 1024);
    T().OpenOptionsSetErrorHandlerExtR(opts.get(), Quiet, nullptr);
    T().OpenOptionsSetWarningHandlerExtR(opts.get(), Quiet, nullptr);
    return opts;
}

base::Result<void> DecodeOpened(TIFF* tif, std::size_t bytes, RowSink& sink) {
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    if (T().GetField(tif, TIFFTAG_ORIENTATION, &orientation) && orientation >= 1 &&
        orientation <= 8)
        sink.orientation = orientation;
    std::uint32_t w = 0, h = 0;
    if (!T().GetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !T().GetField(tif, TIFFTAG_IMAGELENGTH, &h))
        return base::Fail("tiff: no size");
    if (!ClaimAllowed(w, h, bytes, kPixelsPerByte)) return base::Fail("tiff: picture too large");
    base::Result<void> begun;
    std::string why = "cannot decode";
    const std::optional<Scanlines> kind = ScanlineKind(tif);
    const bool ok = kind ? ReadScanlines(tif, w, h, *kind, sink, begun)
                         : ReadRgbaBands(tif, w, h, sink, begun, why);
    if (!begun) return begun.error();
    if (!ok) return base::Fail("tiff: " + why);
    return {};
}

} // namespace

base::Result<void> DecodeTiff(std::span<const std::uint8_t> data, RowSink& sink) {
    if (!LooksLikeTiff(data)) return base::Fail("tiff: no signature");
    if (!Libtiff()) return base::Fail("tiff: libtiff cannot be opened");
    Input in{data};
    auto opts = Options();
    std::unique_ptr<TIFF, TiffCloser> tif(T().ClientOpenExt("memory", "rm", &in, Read, Write, Seek,
                                                            Close, Size, Map, Unmap, opts.get()));
    if (!tif) return base::Fail("tiff: cannot open");
    return DecodeOpened(tif.get(), data.size(), sink);
}

base::Result<void> DecodeTiffFile(const std::string& path, RowSink& sink) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return base::Fail("tiff: not a regular file: " + path);
    std::uint8_t sig[4] = {};
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        const std::size_t got = std::fread(sig, 1, 4, f);
        std::fclose(f);
        if (got != 4 || !LooksLikeTiff(sig)) return base::Fail("tiff: no signature");
    } else {
        return base::Fail("tiff: cannot open " + path);
    }
    if (!Libtiff()) return base::Fail("tiff: libtiff cannot be opened");
    auto opts = Options();
    // Read as the decoder asks ("m": not mapped), so a large file never
    // sits in memory whole.
    std::unique_ptr<TIFF, TiffCloser> tif(T().OpenExt(path.c_str(), "rm", opts.get()));
    if (!tif) return base::Fail("tiff: cannot open");
    return DecodeOpened(tif.get(), static_cast<std::size_t>(st.st_size), sink);
}

base::Result<gfx::Bitmap> ReadTiff(std::span<const std::uint8_t> data) {
    BitmapSink sink;
    auto done = DecodeTiff(data, sink);
    if (!done) return done.error();
    return DropUnusedAlpha(std::move(sink.Picture()));
}

} // namespace codecs
