#include "platform/codecs/Metafile.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/AlphaUse.h"
#include "platform/codecs/EmfRecordCheck.h"
#include "platform/codecs/EmfWork.h"
#include "platform/codecs/Png.h"
#include "platform/codecs/WmfTaming.h"

#include <cairo.h>
#include <emf2svg.h>
#include <librsvg/rsvg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace codecs {
namespace {

// Both libraries trust the record structure; check it ourselves first so a
// record never claims bytes beyond the file.
bool WmfRecordsInside(std::span<const std::uint8_t> data) {
    base::ByteReader r(data);
    std::uint32_t key = 0;
    if (!r.ReadU32(key)) return false;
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
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        return false;
    // libwmf sizes its record buffer by the largest record the header states.
    if (maxRecord < 3 || maxRecord > r.Remaining() / 2) return false;
    while (true) {
        std::uint32_t words = 0;
        std::uint16_t function = 0;
        if (!r.ReadU32(words) || !r.ReadU16(function)) return false;
        if (words < 3 || words > maxRecord || (words - 3) > r.Remaining() / 2) return false;
        // Only the three-word record of function 0 ends the drawing: the
        // renderer plays past a longer one.
        if (function == 0 && words == 3) return true;
        r.Skip((words - 3) * 2);
    }
}

bool EmfRecordsInside(std::span<const std::uint8_t> data) {
    base::ByteReader r(data);
    bool first = true;
    while (true) {
        const std::size_t start = r.Position();
        std::uint32_t type = 0, size = 0;
        if (!r.ReadU32(type) || !r.ReadU32(size)) return false;
        if (first && (type != 1 || size < 88)) return false;
        if (size < 8 || size % 4 != 0 || size - 8 > r.Remaining()) return false;
        if (first) {
            // The description (UTF-16) and pixel format must lie in the header.
            base::ByteReader h(data.subspan(start, size));
            std::uint32_t count = 0, offset = 0;
            if (!h.Seek(60) || !h.ReadU32(count) || !h.ReadU32(offset)) return false;
            // libemf2svg reads a description at any offset, to its end if
            // the count is 0.
            if ((count == 0) != (offset == 0)) return false;
            if (count != 0 && (offset < 88 || offset > size || count > (size - offset) / 2))
                return false;
            if (size >= 100) {
                std::uint32_t cb = 0, off = 0;
                if (!h.Seek(88) || !h.ReadU32(cb) || !h.ReadU32(off)) return false;
                if (cb != 0 && (off < 88 || off > size || cb > size - off)) return false;
            }
        }
        first = false;
        // libemf2svg trusts the counts and offsets inside each record.
        if (!EmfRecordFieldsInside(data.subspan(start, size))) return false;
        r.Skip(size - 8);
        if (type == 14) return true; // EMR_EOF
    }
}

std::int16_t GetI16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
// Scale factor that keeps a w x h drawing within the side limit.
double FitScale(double w, double h) {
    const double side = std::max(w, h);
    return side > kMaxMetafileSide ? kMaxMetafileSide / side : 1.0;
}

// The renderers pull in glib, cairo, pango and X11: loading them with the
// program costs every start some 15 ms, so they are opened on first use.
struct WmfLib {
    decltype(&wmf_api_create) api_create = nullptr;
    decltype(&wmf_api_destroy) api_destroy = nullptr;
    decltype(&wmf_mem_open) mem_open = nullptr;
    decltype(&wmf_scan) scan = nullptr;
    decltype(&wmf_play) play = nullptr;
    decltype(&wmf_gd_function) gd_function = nullptr;
};

struct EmfLib {
    decltype(&emf2svg) convert = nullptr;
    decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
    decltype(&rsvg_handle_render_document) render_document = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&cairo_image_surface_create) surface_create = nullptr;
    decltype(&cairo_surface_status) surface_status = nullptr;
    decltype(&cairo_surface_flush) surface_flush = nullptr;
    decltype(&cairo_surface_destroy) surface_destroy = nullptr;
    decltype(&cairo_image_surface_get_data) surface_data = nullptr;
    decltype(&cairo_image_surface_get_stride) surface_stride = nullptr;
    decltype(&cairo_create) create = nullptr;
    decltype(&cairo_destroy) destroy = nullptr;
    decltype(&cairo_set_source_rgb) set_source_rgb = nullptr;
    decltype(&cairo_paint) paint = nullptr;
};

template <typename F> bool Bind(void* lib, const char* name, F& fn) {
    fn = lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
    return fn != nullptr;
}

// nullptr when the library is not installed.
const WmfLib* Wmf() {
    static const std::optional<WmfLib> lib = []() -> std::optional<WmfLib> {
        void* h = dlopen("libwmf-0.2.so.7", RTLD_NOW | RTLD_LOCAL);
        WmfLib l;
        if (Bind(h, "wmf_api_create", l.api_create) && Bind(h, "wmf_api_destroy", l.api_destroy) &&
            Bind(h, "wmf_mem_open", l.mem_open) && Bind(h, "wmf_scan", l.scan) &&
            Bind(h, "wmf_play", l.play) && Bind(h, "wmf_gd_function", l.gd_function))
            return l;
        return std::nullopt;
    }();
    return lib ? &*lib : nullptr;
}

const EmfLib* Emf() {
    static const std::optional<EmfLib> lib = []() -> std::optional<EmfLib> {
        void* conv = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
        void* svg = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        EmfLib l;
        if (Bind(conv, "emf2svg", l.convert) &&
            Bind(svg, "rsvg_handle_new_from_data", l.new_from_data) &&
            Bind(svg, "rsvg_handle_render_document", l.render_document) &&
            Bind(svg, "g_object_unref", l.object_unref) &&
            Bind(svg, "g_error_free", l.error_free) &&
            Bind(svg, "cairo_image_surface_create", l.surface_create) &&
            Bind(svg, "cairo_surface_status", l.surface_status) &&
            Bind(svg, "cairo_surface_flush", l.surface_flush) &&
            Bind(svg, "cairo_surface_destroy", l.surface_destroy) &&
            Bind(svg, "cairo_image_surface_get_data", l.surface_data) &&
            Bind(svg, "cairo_image_surface_get_stride", l.surface_stride) &&
            Bind(svg, "cairo_create", l.create) && Bind(svg, "cairo_destroy", l.destroy) &&
            Bind(svg, "cairo_set_source_rgb", l.set_source_rgb) &&
            Bind(svg, "cairo_paint", l.paint))
            return l;
        return std::nullopt;
    }();
    return lib ? &*lib : nullptr;
}

#define LIB_FONT(file) const_cast<char*>("/usr/share/fonts/truetype/liberation2/" file)
#define NAME(text) const_cast<char*>(text)
wmfFontMap kWmfFonts[] = {
    {NAME("Courier"), NAME("Courier"), NAME("Courier-Oblique"), NAME("Courier-Bold"),
     NAME("Courier-BoldOblique")},
    {NAME("Helvetica"), NAME("Helvetica"), NAME("Helvetica-Oblique"), NAME("Helvetica-Bold"),
     NAME("Helvetica-BoldOblique")},
    {NAME("Arial"), NAME("Helvetica"), NAME("Helvetica-Oblique"), NAME("Helvetica-Bold"),
     NAME("Helvetica-BoldOblique")},
    {NAME("Times"), NAME("Times-Roman"), NAME("Times-Italic"), NAME("Times-Bold"),
     NAME("Times-BoldItalic")},
    {NAME("Times New Roman"), NAME("Times-Roman"), NAME("Times-Italic"), NAME("Times-Bold"),
     NAME("Times-BoldItalic")},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};
wmfMapping kPsFonts[] = {
    {NAME("Courier"), LIB_FONT("LiberationMono-Regular.ttf"), FT_ENCODING_NONE},
    {NAME("Courier-Oblique"), LIB_FONT("LiberationMono-Italic.ttf"), FT_ENCODING_NONE},
    {NAME("Courier-Bold"), LIB_FONT("LiberationMono-Bold.ttf"), FT_ENCODING_NONE},
    {NAME("Courier-BoldOblique"), LIB_FONT("LiberationMono-BoldItalic.ttf"), FT_ENCODING_NONE},
    {NAME("Helvetica"), LIB_FONT("LiberationSans-Regular.ttf"), FT_ENCODING_NONE},
    {NAME("Helvetica-Oblique"), LIB_FONT("LiberationSans-Italic.ttf"), FT_ENCODING_NONE},
    {NAME("Helvetica-Bold"), LIB_FONT("LiberationSans-Bold.ttf"), FT_ENCODING_NONE},
    {NAME("Helvetica-BoldOblique"), LIB_FONT("LiberationSans-BoldItalic.ttf"), FT_ENCODING_NONE},
    {NAME("Times-Roman"), LIB_FONT("LiberationSerif-Regular.ttf"), FT_ENCODING_NONE},
    {NAME("Times-Italic"), LIB_FONT("LiberationSerif-Italic.ttf"), FT_ENCODING_NONE},
    {NAME("Times-Bold"), LIB_FONT("LiberationSerif-Bold.ttf"), FT_ENCODING_NONE},
    {NAME("Times-BoldItalic"), LIB_FONT("LiberationSerif-BoldItalic.ttf"), FT_ENCODING_NONE},
    {nullptr, nullptr, FT_ENCODING_NONE},
};
#undef LIB_FONT
#undef NAME

int PngSink(void* context, char* buffer, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    if (length > 0) out->insert(out->end(), buffer, buffer + length);
    return length;
}

struct WmfApi {
    const WmfLib* lib = nullptr;
    wmfAPI* api = nullptr;
    ~WmfApi() {
        if (api) lib->api_destroy(api);
    }
};

} // namespace

bool LooksLikeWmf(std::span<const std::uint8_t> data) {
    if (data.size() >= 4 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 &&
        data[3] == 0x9A)
        return true;
    // Without it: type 1 or 2, header of 9 words, version 0x0100 or 0x0300.
    return data.size() >= 6 && (data[0] == 1 || data[0] == 2) && data[1] == 0 && data[2] == 9 &&
           data[3] == 0 && data[4] == 0 && (data[5] == 1 || data[5] == 3);
}

bool LooksLikeEmf(std::span<const std::uint8_t> data) {
    return data.size() >= 44 && data[0] == 1 && data[1] == 0 && data[2] == 0 && data[3] == 0 &&
           std::memcmp(data.data() + 40, " EMF", 4) == 0;
}

base::Result<gfx::Bitmap> ReadWmf(std::span<const std::uint8_t> data) {
    if (!LooksLikeWmf(data) || !WmfRecordsInside(data)) return base::Fail("wmf: not a metafile");
    const WmfLib* lib = Wmf();
    if (!lib) return base::Fail("wmf: renderer not installed");
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = lib->gd_function;
    // libwmf looks for the PostScript base fonts; give it the metric-compatible
    // TrueType fonts the suite installs instead.
    options.font.wmf = kWmfFonts;
    options.font.ps = kPsFonts;
    WmfApi w{lib};
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR |
                                WMF_OPT_NO_DEBUG | WMF_OPT_FONTMAP;
    if (lib->api_create(&w.api, flags, &options) != wmf_E_None)
        return base::Fail("wmf: no renderer");
    // libwmf only reads through this pointer.
    std::vector<unsigned char> copy(data.begin(), data.end());
    const bool placeable = data[0] == 0xD7;
    const std::size_t records = (placeable ? 22 : 0) + 18;
    int frameExtent = 0;
    if (placeable) {
        const int l = GetI16(copy, 6), t = GetI16(copy, 8), r = GetI16(copy, 10),
                  b = GetI16(copy, 12);
        const int inch = copy[14] | (copy[15] << 8);
        if (inch > 0 && r > l && b > t) frameExtent = std::max(r - l, b - t);
    }
    CutWmfPensAndLetters(copy, records, frameExtent);
    if (lib->mem_open(w.api, copy.data(), static_cast<long>(copy.size())) != wmf_E_None)
        return base::Fail("wmf: cannot open");
    wmfD_Rect bbox;
    if (lib->scan(w.api, 0, &bbox) != wmf_E_None) return base::Fail("wmf: bad records");
    // The scan gives the extent of what is drawn; a placeable header states
    // the picture's own frame, which keeps margins where nothing is drawn.
    if (data[0] == 0xD7 && data.size() >= 22) {
        base::ByteReader ph(data.subspan(6));
        std::uint16_t l = 0, t = 0, rr = 0, b = 0, inch = 0;
        ph.ReadU16(l);
        ph.ReadU16(t);
        ph.ReadU16(rr);
        ph.ReadU16(b);
        ph.ReadU16(inch);
        const auto sl = static_cast<std::int16_t>(l), st = static_cast<std::int16_t>(t);
        const auto sr = static_cast<std::int16_t>(rr), sb = static_cast<std::int16_t>(b);
        if (inch > 0 && sr > sl && sb > st) {
            const float k = 72.0f / inch;
            bbox.TL.x = sl * k;
            bbox.TL.y = st * k;
            bbox.BR.x = sr * k;
            bbox.BR.y = sb * k;
        }
    }
    // The frame in points (1/72 inch) at 96 pixels per inch; the picture
    // size follows the frame the drawing is mapped to, whatever else the
    // header claims.
    const double pw = (static_cast<double>(bbox.BR.x) - bbox.TL.x) * 96 / 72;
    const double ph = (static_cast<double>(bbox.BR.y) - bbox.TL.y) * 96 / 72;
    if (!(pw >= 0.5) || !(ph >= 0.5) || !std::isfinite(pw) || !std::isfinite(ph))
        return base::Fail("wmf: no size");
    const double s = FitScale(pw, ph);
    const int width = std::max(1, static_cast<int>(std::lround(pw * s)));
    const int height = std::max(1, static_cast<int>(std::lround(ph * s)));

    // The renderer reads the records again when it draws.
    if (!BoundWmfWork(copy, records, frameExtent, std::max(width, height)))
        return base::Fail("wmf: too costly to draw");

    // The device hands its picture over as PNG through the sink (memory
    // output with a sink set): asked for the raw image, libwmf never frees it.
    std::vector<std::uint8_t> png;
    wmf_gd_t* dev = WMF_GD_GetData(w.api);
    dev->type = wmf_gd_png;
    dev->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    dev->sink.context = &png;
    dev->sink.function = PngSink;
    dev->bbox = bbox;
    dev->width = static_cast<unsigned>(width);
    dev->height = static_cast<unsigned>(height);
    if (!(dev->flags & WMF_GD_SUPPORTS_PNG)) return base::Fail("wmf: renderer without PNG");
    if (lib->play(w.api, 0, &bbox) != wmf_E_None) return base::Fail("wmf: cannot draw");
    // The PNG is written when the device closes, with the API.
    lib->api_destroy(w.api);
    w.api = nullptr;
    auto pic = ReadPng(png);
    if (!pic) return base::Fail("wmf: no picture drawn");
    return FlattenOnto(*pic, gfx::Color::White());
}

base::Result<gfx::Bitmap> ReadEmf(std::span<const std::uint8_t> data) {
    if (!LooksLikeEmf(data)) return base::Fail("emf: not a metafile");
    const EmfLib* lib = Emf();
    if (!lib) return base::Fail("emf: renderer not installed");
    if (!EmfRecordsInside(data)) return base::Fail("emf: broken records");
    // The frame in the header is in 0.01 mm.
    base::ByteReader r(data);
    std::int32_t fl = 0, ft = 0, fr = 0, fb = 0;
    r.Seek(24);
    if (!r.ReadI32(fl) || !r.ReadI32(ft) || !r.ReadI32(fr) || !r.ReadI32(fb))
        return base::Fail("emf: header truncated");
    const double mmW = (static_cast<double>(fr) - fl) / 100.0,
                 mmH = (static_cast<double>(fb) - ft) / 100.0;
    if (!(mmW > 0) || !(mmH > 0)) return base::Fail("emf: empty frame");
    const double pxW = mmW * 96 / 25.4, pxH = mmH * 96 / 25.4;
    const double s = FitScale(pxW, pxH);
    const int width = std::max(1, static_cast<int>(std::lround(pxW * s)));
    const int height = std::max(1, static_cast<int>(std::lround(pxH * s)));
    if (!EmfWorkWithinBudget(data, width, height)) return base::Fail("emf: too costly to draw");

    generatorOptions opt;
    std::memset(&opt, 0, sizeof opt);
    char ns[] = "";
    opt.nameSpace = ns;
    opt.svgDelimiter = true;
    opt.emfplus = true;
    opt.imgWidth = width;
    opt.imgHeight = height;
    std::vector<char> copy(data.begin(), data.end());
    char* svg = nullptr;
    std::size_t svgLen = 0;
    const int ok = lib->convert(copy.data(), copy.size(), &svg, &svgLen, &opt);
    std::unique_ptr<char, decltype(&std::free)> svgOwner(svg, std::free);
    if (!ok || !svg || svgLen == 0) return base::Fail("emf: cannot convert");

    GError* err = nullptr;
    RsvgHandle* handle = lib->new_from_data(reinterpret_cast<const guint8*>(svg), svgLen, &err);
    if (!handle) {
        if (err) lib->error_free(err);
        return base::Fail("emf: cannot parse drawing");
    }
    std::unique_ptr<RsvgHandle, decltype(lib->object_unref)> handleOwner(handle, lib->object_unref);
    cairo_surface_t* surface = lib->surface_create(CAIRO_FORMAT_RGB24, width, height);
    std::unique_ptr<cairo_surface_t, decltype(lib->surface_destroy)> surfaceOwner(
        surface, lib->surface_destroy);
    if (lib->surface_status(surface) != CAIRO_STATUS_SUCCESS) return base::Fail("emf: no surface");
    cairo_t* cr = lib->create(surface);
    lib->set_source_rgb(cr, 1, 1, 1);
    lib->paint(cr);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = lib->render_document(handle, cr, &viewport, &err);
    lib->destroy(cr);
    if (err) lib->error_free(err);
    if (!drawn) return base::Fail("emf: cannot draw");
    lib->surface_flush(surface);
    const unsigned char* base = lib->surface_data(surface);
    const int stride = lib->surface_stride(surface);
    gfx::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* s2 = base + static_cast<std::size_t>(y) * stride;
        std::uint8_t* d = out.Row(y);
        for (int x = 0; x < width; ++x)
            std::memcpy(d + 3 * x, s2 + 4 * x, 3); // B, G, R on little endian
    }
    return out;
}

} // namespace codecs
