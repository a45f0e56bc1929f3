/*
 * Estimates how much time and memory an EMF picture would take to render at a given output size,
 * and tells whether both stay within fixed limits. `EmfWorkWithinBudget` walks the records in file
 * order and hands them to `WorkEstimate::Add`. State records there change the mapping, transform,
 * pen or position, while drawing records use that state to turn their coordinates into output
 * pixels and add to running totals. `Cost` and `Memory` weigh the totals with the constants below.
 * File order matters, because a shape is measured with whatever state the records before it left
 * behind.
 */
#include "platform/codecs/EmfWork.h"

#include "platform/base/ByteReader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace codecs {
namespace {

// The renderer's cost in nanoseconds, measured: any record, a record that
// draws (its SVG element and the node it keeps), a point of a path, a row
// of an edge (filled and outlined), a pixel of filled area, of a stroke or
// of a picture.
constexpr double kAnyRecordCost = 3000;
constexpr double kShapeCost = 25000;
constexpr double kPointCost = 1000;
constexpr double kEdgeRowCost = 125;
constexpr double kAreaCost = 1.0;
constexpr double kPicturePixelCost = 75; // converted to PNG, then decoded again
// 1.5 seconds in nanoseconds. At 3000 + 25000 per drawing record, about 53,500 shapes use it up
// before any edges or area are counted; at 75 per pixel, so do 20 million picture pixels.
constexpr double kBudget = 1.5e9;
// Memory, measured: about 4 kB stay per drawing record, 210 bytes per
// point, up to 4 bytes per pixel of every picture (as PNG inside the SVG)
// and 8 per pixel of the largest one (decoded while it is drawn); the file
// is held twice.
constexpr double kShapeBytes = 4000;
constexpr double kPointBytes = 210;
constexpr double kPicturePixelBytes = 4;
constexpr double kDecodedPixelBytes = 8;
// A file of 120 MB reaches this by itself, being held twice. A single picture needs 4 + 8 bytes
// per pixel, so it gets there at 20 million pixels at the latest.
constexpr double kMaxBytes = 240e6;

// Unscoped with a fixed 32-bit type, so the raw type word of a record can be compared and switched
// on without a cast.
enum : std::uint32_t {
    kPolyBezier = 2,
    kPolygon = 3,
    kPolyline = 4,
    kPolyBezierTo = 5,
    kPolylineTo = 6,
    kPolyPolyline = 7,
    kPolyPolygon = 8,
    kSetWindowExt = 9,
    kSetWindowOrg = 10,
    kSetViewportExt = 11,
    kSetViewportOrg = 12,
    kEof = 14,
    kSetMapMode = 17,
    kMoveTo = 27,
    kScaleViewportExt = 31,
    kScaleWindowExt = 32,
    kSaveDc = 33,
    kRestoreDc = 34,
    kSetWorldTransform = 35,
    kModifyWorldTransform = 36,
    kSelectObject = 37,
    kCreatePen = 38,
    kAngleArc = 41,
    kEllipse = 42,
    kRectangle = 43,
    kRoundRect = 44,
    kArc = 45,
    kChord = 46,
    kPie = 47,
    kLineTo = 54,
    kArcTo = 55,
    kPolyDraw = 56,
    kFillRgn = 71,
    kFrameRgn = 72,
    kInvertRgn = 73,
    kPaintRgn = 74,
    kBitBlt = 76,
    kStretchBlt = 77,
    kMaskBlt = 78,
    kPlgBlt = 79,
    kSetDiBitsToDevice = 80,
    kStretchDiBits = 81,
    kCreateFont = 82,
    kTextA = 83,
    kTextW = 84,
    kPolyBezier16 = 85,
    kPolygon16 = 86,
    kPolyline16 = 87,
    kPolyBezierTo16 = 88,
    kPolylineTo16 = 89,
    kPolyPolyline16 = 90,
    kPolyPolygon16 = 91,
    kPolyDraw16 = 92,
    kExtCreatePen = 95,
    kAlphaBlend = 114,
    kTransparentBlt = 116,
};

// Fields of one record; those past it read as 0.
class Fields {
  public:
    // Holds a view only, so the record's bytes must outlive this object.
    explicit Fields(std::span<const std::uint8_t> record) : r_(record) {}
    std::size_t Size() const { return r_.size(); }
    std::uint32_t U32(std::size_t at) const {
        base::ByteReader r(r_);
        std::uint32_t v = 0;
        return r.Seek(at) && r.ReadU32(v) ? v : 0;
    }
    // Returned as double so that differences such as right minus left cannot overflow, even
    // between the extremes of a 32-bit integer.
    double I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    double I16(std::size_t at) const {
        base::ByteReader r(r_);
        std::uint16_t v = 0;
        return r.Seek(at) && r.ReadU16(v) ? static_cast<std::int16_t>(v) : 0;
    }
    // Copies the bits instead of converting the number. Infinity and NaN become 0, so that one bad
    // matrix entry does not spread through later products.
    float F32(std::size_t at) const {
        const std::uint32_t u = U32(at);
        float f = 0;
        static_assert(sizeof f == sizeof u);
        std::memcpy(&f, &u, sizeof f);
        return std::isfinite(f) ? f : 0.0f;
    }

  private:
    std::span<const std::uint8_t> r_;
};

// The linear part of a transform. Offsets are left out because the estimate works with lengths,
// which moving a shape does not change.
struct Affine {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    // Largest factor by which the transform can stretch a length (an upper
    // bound of its largest singular value).
    double Stretch() const {
        return std::max(std::abs(m11) + std::abs(m21), std::abs(m12) + std::abs(m22));
    }
    // Applies this transform first and `o` second, with points as row vectors: x' = x * m11 + y *
    // m21. Swapping the operands gives a different result as soon as rotation meets uneven
    // scaling.
    Affine Then(const Affine& o) const {
        return {m11 * o.m11 + m12 * o.m21, m11 * o.m12 + m12 * o.m22, m21 * o.m11 + m22 * o.m21,
                m21 * o.m12 + m22 * o.m22};
    }
};

// What sets the scale from logical units to device pixels.
struct Mapping {
    std::uint32_t mode = 1; // MM_TEXT
    double windowX = 1, windowY = 1, viewportX = 1, viewportY = 1;
    Affine world;
};

// Running totals together with the drawing state needed to compute them. Nothing ever subtracts
// from a total, so an estimate that has passed a limit stays past it and the caller may stop
// early.
class WorkEstimate {
  public:
    // `width` and `height` are the output size in pixels. The caller ensures the header has at
    // least 88 bytes, which covers the last field read, at 84.
    WorkEstimate(std::span<const std::uint8_t> header, std::size_t fileBytes, int width, int height)
        : width_(width), height_(height), fileBytes_(static_cast<double>(fileBytes)) {
        const Fields h(header);
        // The frame is stored in hundredths of a millimetre.
        const double frameMmX = (h.I32(32) - h.I32(24)) / 100.0;
        const double frameMmY = (h.I32(36) - h.I32(28)) / 100.0;
        const double pxX = h.I32(72), pxY = h.I32(76), mmX = h.I32(80), mmY = h.I32(84);
        // Without a usable device size, 96 pixels per inch are assumed, about 3.78 per millimetre.
        pixelsPerMmX_ = pxX > 0 && mmX > 0 ? pxX / mmX : 96 / 25.4;
        pixelsPerMmY_ = pxY > 0 && mmY > 0 ? pxY / mmY : 96 / 25.4;
        // Output pixels per device pixel. A 100 mm frame at 4 pixels per mm spans 400 device
        // pixels, so an output width of 200 gives 0.5. The lower bound keeps the divisor positive
        // for an empty or reversed frame.
        outPerDeviceX_ = width / std::max(1e-3, frameMmX * pixelsPerMmX_);
        outPerDeviceY_ = height / std::max(1e-3, frameMmY * pixelsPerMmY_);
        // Must come last, as it uses the four values above; it also sets the scale for files that
        // never change their mapping.
        Rescale();
    }

    double Cost() const {
        return kAnyRecordCost * any_ + kShapeCost * records_ + kPointCost * points_ +
               kEdgeRowCost * edgeRows_ + kAreaCost * area_ + kPicturePixelCost * picturePixels_;
    }
    bool WithinBudget() const { return Cost() <= kBudget && Memory() <= kMaxBytes; }
    double Memory() const {
        return 2 * fileBytes_ + kShapeBytes * records_ + kPointBytes * points_ +
               kPicturePixelBytes * picturePixels_ + kDecodedPixelBytes * largestPicture_;
    }

    // Types without a case still count in `any_`, so long runs of records that draw nothing use up
    // the budget too.
    void Add(std::uint32_t type, const Fields& f) {
        ++any_;
        switch (type) {
        case kSetMapMode:
            map_.mode = f.U32(8);
            break;
        case kSetWindowExt:
            map_.windowX = f.I32(8), map_.windowY = f.I32(12);
            break;
        case kSetViewportExt:
            map_.viewportX = f.I32(8), map_.viewportY = f.I32(12);
            break;
        case kScaleViewportExt:
            map_.viewportX *= Ratio(f.I32(8), f.I32(12));
            map_.viewportY *= Ratio(f.I32(16), f.I32(20));
            break;
        case kScaleWindowExt:
            map_.windowX *= Ratio(f.I32(8), f.I32(12));
            map_.windowY *= Ratio(f.I32(16), f.I32(20));
            break;
        case kSetWorldTransform:
            map_.world = ReadAffine(f);
            break;
        case kModifyWorldTransform: {
            const Affine m = ReadAffine(f);
            // 1 resets to identity, 2 applies the new matrix before the current one, 3 applies it
            // after, 4 replaces the current one. Other values leave the transform alone.
            const std::uint32_t how = f.U32(32);
            if (how == 1)
                map_.world = Affine{};
            else if (how == 2)
                map_.world = m.Then(map_.world);
            else if (how == 3)
                map_.world = map_.world.Then(m);
            else if (how == 4)
                map_.world = m;
            break;
        }
        case kSaveDc:
            saved_.push_back({map_, pen_});
            break;
        case kRestoreDc:
            Restore(static_cast<std::int32_t>(f.U32(8)));
            break;
        case kCreatePen:
            Pen(f.U32(8), f.I32(16));
            break;
        case kExtCreatePen:
            // The width lies further back than in a plain pen, as the offsets and sizes of the
            // pen's bitmap come first.
            Pen(f.U32(8), f.I32(32));
            break;
        case kSelectObject:
            Select(f.U32(8));
            break;
        case kMoveTo:
            at_ = {f.I32(8), f.I32(12)};
            break;
        case kLineTo: {
            const Point to{f.I32(8), f.I32(12)};
            Edge(at_, to);
            at_ = to;
            ++records_;
            break;
        }
        case kRectangle:
        case kEllipse:
        case kRoundRect:
        case kArc:
        case kChord:
        case kPie:
        case kArcTo:
            Box(f.I32(8), f.I32(12), f.I32(16), f.I32(20));
            break;
        case kAngleArc: {
            // The record gives a centre and a radius; the arc is charged as the box around its
            // full circle.
            const double r = std::abs(f.I32(16));
            Box(f.I32(8) - r, f.I32(12) - r, f.I32(8) + r, f.I32(12) + r);
            break;
        }
        case kPolyBezier:
        case kPolygon:
        case kPolyline:
        case kPolyBezierTo:
        case kPolylineTo:
        case kPolyDraw:
            Points(f, 28, f.U32(24), 8);
            break;
        case kPolyBezier16:
        case kPolygon16:
        case kPolyline16:
        case kPolyBezierTo16:
        case kPolylineTo16:
        case kPolyDraw16:
            Points(f, 28, f.U32(24), 4);
            break;
        case kPolyPolyline:
        case kPolyPolygon:
            // The points follow one 32-bit count per polygon, so with 3 polygons they start at 32
            // + 12 = 44. All polygons are measured as one run of points.
            Points(f, 32 + 4 * static_cast<std::size_t>(f.U32(24)), f.U32(28), 8);
            break;
        case kPolyPolyline16:
        case kPolyPolygon16:
            Points(f, 32 + 4 * static_cast<std::size_t>(f.U32(24)), f.U32(28), 4);
            break;
        case kFillRgn:
        case kFrameRgn:
        case kInvertRgn:
        case kPaintRgn:
            Box(f.I32(8), f.I32(12), f.I32(16), f.I32(20)); // the region's bounds
            break;
        case kBitBlt:
        case kStretchBlt:
        case kMaskBlt:
        case kAlphaBlend:
        case kTransparentBlt:
            // `Picture` uses only the differences of the corners, so the width comes out as the
            // field at 32 and the height as the one at 36.
            Picture(f, 84, f.I32(16), f.I32(20), f.I32(16) + f.I32(32), f.I32(20) + f.I32(36));
            break;
        case kPlgBlt:
            Picture(f, 96, f.I32(8), f.I32(12), f.I32(16), f.I32(20));
            break;
        case kSetDiBitsToDevice:
        case kStretchDiBits:
            Picture(f, 48, f.I32(8), f.I32(12), f.I32(16), f.I32(20));
            break;
        case kCreateFont:
            fontHeight_ = std::abs(f.I32(12));
            break;
        case kTextA:
        case kTextW:
            Text(f.U32(44));
            break;
        default:
            break;
        }
        // The scale is derived from `map_`, so it is refreshed only after the switch has updated
        // it. `Restore` does this for itself.
        if (type == kSetMapMode || (type >= kSetWindowExt && type <= kSetViewportOrg) ||
            type == kScaleViewportExt || type == kScaleWindowExt || type == kSetWorldTransform ||
            type == kModifyWorldTransform)
            Rescale();
    }

  private:
    struct Point {
        double x = 0, y = 0;
    };
    struct Saved {
        Mapping map;
        double pen;
    };

    static double Ratio(double num, double denom) { return denom != 0 ? num / denom : 1; }
    static Affine ReadAffine(const Fields& f) {
        return {f.F32(8), f.F32(12), f.F32(16), f.F32(20)};
    }

    void Restore(std::int32_t which) {
        // Negative: relative to the newest; positive: counted from the first.
        const std::int64_t n = static_cast<std::int64_t>(saved_.size());
        // With three saved states, -1 gives index 2, the newest, and 1 gives index 0, the oldest.
        // 0 gives -1 and is ignored like any other index out of range.
        const std::int64_t keep = which < 0 ? n + which : which - 1;
        if (keep < 0 || keep >= n) return;
        map_ = saved_[static_cast<std::size_t>(keep)].map;
        pen_ = saved_[static_cast<std::size_t>(keep)].pen;
        // Drops the restored state and those saved after it. This has to follow the copies above,
        // which read from the dropped part.
        saved_.resize(static_cast<std::size_t>(keep));
        Rescale();
    }

    void Pen(std::uint32_t handle, double width) {
        // Handles index `pens_` directly, so this keeps a single large number from the file from
        // growing the table past 65536 entries.
        if (handle >= 0x10000) return;
        if (pens_.size() <= handle) pens_.resize(handle + 1, 0);
        pens_[handle] = std::abs(width);
    }
    void Select(std::uint32_t handle) {
        // Handles may also name brushes or fonts. These have no width in `pens_`, so selecting one
        // keeps the current pen.
        if (handle & 0x80000000u)
            pen_ = 0; // stock objects: hairlines
        else if (handle < pens_.size() && pens_[handle] > 0)
            pen_ = pens_[handle];
    }

    // Logical units to output pixels, per axis, after every mapping change.
    void Rescale() {
        // First logical units to device pixels, then to output pixels. Modes 2 to 6 have a fixed
        // physical size per unit, 7 and 8 use the extents, and the rest map one to one.
        double x = 1, y = 1;
        switch (map_.mode) {
        case 2:
            x = y = 0.1;
            break; // MM_LOMETRIC, in millimetres
        case 3:
            x = y = 0.01;
            break; // MM_HIMETRIC
        case 4:
            x = y = 0.254;
            break; // MM_LOENGLISH
        case 5:
            x = y = 0.0254;
            break; // MM_HIENGLISH
        case 6:
            x = y = 25.4 / 1440;
            break;
        default:
            break;
        }
        if (map_.mode >= 2 && map_.mode <= 6) {
            x *= pixelsPerMmX_;
            y *= pixelsPerMmY_;
        } else if (map_.mode == 7 || map_.mode == 8) {
            // Window 1000 and viewport 500 give 0.5. The sign only mirrors the axis, so it is
            // dropped. Mode 7 keeps both axes equal by taking the smaller factor.
            x = std::abs(Ratio(map_.viewportX, map_.windowX));
            y = std::abs(Ratio(map_.viewportY, map_.windowY));
            if (map_.mode == 7) x = y = std::min(x, y);
        }
        // One factor serves both axes, because a rotation can turn width into height.
        const double stretch = map_.world.Stretch();
        // Beyond a million output pixels per unit nothing changes: every
        // shape already spans the picture.
        scaleX_ = std::min(1e6, x * stretch * outPerDeviceX_);
        scaleY_ = std::min(1e6, y * stretch * outPerDeviceY_);
    }

    // Clipping to the picture size bounds what one shape can add, however large its coordinates
    // are. Only the length counts, not whether the shape lies inside the picture.
    double Across(double units) const { return std::min(std::abs(units) * scaleX_, 1.0 * width_); }
    double Down(double units) const { return std::min(std::abs(units) * scaleY_, 1.0 * height_); }
    // A pen of width 0 still draws a line one pixel wide.
    double PenPixels() const { return std::max(1.0, std::min(Across(pen_), 1.0 * width_)); }

    // An edge 30 pixels across and 40 down with a 2-pixel pen adds 40 rows and (30 + 40) * 2 = 140
    // pixels. The sum of both sides is never less than the true length.
    void Edge(Point a, Point b) {
        edgeRows_ += Down(b.y - a.y);
        area_ += (Across(b.x - a.x) + Down(b.y - a.y)) * PenPixels();
    }

    // A box of 100 by 50 pixels with a 1-pixel pen adds 100 edge rows and 5000 + 300 pixels.
    // Reversed corners do no harm, as lengths are taken without sign.
    void Box(double l, double t, double r, double b) {
        ++records_;
        const double w = Across(r - l), h = Down(b - t);
        edgeRows_ += 2 * h;
        area_ += w * h + 2 * (w + h) * PenPixels();
    }

    void Points(const Fields& f, std::size_t at, std::uint32_t count, std::size_t bytes) {
        ++records_;
        // The stated count is cut to what fits in the record: with 60 bytes, points from 28 and 8
        // bytes each, at most 4 are read. A start past the end gives 0 instead of wrapping around.
        const std::size_t n =
            std::min<std::size_t>(count, (f.Size() - std::min(f.Size(), at)) / bytes);
        points_ += n;
        if (n == 0) return;
        auto point = [&](std::size_t i) {
            const std::size_t p = at + i * bytes;
            return bytes == 8 ? Point{f.I32(p), f.I32(p + 4)} : Point{f.I16(p), f.I16(p + 2)};
        };
        Point low = point(0), high = low, prev = low;
        for (std::size_t i = 1; i < n; ++i) {
            const Point p = point(i);
            Edge(prev, p);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            prev = p;
        }
        // Closes the outline, for open lines as well. Curves are measured along their control
        // points, a path at least as long as the curve itself.
        Edge(prev, point(0));
        // The bounding box stands in for the filled area, whatever the shape inside it.
        area_ += Across(high.x - low.x) * Down(high.y - low.y);
    }

    // A picture drawn into the box and read from the source size its header
    // states; the bitmap's header lies at the offset stored at `bmiAt`.
    void Picture(const Fields& f, std::size_t bmiAt, double l, double t, double r, double b) {
        ++records_;
        area_ += Across(r - l) * Down(b - t);
        const std::uint32_t bmi = f.U32(bmiAt);
        // The word after the offset is the size of the bitmap header part. Under 40 bytes there is
        // no picture to decode, and only the covered area counts.
        if (f.U32(bmiAt + 4) >= 40) {
            // The height may be negative for rows stored top down. The product is formed in
            // double, since it can exceed 32 bits.
            const double pixels = std::abs(f.I32(bmi + 4)) * std::abs(f.I32(bmi + 8));
            picturePixels_ += pixels;
            largestPicture_ = std::max(largestPicture_, pixels);
        }
    }

    void Text(std::uint32_t chars) {
        ++records_;
        const double size = Down(fontHeight_);
        // Takes a square of the font height per character: 10 characters 20 pixels high add 4000
        // pixels. Tiny text still adds one pixel per character.
        area_ += static_cast<double>(chars) * std::max(1.0, size * size);
        points_ += chars;
    }

    const int width_, height_;
    const double fileBytes_;
    double pixelsPerMmX_ = 1, pixelsPerMmY_ = 1, outPerDeviceX_ = 1, outPerDeviceY_ = 1;
    // Derived from `map_` and the factors above; change them only through `Rescale`.
    double scaleX_ = 1, scaleY_ = 1;
    Mapping map_;
    std::vector<Saved> saved_;
    std::vector<double> pens_;
    double pen_ = 0, fontHeight_ = 0;
    Point at_;
    double any_ = 0, records_ = 0, picturePixels_ = 0, largestPicture_ = 0, points_ = 0,
           edgeRows_ = 0, area_ = 0;
};

} // namespace

bool EmfWorkWithinBudget(std::span<const std::uint8_t> data, int width, int height) {
    base::ByteReader r(data);
    std::uint32_t type = 0, size = 0;
    // The first record is the header. If it is cut short, smaller than 88 bytes or larger than the
    // file, there is nothing to measure by and the answer is no.
    if (!r.ReadU32(type) || !r.ReadU32(size) || size < 88 || size > data.size()) return false;
    WorkEstimate work(data.first(size), data.size(), width, height);
    r.Seek(size);
    // `size` includes the 8 bytes just read. Testing for at least 8 first keeps the subtraction
    // from wrapping.
    while (r.ReadU32(type) && r.ReadU32(size) && size >= 8 && size - 8 <= r.Remaining()) {
        // Back to the type word, because field offsets count from the start of the record.
        const std::size_t start = r.Position() - 8;
        work.Add(type, Fields(data.subspan(start, size)));
        // Checked after every record, so the walk itself stays short: at 3000 ns each, no more
        // than 500,000 records pass.
        if (!work.WithinBudget()) return false;
        if (type == kEof) break;
        r.Skip(size - 8);
    }
    // Also reached when a record's size does not fit the rest of the file; the records before it
    // then decide.
    return work.WithinBudget();
}

} // namespace codecs
