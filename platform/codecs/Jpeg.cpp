#include "platform/codecs/Jpeg.h"

#include "platform/codecs/BitmapSink.h"
#include "platform/codecs/SizeLimit.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <jerror.h>
#include <jpeglib.h>

namespace codecs {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr cinfo, int level) {
    // A file that ends early is an unreadable file, not a picture with a
    // grey bottom; other warnings (stray bytes between markers) are common
    // in camera files and harmless.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) OnError(cinfo);
}

// A file read as jpeg_stdio_src reads it, but 64 KB at a time: libjpeg-turbo
// decodes an MCU by its fast path only while the buffer holds 512 bytes for
// each of its blocks, which stdio's 4 KB buffer does for a quarter of the
// file; a large buffer takes 3 % off a scaled decode.
struct FileInput {
    jpeg_source_mgr pub;
    std::FILE* file = nullptr;
    bool startOfFile = true;
    std::vector<JOCTET> buffer;
};

void InitFile(j_decompress_ptr cinfo) {
    reinterpret_cast<FileInput*>(cinfo->src)->startOfFile = true;
}

boolean FillFile(j_decompress_ptr cinfo) {
    auto* in = reinterpret_cast<FileInput*>(cinfo->src);
    std::size_t n = std::fread(in->buffer.data(), 1, in->buffer.size(), in->file);
    if (n == 0) {
        if (in->startOfFile) ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        // A fake end marker, as libjpeg's own file source gives.
        in->buffer[0] = 0xFF;
        in->buffer[1] = JPEG_EOI;
        n = 2;
    }
    in->pub.next_input_byte = in->buffer.data();
    in->pub.bytes_in_buffer = n;
    in->startOfFile = false;
    return TRUE;
}

void SkipFile(j_decompress_ptr cinfo, long count) {
    jpeg_source_mgr* src = cinfo->src;
    if (count <= 0) return;
    while (count > static_cast<long>(src->bytes_in_buffer)) {
        count -= static_cast<long>(src->bytes_in_buffer);
        FillFile(cinfo);
    }
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

void TermFile(j_decompress_ptr) {}

// Decoding state kept outside the setjmp frame so nothing with a destructor
// is skipped by longjmp.
struct Decode {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    RowSink* sink = nullptr;
    base::Result<void> begun;
    std::vector<std::uint8_t> row, cmykRow;
    FileInput file;
};

// Where the compressed bytes come from: memory, or a file read in small
// pieces (a large file then never sits in memory as a whole).
struct Source {
    std::span<const std::uint8_t> data;
    std::FILE* file = nullptr;
    std::size_t size = 0;
};

bool Run(Decode& d, const Source& src) {
    const int keepSide = d.sink->keepSide;
    jpeg_decompress_struct& cinfo = d.cinfo;
    if (src.file) {
        FileInput& in = d.file;
        in.file = src.file;
        in.buffer.resize(64 * 1024);
        in.pub.init_source = InitFile;
        in.pub.fill_input_buffer = FillFile;
        in.pub.skip_input_data = SkipFile;
        in.pub.resync_to_restart = jpeg_resync_to_restart;
        in.pub.term_source = TermFile;
        in.pub.bytes_in_buffer = 0;
        in.pub.next_input_byte = nullptr;
        cinfo.src = &in.pub;
    } else
        jpeg_mem_src(&cinfo, src.data.data(), static_cast<unsigned long>(src.data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (!ClaimAllowed(cinfo.image_width, cinfo.image_height, src.size, 4096)) {
        std::snprintf(d.err.message, sizeof d.err.message, "picture too large");
        return false;
    }
    const gfx::Size fullSize{static_cast<int>(cinfo.image_width),
                             static_cast<int>(cinfo.image_height)};
    const int div = JpegScaleDivisor(static_cast<int>(cinfo.image_width),
                                     static_cast<int>(cinfo.image_height), keepSide);
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(div);
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    // Progressive pictures keep all coefficients; bound that memory.
    cinfo.mem->max_memory_to_use = 1024L * 1024 * 1024;
    jpeg_start_decompress(&cinfo);
    d.sink->rowOrder = gfx::RowOrder::TopDown;
    d.begun = d.sink->Begin(
        {static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height)}, fullSize,
        false);
    if (!d.begun) return false;
    d.row.resize(static_cast<std::size_t>(cinfo.output_width) * 3);
    if (cmyk) d.cmykRow.resize(static_cast<std::size_t>(cinfo.output_width) * 4);
    // Adobe writes CMYK inverted; that is what the files in the wild hold.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        std::uint8_t* dst = d.row.data();
        JSAMPROW row = cmyk ? d.cmykRow.data() : dst;
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (!cmyk) {
            d.sink->Row(y, dst);
            continue;
        }
        for (unsigned x = 0; x < cinfo.output_width; ++x) {
            unsigned c = d.cmykRow[4 * x], m = d.cmykRow[4 * x + 1], y = d.cmykRow[4 * x + 2],
                     k = d.cmykRow[4 * x + 3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            dst[3 * x] = static_cast<std::uint8_t>(y * k / 255);
            dst[3 * x + 1] = static_cast<std::uint8_t>(m * k / 255);
            dst[3 * x + 2] = static_cast<std::uint8_t>(c * k / 255);
        }
        d.sink->Row(y, dst);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

// Kept apart so the setjmp frame holds no objects with destructors.
bool Guarded(Decode& d, const Source& src) {
    if (setjmp(d.err.jump)) return false;
    return Run(d, src);
}

base::Result<void> DecodeFrom(const Source& src, RowSink& sink) {
    auto d = std::make_unique<Decode>();
    d->sink = &sink;
    d->cinfo.err = jpeg_std_error(&d->err.base);
    d->err.base.error_exit = OnError;
    d->err.base.emit_message = OnMessage;
    d->err.message[0] = 0;
    jpeg_create_decompress(&d->cinfo);
    const bool ok = Guarded(*d, src);
    jpeg_destroy_decompress(&d->cinfo);
    if (!d->begun) return d->begun.error();
    if (!ok) return base::Fail(std::string("jpeg: ") + d->err.message);
    return {};
}

base::Result<ScaledPicture> Collect(const Source& src, int keepSide) {
    BitmapSink sink;
    sink.keepSide = keepSide;
    auto done = DecodeFrom(src, sink);
    if (!done) return done.error();
    return ScaledPicture{std::move(sink.Picture()), sink.Stated()};
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

bool LooksLikeJpeg(std::span<const std::uint8_t> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

int JpegScaleDivisor(int width, int height, int keepSide) {
    const int side = std::max(width, height);
    if (keepSide <= 0 || side <= keepSide) return 1;
    // What the fit keeps of each side, rounded up so the scaled picture
    // never has fewer pixels than the fitted one.
    const std::int64_t needW = (std::int64_t{width} * keepSide + side - 1) / side;
    const std::int64_t needH = (std::int64_t{height} * keepSide + side - 1) / side;
    const std::int64_t floorW = std::min(width, kMinScaledSide);
    const std::int64_t floorH = std::min(height, kMinScaledSide);
    for (int div : {8, 4, 2}) {
        const std::int64_t w = (width + div - 1) / div, h = (height + div - 1) / div;
        if (w >= std::max(needW, floorW) && h >= std::max(needH, floorH)) return div;
    }
    return 1;
}

base::Result<ScaledPicture> ReadJpegScaled(std::span<const std::uint8_t> data, int keepSide) {
    if (!LooksLikeJpeg(data)) return base::Fail("jpeg: no signature");
    return Collect(Source{data, nullptr, data.size()}, keepSide);
}

base::Result<void> DecodeJpegFile(const std::string& path, RowSink& sink) {
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return base::Fail("jpeg: cannot open " + path);
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode))
        return base::Fail("jpeg: not a regular file: " + path);
    std::uint8_t sig[3] = {};
    if (std::fread(sig, 1, 3, f.get()) != 3 || !LooksLikeJpeg(sig))
        return base::Fail("jpeg: no signature");
    std::rewind(f.get());
    return DecodeFrom(Source{{}, f.get(), static_cast<std::size_t>(st.st_size)}, sink);
}

base::Result<void> DecodeJpeg(std::span<const std::uint8_t> data, RowSink& sink) {
    if (!LooksLikeJpeg(data)) return base::Fail("jpeg: no signature");
    return DecodeFrom(Source{data, nullptr, data.size()}, sink);
}

base::Result<ScaledPicture> ReadJpegFileScaled(const std::string& path, int keepSide) {
    BitmapSink sink;
    sink.keepSide = keepSide;
    auto done = DecodeJpegFile(path, sink);
    if (!done) return done.error();
    return ScaledPicture{std::move(sink.Picture()), sink.Stated()};
}

base::Result<gfx::Bitmap> ReadJpeg(std::span<const std::uint8_t> data, int keepSide) {
    auto pic = ReadJpegScaled(data, keepSide);
    if (!pic) return pic.error();
    return std::move(pic->bitmap);
}

} // namespace codecs
