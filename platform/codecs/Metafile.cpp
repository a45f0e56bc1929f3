/*
 * Checks WMF and EMF bytes, bounds what drawing them would cost, and has outside renderers draw
 * them into bitmaps. ReadWmf works on a copy that is cut first and then played by WmfPlayer, while
 * ReadEmf goes through SVG text and a cairo surface. Both reject broken records before a renderer
 * sees them, and both take the pixel size from FitScale, rounded to at least one pixel a side. The
 * cost check needs that pixel size, so it comes after the scaling and before the drawing. The
 * tables of library functions are filled once and then shared by later calls.
 */
#include "platform/codecs/Metafile.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/CairoLib.h"
#include "platform/codecs/EmfRecordCheck.h"
#include "platform/codecs/EmfWork.h"
#include "platform/codecs/SymbolBinding.h"
#include "platform/codecs/WmfPlayer.h"
#include "platform/codecs/WmfTaming.h"

#include <emf2svg.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace codecs {
namespace {

// The renderers trust the record structure; check it first so a record
// never claims bytes beyond the file.
bool WmfRecordsInside(std::span<const std::uint8_t> data) {
    // Walks the records from the header to the end record; running out of bytes before that record
    // counts as broken.
    base::ByteReader r(data);
    std::uint32_t key = 0;
    if (!r.ReadU32(key)) return false;
    // The placeable header fills 22 bytes ahead of the standard one. Without its key the four
    // bytes just read belong to the standard header, so the reader goes back to 0.
    if (key == 0x9AC6CDD7u) {
        if (!r.Seek(22)) return false;
    } else if (!r.Seek(0)) {
        return false;
    }
    std::uint16_t type = 0, headerWords = 0, version = 0, objects = 0, members = 0;
    std::uint32_t fileWords = 0, maxRecord = 0;
    if (!r.ReadU16(type) || !r.ReadU16(headerWords) || !r.ReadU16(version) ||
        !r.ReadU32(fileWords) || !r.ReadU16(objects) || !r.ReadU32(maxRecord) ||
        !r.ReadU16(members))
        return false;
    // The header length is counted in 16-bit words: 9 words are the 18 bytes read above.
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return false;
    // The largest record the header states must fit the file.
    if (maxRecord < 3 || maxRecord > r.Remaining() / 2) return false;
    while (true) {
        std::uint32_t words = 0;
        std::uint16_t function = 0;
        if (!r.ReadU32(words) || !r.ReadU16(function)) return false;
        // A record's size counts its own three words of size and function, so 5 words leave 2
        // words, or 4 bytes, to skip. The test for less than 3 comes first because the unsigned
        // subtraction would wrap, and dividing the remaining bytes avoids an overflow that
        // doubling the words could cause.
        if (words < 3 || words > maxRecord || (words - 3) > r.Remaining() / 2) return false;
        // Only the three-word record of function 0 ends the drawing: the
        // renderer plays past a longer one.
        if (function == 0 && words == 3) return true;
        r.Skip((words - 3) * 2);
    }
}

// Walks an EMF from its header record to its end record, checking each record's size and then its
// fields; data that stops without an end record is refused.
bool EmfRecordsInside(std::span<const std::uint8_t> data) {
    base::ByteReader r(data);
    bool first = true;
    while (true) {
        const std::size_t start = r.Position();
        std::uint32_t type = 0, size = 0;
        if (!r.ReadU32(type) || !r.ReadU32(size)) return false;
        // The header must come first and hold at least 88 bytes, which covers the description
        // fields read at offset 60 below.
        if (first && (type != 1 || size < 88)) return false;
        // The size includes the 8 bytes already read. Below 8 the subtraction would wrap, so that
        // is tested first.
        if (size < 8 || size % 4 != 0 || size - 8 > r.Remaining()) return false;
        if (first) {
            // The description (UTF-16) and pixel format must lie in the header.
            base::ByteReader h(data.subspan(start, size));
            // This reader sees only the header record, so offsets in it are relative to the record
            // and cannot reach the next one.
            std::uint32_t count = 0, offset = 0;
            if (!h.Seek(60) || !h.ReadU32(count) || !h.ReadU32(offset)) return false;
            // libemf2svg reads a description at any offset, to its end if
            // the count is 0.
            if ((count == 0) != (offset == 0)) return false;
            // The count is in UTF-16 units of two bytes: in a 120-byte header, an offset of 100
            // leaves 20 bytes, so at most 10 units. Testing the offset against the size first
            // keeps the subtraction from wrapping.
            if (count != 0 && (offset < 88 || offset > size || count > (size - offset) / 2))
                return false;
            // The pixel format's length and offset lie at 88 to 95, so only a longer header has
            // them. Unlike the description, the length is in bytes.
            if (size >= 100) {
                std::uint32_t cb = 0, off = 0;
                if (!h.Seek(88) || !h.ReadU32(cb) || !h.ReadU32(off)) return false;
                if (cb != 0 && (off < 88 || off > size || cb > size - off)) return false;
            }
        }
        first = false;
        // libemf2svg trusts the counts and offsets inside each record.
        if (!EmfRecordFieldsInside(data.subspan(start, size))) return false;
        // Type and size are already behind the reader, hence 8 less than the record's size.
        r.Skip(size - 8);
        if (type == 14) return true; // EMR_EOF
    }
}

// Scale factor that keeps a w x h drawing within the side limit.
double FitScale(double w, double h) {
    // A drawing of 4096 x 1024 gets 0.5 and becomes 2048 x 512; a smaller one keeps 1.0 and is
    // never enlarged.
    const double side = std::max(w, h);
    return side > kMaxMetafileSide ? kMaxMetafileSide / side : 1.0;
}

// The renderers pull in glib, cairo, pango and X11: loading them with the
// program costs every start some 15 ms, so they are opened on first use.
struct EmfLib {
    decltype(&emf2svg) convert = nullptr;
    decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
    decltype(&rsvg_handle_render_document) render_document = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
};

// nullptr when the libraries are not installed.
const EmfLib* Emf() {
    // Runs once, even with several threads calling, and keeps a failure as well: libraries
    // installed later are noticed only by a new process. The two glib functions are looked up
    // through librsvg's handle, as a symbol lookup also searches the libraries a handle depends
    // on.
    static const std::optional<EmfLib> lib = []() -> std::optional<EmfLib> {
        void* conv = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
        void* svg = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        EmfLib l;
        if (BindSymbol(conv, "emf2svg", l.convert) &&
            BindSymbol(svg, "rsvg_handle_new_from_data", l.new_from_data) &&
            BindSymbol(svg, "rsvg_handle_render_document", l.render_document) &&
            BindSymbol(svg, "g_object_unref", l.object_unref) &&
            BindSymbol(svg, "g_error_free", l.error_free))
            return l;
        return std::nullopt;
    }();
    return lib ? &*lib : nullptr;
}

} // namespace

bool LooksLikeWmf(std::span<const std::uint8_t> data) {
    // The placeable key 0x9AC6CDD7 as it lies in the file, lowest byte first.
    if (data.size() >= 4 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 &&
        data[3] == 0x9A)
        return true;
    // Without it: type 1 or 2, header of 9 words, version 0x0100 or 0x0300.
    return data.size() >= 6 && (data[0] == 1 || data[0] == 2) && data[1] == 0 && data[2] == 9 &&
           data[3] == 0 && data[4] == 0 && (data[5] == 1 || data[5] == 3);
}

bool LooksLikeEmf(std::span<const std::uint8_t> data) {
    // The header record's type 1 in four bytes, then the signature at offset 40, which is why 44
    // bytes are needed.
    return data.size() >= 44 && data[0] == 1 && data[1] == 0 && data[2] == 0 && data[3] == 0 &&
           std::memcmp(data.data() + 40, " EMF", 4) == 0;
}

base::Result<gfx::Bitmap> ReadWmf(std::span<const std::uint8_t> data) {
    if (!LooksLikeWmf(data) || !WmfRecordsInside(data)) return base::Fail("wmf: not a metafile");
    const CairoLib* cairo = Cairo();
    if (!cairo) return base::Fail("wmf: renderer not installed");
    std::vector<unsigned char> copy(data.begin(), data.end());
    // One byte is enough here: LooksLikeWmf has passed, and the form without a key starts with 1
    // or 2.
    const bool placeable = data[0] == 0xD7;
    // Offset of the first record: 18 after a plain header, 40 after a placeable one.
    const std::size_t records = (placeable ? 22 : 0) + 18;
    // A placeable header states the picture's frame in the records' units.
    std::optional<WmfPlayer::Placeable> frame;
    int frameExtent = 0;
    if (placeable) {
        // The frame follows the 4-byte key and a 2-byte handle. The reads go unchecked because
        // WmfRecordsInside has already read past both headers.
        base::ByteReader h(data.subspan(6));
        std::uint16_t l = 0, t = 0, r = 0, b = 0, inch = 0;
        h.ReadU16(l), h.ReadU16(t), h.ReadU16(r), h.ReadU16(b), h.ReadU16(inch);
        // The corners are signed, so 0xFFFF means -1; the units per inch stay unsigned.
        const WmfPlayer::Placeable p{static_cast<std::int16_t>(l), static_cast<std::int16_t>(t),
                                     static_cast<std::int16_t>(r), static_cast<std::int16_t>(b),
                                     inch};
        // A frame without units, or with its sides reversed or equal, is ignored, and the player
        // then gets none.
        if (inch > 0 && p.right > p.left && p.bottom > p.top) {
            frame = p;
            frameExtent = std::max(p.right - p.left, p.bottom - p.top);
        }
    }
    // Done before the player is built and the work is bounded, so that both get the records as
    // cut.
    CutWmfPensAndLetters(copy, records, frameExtent);
    const WmfPlayer player(copy, records, frame);
    const WmfFrame f = player.Frame();
    // Written as negated comparisons so that NaN fails too; infinity needs its own test.
    if (!(f.width >= 0.5) || !(f.height >= 0.5) || !std::isfinite(f.width) ||
        !std::isfinite(f.height))
        return base::Fail("wmf: no size");
    const double s = FitScale(f.width, f.height);
    // A drawing of 8192 x 1 is scaled by 0.25, and its height would round to 0 without the lower
    // limit.
    const int width = std::max(1, static_cast<int>(std::lround(f.width * s)));
    const int height = std::max(1, static_cast<int>(std::lround(f.height * s)));
    // The bound counts in the units of the window that frames the picture.
    if (!BoundWmfWork(copy, records, frameExtent > 0 ? frameExtent : f.windowUnits,
                      std::max(width, height)))
        return base::Fail("wmf: too costly to draw");
    return player.Draw(*cairo, f, width, height);
}

base::Result<gfx::Bitmap> ReadEmf(std::span<const std::uint8_t> data) {
    if (!LooksLikeEmf(data)) return base::Fail("emf: not a metafile");
    const EmfLib* lib = Emf();
    const CairoLib* c = Cairo();
    if (!lib || !c) return base::Fail("emf: renderer not installed");
    if (!EmfRecordsInside(data)) return base::Fail("emf: broken records");
    // The frame in the header is in 0.01 mm.
    base::ByteReader r(data);
    std::int32_t fl = 0, ft = 0, fr = 0, fb = 0;
    // Type, size and the 16 bytes of the bounds come before the frame.
    r.Seek(24);
    if (!r.ReadI32(fl) || !r.ReadI32(ft) || !r.ReadI32(fr) || !r.ReadI32(fb))
        return base::Fail("emf: header truncated");
    // Widened to double before subtracting, since the difference of two 32-bit corners can
    // overflow an int.
    const double mmW = (static_cast<double>(fr) - fl) / 100.0,
                 mmH = (static_cast<double>(fb) - ft) / 100.0;
    if (!(mmW > 0) || !(mmH > 0)) return base::Fail("emf: empty frame");
    // A frame 21000 units wide is 210 mm, or 793.7 pixels at 96 per inch, and rounds to 794.
    const double pxW = mmW * 96 / 25.4, pxH = mmH * 96 / 25.4;
    const double s = FitScale(pxW, pxH);
    const int width = std::max(1, static_cast<int>(std::lround(pxW * s)));
    const int height = std::max(1, static_cast<int>(std::lround(pxH * s)));
    if (!EmfWorkWithinBudget(data, width, height)) return base::Fail("emf: too costly to draw");

    generatorOptions opt;
    // Options not set below stay zero, that is, off.
    std::memset(&opt, 0, sizeof opt);
    char ns[] = "";
    opt.nameSpace = ns;
    opt.svgDelimiter = true;
    opt.emfplus = true;
    opt.imgWidth = width;
    opt.imgHeight = height;
    // The converter takes a pointer to writable bytes, and `data` is read-only.
    std::vector<char> copy(data.begin(), data.end());
    char* svg = nullptr;
    std::size_t svgLen = 0;
    const int ok = lib->convert(copy.data(), copy.size(), &svg, &svgLen, &opt);
    // Takes ownership before the result is tested, so text left by a failed conversion is freed
    // too. The text must also outlive the parsing below.
    std::unique_ptr<char, decltype(&std::free)> svgOwner(svg, std::free);
    if (!ok || !svg || svgLen == 0) return base::Fail("emf: cannot convert");

    GError* err = nullptr;
    RsvgHandle* handle = lib->new_from_data(reinterpret_cast<const guint8*>(svg), svgLen, &err);
    if (!handle) {
        if (err) lib->error_free(err);
        return base::Fail("emf: cannot parse drawing");
    }
    std::unique_ptr<RsvgHandle, decltype(lib->object_unref)> handleOwner(handle, lib->object_unref);
    cairo_surface_t* surface = c->image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    std::unique_ptr<cairo_surface_t, decltype(c->surface_destroy)> surfaceOwner(surface,
                                                                                c->surface_destroy);
    // cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer.
    if (c->surface_status(surface) != CAIRO_STATUS_SUCCESS) return base::Fail("emf: no surface");
    cairo_t* cr = c->create(surface);
    // A new surface starts out black, so white goes on before the drawing.
    c->set_source_rgb(cr, 1, 1, 1);
    c->paint(cr);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = lib->render_document(handle, cr, &viewport, &err);
    // The context goes before the pixels are read. `err` could be used again for the drawing
    // because a successful parse leaves it null.
    c->destroy(cr);
    if (err) lib->error_free(err);
    if (!drawn) return base::Fail("emf: cannot draw");
    // cairo may hold drawing back, so it must be flushed before the surface's memory is read
    // directly.
    c->surface_flush(surface);
    return SurfacePicture(*c, surface, width, height);
}

} // namespace codecs
