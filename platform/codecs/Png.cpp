#include "platform/codecs/Png.h"

#include "platform/base/ByteReader.h"
#include "platform/base/FileIo.h"

#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/IsalLib.h"
#include "platform/codecs/Orientation.h"
#include "platform/codecs/PngFilter.h"

#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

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

bool ReadRaw(Input& in, std::uint8_t* out, std::size_t n) {
    if (in.file) return std::fread(out, 1, n, in.file) == n;
    if (in.data.size() - in.pos < n) return false;
    std::memcpy(out, in.data.data() + in.pos, n);
    in.pos += n;
    return true;
}

// The data of the IDAT chunks in pieces, read on from where libpng stopped
// (just after the first IDAT's type). Every chunk's CRC is checked as its
// end is read, as libpng checks it: a damaged IDAT fails the picture.
class IdatStream {
  public:
    IdatStream(const IsalLib& isal, Input& in, std::uint32_t firstLength)
        : isal_(isal), in_(in), left_(firstLength), crc_(isal.crc32(0, kIdat, 4)) {}

    // The next piece; empty when the IDAT chunks are over (or on an error).
    std::span<const std::uint8_t> Next() {
        while (left_ == 0 && !over_)
            if (!NextChunk()) return {};
        if (over_) return {};
        std::span<const std::uint8_t> piece;
        if (in_.file) {
            if (buf_.empty()) buf_.resize(1 << 18);
            const std::size_t n = std::min<std::size_t>(left_, buf_.size());
            if (std::fread(buf_.data(), 1, n, in_.file) != n) return Fail("truncated");
            piece = {buf_.data(), n};
        } else {
            const std::size_t n = std::min<std::size_t>(left_, in_.data.size() - in_.pos);
            if (n == 0) return Fail("truncated");
            piece = in_.data.subspan(in_.pos, n);
            in_.pos += n;
        }
        left_ -= static_cast<std::uint32_t>(piece.size());
        crc_ = isal_.crc32(crc_, piece.data(), piece.size());
        return piece;
    }

    // Reads the rest of the chunk the zlib stream ended in and checks its
    // CRC; the chunks after it are not looked at.
    bool FinishChunk() {
        while (left_ > 0 && !failed_)
            Next();
        if (!failed_ && !over_) CheckCrc();
        return !failed_;
    }

    bool Failed() const { return failed_; }
    const char* Message() const { return message_; }

  private:
    static constexpr std::uint8_t kIdat[4] = {'I', 'D', 'A', 'T'};

    std::span<const std::uint8_t> Fail(const char* message) {
        failed_ = over_ = true;
        message_ = message;
        return {};
    }

    bool CheckCrc() {
        std::uint8_t stored[4];
        if (!ReadRaw(in_, stored, 4)) {
            Fail("truncated");
            return false;
        }
        if (base::LoadU32Be(stored) != crc_) {
            Fail("IDAT: CRC error");
            return false;
        }
        return true;
    }

    // Ends the chunk read to its end; false when no IDAT follows.
    bool NextChunk() {
        if (!CheckCrc()) return false;
        std::uint8_t head[8];
        if (!ReadRaw(in_, head, 8)) {
            Fail("truncated");
            return false;
        }
        if (std::memcmp(head + 4, kIdat, 4) != 0) {
            over_ = true;
            return false;
        }
        left_ = base::LoadU32Be(head);
        if (left_ > 0x7FFFFFFFu) {
            Fail("chunk length out of range");
            return false;
        }
        crc_ = isal_.crc32(0, kIdat, 4);
        return true;
    }

    const IsalLib& isal_;
    Input& in_;
    std::uint32_t left_;
    std::uint32_t crc_;
    bool over_ = false, failed_ = false;
    const char* message_ = "";
    std::vector<std::uint8_t> buf_;
};

// Decoding state kept outside the setjmp frame so nothing with a destructor
// is skipped by longjmp.
struct Decode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorJump err;
    Input in;
    std::vector<std::uint8_t> row;
    base::Result<void> begun;
    // Rows read past libpng (see Direct); its end chunks are then not read.
    bool direct = false;
    std::vector<std::uint8_t> inflated, prior, current;
    std::unique_ptr<inflate_state> inflater;
};

// Where libpng would only copy and swap the samples (8-bit RGB or RGBA,
// not interlaced, no transparent colour, sRGB gamma), the reader inflates
// the IDAT data itself: ISA-L inflates it in half zlib's time, and its
// rows are unfiltered here. Only a zlib stream with the full 32 KB window
// and no preset dictionary is taken; the first IDAT bytes say that before
// anything is read past libpng, so every other file goes through libpng.
// Returns the length of the first IDAT chunk, 0 where libpng reads it.
std::uint32_t DirectLength(Decode& d, int colour, int depth) {
    if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA) ||
        png_get_interlace_type(d.png, d.info) != PNG_INTERLACE_NONE ||
        png_get_valid(d.png, d.info, PNG_INFO_tRNS) || !Isal())
        return 0;
    png_fixed_point gamma = 0;
    if (png_get_valid(d.png, d.info, PNG_INFO_gAMA) &&
        (!png_get_gAMA_fixed(d.png, d.info, &gamma) || gamma != 45455))
        return 0;
    // The IDAT's length (before its type, just read) and its first bytes.
    std::uint8_t b[10];
    if (d.in.file) {
        const long at = std::ftell(d.in.file);
        if (at < 8 || std::fseek(d.in.file, at - 8, SEEK_SET) != 0) return 0;
        const bool got = std::fread(b, 1, 10, d.in.file) == 10;
        if (std::fseek(d.in.file, at, SEEK_SET) != 0) {
            std::snprintf(d.err.message, sizeof d.err.message, "cannot seek");
            std::longjmp(d.err.jump, 1);
        }
        if (!got) return 0;
    } else {
        if (d.in.pos < 8 || d.in.data.size() - d.in.pos < 2) return 0;
        std::memcpy(b, d.in.data.data() + d.in.pos - 8, 10);
    }
    const std::uint32_t length = base::LoadU32Be(b);
    const unsigned cmf = b[8], flg = b[9];
    if (length < 2 || length > 0x7FFFFFFFu || cmf != 0x78 || (cmf * 256 + flg) % 31 != 0 ||
        (flg & 0x20) != 0)
        return 0;
    return length;
}

const char* InflateMessage(int status) {
    switch (status) {
    case ISAL_INCORRECT_CHECKSUM:
        return "incorrect data check";
    case ISAL_INVALID_LOOKBACK:
        return "invalid distance too far back";
    case ISAL_INVALID_SYMBOL:
        return "invalid code";
    default:
        return "invalid compressed data";
    }
}

// The rows of a picture DirectLength took, into the sink. As with libpng,
// the zlib stream must hold every row and end with its Adler-32 intact;
// data after the rows is passed over.
bool Direct(Decode& d, RowSink& sink, std::uint32_t firstLength, std::uint32_t w, std::uint32_t h,
            int bpp) {
    const IsalLib& isal = *Isal();
    IdatStream idat(isal, d.in, firstLength);
    const std::size_t n = std::size_t(w) * bpp, rowBytes = n + 1;
    d.inflated.resize(std::max<std::size_t>(2 * rowBytes, 1 << 18));
    d.prior.assign(n, 0);
    d.current.resize(n);
    d.row.resize(n);
    d.inflater = std::make_unique<inflate_state>();
    inflate_state& s = *d.inflater;
    isal.inflate_init(&s);
    s.crc_flag = ISAL_ZLIB;
    auto fail = [&](const char* message) {
        std::snprintf(d.err.message, sizeof d.err.message, "%s", message);
        return false;
    };
    std::size_t filled = 0;
    std::uint32_t y = 0;
    // Whether the inflater stopped for want of input, not of room.
    bool starved = true;
    // Rows, then the rest of the stream up to its check value.
    while (s.block_state != ISAL_BLOCK_FINISH) {
        if (s.avail_in == 0 && starved) {
            const auto piece = idat.Next();
            if (idat.Failed()) return fail(idat.Message());
            if (piece.empty()) return fail("Not enough image data");
            s.next_in = const_cast<std::uint8_t*>(piece.data());
            s.avail_in = static_cast<std::uint32_t>(piece.size());
        }
        if (y == h) filled = 0;
        s.next_out = d.inflated.data() + filled;
        s.avail_out = static_cast<std::uint32_t>(d.inflated.size() - filled);
        const int status = isal.inflate(&s);
        if (status < 0 || status == ISAL_NEED_DICT) return fail(InflateMessage(status));
        starved = s.avail_in == 0 && s.avail_out > 0;
        filled = static_cast<std::size_t>(s.next_out - d.inflated.data());
        if (y == h) continue;
        std::size_t at = 0;
        for (; filled - at >= rowBytes && y < h; at += rowBytes, ++y) {
            const std::uint8_t* raw = d.inflated.data() + at;
            if (!UnfilterPngRow(raw[0], raw + 1, d.prior.data(), d.current.data(), n, bpp))
                return fail("bad adaptive filter value");
            std::uint8_t* out = d.row.data();
            const std::uint8_t* in = d.current.data();
            for (std::size_t i = 0; i < n; i += bpp) {
                out[i] = in[i + 2];
                out[i + 1] = in[i + 1];
                out[i + 2] = in[i];
                if (bpp == 4) out[i + 3] = in[i + 3];
            }
            sink.Row(int(y), out);
            std::swap(d.prior, d.current);
        }
        std::memmove(d.inflated.data(), d.inflated.data() + at, filled - at);
        filled -= at;
    }
    if (y < h) return fail("Not enough image data");
    if (!idat.FinishChunk()) return fail(idat.Message());
    return true;
}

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
    if (const std::uint32_t length = DirectLength(d, colour, depth)) {
        sink.rowOrder = gfx::RowOrder::TopDown;
        d.begun = sink.Begin({int(w), int(h)}, {int(w), int(h)}, alpha);
        if (!d.begun) return false;
        d.direct = true;
        return Direct(d, sink, length, w, h, alpha ? 4 : 3);
    }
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
                sink.Pixels(int(PNG_ROW_FROM_PASS_ROW(r, pass)),
                            int(PNG_COL_FROM_PASS_COL(0, pass)), PNG_PASS_COL_OFFSET(pass),
                            int(cols), d.row.data());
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
    if (ok && !d->direct) ReadEnd(*d);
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
