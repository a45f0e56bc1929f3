#include "platform/codecs/WmfTaming.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/Metafile.h"
#include "platform/codecs/WmfRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace codecs {
namespace {

// The renderer's cost in units of about 10 ns, measured: a pixel of
// outline costs 10 plus the square of the pen width in pixels, a pixel of
// filled area or of a letter's box half a unit.
constexpr double kHairlineCost = 10;
constexpr double kAreaCost = 0.5;
constexpr double kBudget = 1e8;

// Callers read inside the checked records.
int GetI16(const std::vector<unsigned char>& b, std::size_t at) {
    base::ByteReader r(b);
    std::uint16_t v = 0;
    r.Seek(at);
    r.ReadU16(v);
    return static_cast<std::int16_t>(v);
}
void PutI16(std::vector<unsigned char>& b, std::size_t at, int v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(static_cast<std::uint16_t>(v) >> 8);
}

using Record = WmfRecord;

// Every record from `first` on, up to the end of the data. Function 0 is
// no end here: other players play past a function-0 record of any length,
// and the bounds below hold for them too.
template <typename Visit>
void ForEachRecord(const std::vector<unsigned char>& b, std::size_t first, Visit visit) {
    ForEachWmfRecord(b, first, WmfEnd::DataEnd, visit);
}

// What the records draw, in units (upper bounds): the length of outlines,
// the area of fills and pictures, and the letters written.
class DrawnAmount {
  public:
    explicit DrawnAmount(const std::vector<unsigned char>& b) : b_(b) {}

    double outline = 0;
    double area = 0;
    double letters = 0;

    // Longer side of the box around every point drawn.
    int Extent() const { return any_ ? std::max(high_.x - low_.x, high_.y - low_.y) : 0; }

    void Add(const Record& r) {
        auto arg = [&](std::size_t i) { return GetI16(b_, r.args + 2 * i); };
        // A box given as bottom, right, top, left from argument `from` on.
        auto box = [&](std::size_t from, double outlines, bool filled) {
            Include({arg(from + 1), arg(from)});
            Include({arg(from + 3), arg(from + 2)});
            const double w = std::abs(arg(from + 1) - arg(from + 3)),
                         h = std::abs(arg(from) - arg(from + 2));
            outline += outlines * 2 * (w + h);
            if (filled) area += w * h;
        };
        // A block of height and width with its corner y, x right after them.
        auto extent = [&](std::size_t height, std::size_t width) {
            if (r.count > width + 2) {
                const Point corner{arg(width + 2), arg(width + 1)};
                Include(corner);
                Include({corner.x + arg(width), corner.y + arg(height)});
            }
            area += std::abs(static_cast<double>(arg(height))) *
                    std::abs(static_cast<double>(arg(width)));
        };
        switch (r.function) {
        case 0x0214: // MOVETO y, x
            if (r.count >= 2) at_ = {arg(1), arg(0)};
            Include(at_);
            break;
        case 0x0213: // LINETO y, x
            if (r.count >= 2) {
                const Point to{arg(1), arg(0)};
                outline += Distance(at_, to);
                at_ = to;
                Include(to);
            }
            break;
        case 0x041B: // RECTANGLE, ELLIPSE
        case 0x0418:
            if (r.count >= 4) box(0, 1, true);
            break;
        case 0x061C: // ROUNDRECT corner height and width, then the box
            if (r.count >= 6) box(2, 1, true);
            break;
        case 0x0817: // ARC, PIE, CHORD: end and start points, then the box
        case 0x081A:
        case 0x0830:
            if (r.count >= 8) box(4, 1.5, r.function != 0x0817);
            break;
        case 0x0324: // POLYGON, POLYLINE: count, then x, y pairs
        case 0x0325:
            if (r.count >= 1)
                Points(r, 1, static_cast<std::uint16_t>(arg(0)), r.function == 0x0324);
            break;
        case 0x0538: // POLYPOLYGON: polygons, their counts, then all points
            if (r.count >= 1) {
                const std::size_t polygons = static_cast<std::uint16_t>(arg(0));
                if (polygons > r.count - 1) break;
                std::size_t points = 0;
                for (std::size_t i = 0; i < polygons; ++i)
                    points += static_cast<std::uint16_t>(arg(1 + i));
                Points(r, 1 + polygons, points, true);
            }
            break;
        case 0x061D: // PATBLT raster operation (2 words), height, width, y, x
            if (r.count >= 4) extent(2, 3);
            break;
        case 0x0940: // DIBBITBLT operation (2), source y, x, height, width, ...
            if (r.count >= 6) extent(4, 5);
            break;
        case 0x0B41: // DIBSTRETCHBLT operation (2), source h, w, y, x, height, width
            if (r.count >= 8) extent(6, 7);
            break;
        case 0x0F43: // STRETCHDIB operation (2), usage, source h, w, y, x, height, width
            if (r.count >= 9) extent(7, 8);
            break;
        case 0x0521: // TEXTOUT length first
            if (r.count >= 1) letters += static_cast<std::uint16_t>(arg(0));
            break;
        case 0x0A32: // EXTTEXTOUT y, x, length
            if (r.count >= 3) letters += static_cast<std::uint16_t>(arg(2));
            break;
        default:
            break;
        }
    }

  private:
    struct Point {
        int x = 0, y = 0;
    };
    static double Distance(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

    void Include(Point p) {
        low_ = any_ ? Point{std::min(low_.x, p.x), std::min(low_.y, p.y)} : p;
        high_ = any_ ? Point{std::max(high_.x, p.x), std::max(high_.y, p.y)} : p;
        any_ = true;
    }

    // The path is no longer than its edges and a closing one; a filled
    // one covers no more than its bounding box.
    void Points(const Record& r, std::size_t from, std::size_t n, bool filled) {
        n = std::min(n, (r.count - std::min(r.count, from)) / 2);
        if (n == 0) return;
        auto point = [&](std::size_t i) {
            const std::size_t at = r.args + 2 * (from + 2 * i);
            return Point{GetI16(b_, at), GetI16(b_, at + 2)};
        };
        Point low = point(0), high = point(0);
        for (std::size_t i = 0; i < n; ++i) {
            const Point p = point(i);
            Include(p);
            outline += Distance(p, point((i + 1) % n));
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        if (filled) area += static_cast<double>(high.x - low.x) * (high.y - low.y);
    }

    const std::vector<unsigned char>& b_;
    Point at_;
    Point low_, high_;
    bool any_ = false;
};

constexpr std::uint16_t kSetWindowExt = 0x020C; // y, x
constexpr std::uint16_t kCreatePen = 0x02FA;    // style, width.x, width.y, colour
constexpr std::uint16_t kCreateFont = 0x02FB;   // height first

int PenWidth(const std::vector<unsigned char>& b, const Record& r) {
    // The renderer takes the width as unsigned: -1 is a pen 65535 wide.
    return static_cast<std::uint16_t>(GetI16(b, r.args + 2));
}

int WindowExtent(const std::vector<unsigned char>& b, const Record& r) {
    return std::max(std::abs(GetI16(b, r.args)), std::abs(GetI16(b, r.args + 2)));
}

} // namespace

void CutWmfPensAndLetters(std::vector<unsigned char>& b, std::size_t records, int frameExtent) {
    // The picture's extent is the last window extent set, else the
    // placeable frame, else 4096 units.
    int extent = frameExtent > 0 ? frameExtent : 4096;
    ForEachRecord(b, records, [&](const Record& r) {
        if (r.function == kSetWindowExt && r.count >= 2) {
            const int e = WindowExtent(b, r);
            if (e > 0) extent = e;
        } else if (r.function == kCreatePen && r.count >= 3) {
            const int most = std::max(1, extent / 16);
            if (PenWidth(b, r) > most) PutI16(b, r.args + 2, most);
        } else if (r.function == kCreateFont && r.count >= 1) {
            const int most = std::max(1, std::min(extent, 32767));
            const int h = GetI16(b, r.args);
            if (std::abs(h) > most) PutI16(b, r.args, h < 0 ? -most : most);
        }
    });
}

bool BoundWmfWork(std::vector<unsigned char>& b, std::size_t records, int frameExtent,
                  int pictureSide) {
    int widestPen = 0, highestFont = 0, smallestWindow = 0;
    DrawnAmount drawn(b);
    ForEachRecord(b, records, [&](const Record& r) {
        if (r.function == kSetWindowExt && r.count >= 2) {
            const int e = WindowExtent(b, r);
            if (e > 0) smallestWindow = smallestWindow > 0 ? std::min(smallestWindow, e) : e;
        } else if (r.function == kCreatePen && r.count >= 3) {
            widestPen = std::max(widestPen, PenWidth(b, r));
        } else if (r.function == kCreateFont && r.count >= 1) {
            highestFont = std::max(highestFont, std::abs(GetI16(b, r.args)));
        } else {
            drawn.Add(r);
        }
    });

    // A placeable frame holds the window, else the picture is what is drawn.
    const int unitsAcross =
        frameExtent > 0 ? (smallestWindow > 0 ? smallestWindow : frameExtent) : drawn.Extent();
    const double scale = static_cast<double>(pictureSide) / std::max(1, unitsAcross);
    const double outline = drawn.outline * scale;
    const double fontPixels = highestFont * scale;
    const double fixedCost =
        kAreaCost * (drawn.area * scale * scale + drawn.letters * fontPixels * fontPixels);
    if (fixedCost + outline * (kHairlineCost + 1) > kBudget) return false;
    const double penPixels = std::max(1.0, widestPen * scale);
    if (fixedCost + outline * (kHairlineCost + penPixels * penPixels) <= kBudget) return true;
    const double thinnest = std::sqrt((kBudget - fixedCost) / outline - kHairlineCost);
    const int most = static_cast<int>(std::clamp(thinnest / scale, 1.0, 65535.0));
    ForEachRecord(b, records, [&](const Record& r) {
        if (r.function == kCreatePen && r.count >= 3 && PenWidth(b, r) > most)
            PutI16(b, r.args + 2, most);
    });
    return true;
}

} // namespace codecs
