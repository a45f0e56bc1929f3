#include "platform/codecs/Png.h"

#include "platform/base/FileIo.h"

#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/Orientation.h"

#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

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

// The bytes: in memory, or a file read as the decoder asks (a large file
// then never sits in memory whole).
struct Input {
    std::span<const std::uint8_t> data;
    std::FILE* file = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
};

void ReadInput(png_structp png, png_bytep out, png_size_t n) {
    auto* in = static_cast<Input*>(png_get_io_ptr(png));
    if (in->file) {
        if (std::fread(out, 1, n, in->file) != n) png_error(png, "truncated");
        return;
    }
    if (in->data.size() - in->pos < n) png_error(png, "truncated");
    std::memcpy(out, in->data.data() + in->pos, n);
    in->pos += n;
}

struct ErrorJump {
    std::jmp_buf jump;
    char message[200] = "";
};

[[noreturn]] void OnError(png_structp png, png_const_charp msg) {
    auto* err = static_cast<ErrorJump*>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", msg);
    std::longjmp(err->jump, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Decoding state kept outside the setjmp frame so nothing with a destructor
// is skipped by longjmp.
struct Decode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorJump err;
    Input in;
    std::vector<std::uint8_t> row;
    base::Result<void> begun;
};

// Uncompressed rows of a picture this size need at least width*height/8
// bytes of IDAT; zlib packs at most ~1032:1, so a claim far beyond that
// cannot be real and is refused before any row.
bool Plausible(std::uint32_t w, std::uint32_t h, std::size_t bytes) {
    const std::uint64_t rawBits = std::uint64_t(w) * h;
    return rawBits / 8 / 1032 <= bytes;
}

// The transforms give 8-bit B, G, R(, A) for every kind of PNG. Without
// colour chunks a file is sRGB, as every viewer takes it, whatever its
// depth; a stated gamma is corrected to sRGB.
bool Run(Decode& d, RowSink& sink) {
    png_structp png = d.png;
    png_infop info = d.info;
    png_set_read_fn(png, &d.in, ReadInput);
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(png, info);
    const std::uint32_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (w == 0 || h == 0 || !gfx::Bitmap::SizeAllowed(w, h)) {
        std::snprintf(d.err.message, sizeof d.err.message, "picture too large");
        return false;
    }
    if (!Plausible(w, h, d.in.size)) {
        std::snprintf(d.err.message, sizeof d.err.message, "size larger than the data allows");
        return false;
    }
    // An eXIf chunk before the pixels says how the picture is turned.
    png_uint_32 exifLength = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &exifLength, &exif) && exif)
        sink.orientation = TiffOrientation({exif, exifLength});
    const int colour = png_get_color_type(png, info);
    const bool alpha =
        (colour & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const int depth = png_get_bit_depth(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_gamma(png, PNG_DEFAULT_sRGB, PNG_DEFAULT_sRGB);
    const int passes = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7 ? 7 : 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(w) * (alpha ? 4 : 3)) {
        std::snprintf(d.err.message, sizeof d.err.message, "unexpected row layout");
        return false;
    }
    d.row.resize(png_get_rowbytes(png, info));
    sink.rowOrder = passes == 1 ? gfx::RowOrder::TopDown : gfx::RowOrder::Any;
    d.begun = sink.Begin({int(w), int(h)}, {int(w), int(h)}, alpha);
    if (!d.begun) return false;
    if (passes == 1) {
        for (std::uint32_t y = 0; y < h; ++y) {
            png_read_row(png, d.row.data(), nullptr);
            sink.Row(int(y), d.row.data());
        }
    } else {
        // Each pass comes as a small picture of its own; its pixels go to
        // their places in the whole.
        for (int pass = 0; pass < passes; ++pass) {
            const std::uint32_t cols = PNG_PASS_COLS(w, pass), rows = PNG_PASS_ROWS(h, pass);
            if (cols == 0 || rows == 0) continue;
            for (std::uint32_t r = 0; r < rows; ++r) {
                png_read_row(png, d.row.data(), nullptr);
                sink.Pixels(int(PNG_ROW_FROM_PASS_ROW(r, pass)), int(PNG_COL_FROM_PASS_COL(0, pass)),
                            PNG_PASS_COL_OFFSET(pass), int(cols), d.row.data());
            }
        }
    }
    return true;
}

// The chunks after the pixels; a file cut short there keeps its picture.
void ReadEnd(Decode& d) {
    if (setjmp(d.err.jump)) return;
    png_read_end(d.png, nullptr);
}

// Kept apart so the setjmp frame holds no objects with destructors.
bool Guarded(Decode& d, RowSink& sink) {
    if (setjmp(d.err.jump)) return false;
    return Run(d, sink);
}

base::Result<void> DecodeFrom(const Input& in, RowSink& sink) {
    auto d = std::make_unique<Decode>();
    d->in = in;
    d->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d->err, OnError, OnWarning);
    if (!d->png) return base::Fail("png: no memory");
    d->info = png_create_info_struct(d->png);
    const bool ok = d->info && Guarded(*d, sink);
    if (ok) ReadEnd(*d);
    png_destroy_read_struct(&d->png, d->info ? &d->info : nullptr, nullptr);
    if (!d->begun && d->err.message[0] == 0) return d->begun.error();
    if (!ok) return base::Fail(std::string("png: ") + d->err.message);
    return {};
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

base::Result<void> DecodePng(std::span<const std::uint8_t> data, RowSink& sink) {
    if (!LooksLikePng(data)) return base::Fail("png: no signature");
    return DecodeFrom(Input{data, nullptr, data.size()}, sink);
}

base::Result<void> DecodePngFile(const std::string& path, RowSink& sink) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return base::Fail("png: cannot open " + path);
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode))
        return base::Fail("png: not a regular file: " + path);
    std::uint8_t sig[8] = {};
    if (std::fread(sig, 1, 8, f.get()) != 8 || !LooksLikePng(sig))
        return base::Fail("png: no signature");
    std::rewind(f.get());
    return DecodeFrom(Input{{}, f.get(), static_cast<std::size_t>(st.st_size)}, sink);
}

base::Result<gfx::Bitmap> ReadPng(std::span<const std::uint8_t> data) {
    BitmapSink sink;
    auto done = DecodePng(data, sink);
    if (!done) return done.error();
    return std::move(sink.Picture());
}

} // namespace codecs
