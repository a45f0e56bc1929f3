/*
 * Plays the records of a Windows metafile and turns them into a bitmap through cairo. WmfPlayer
 * runs a Playback over the records for each job: Frame plays without a cairo context to measure
 * the drawing, and Draw sets a target first and then plays to paint. Each record goes from Play to
 * Record, which changes the device context, changes the object table or draws a shape. Coordinates
 * pass from logical units to device pixels to picture pixels. Counters of work, shapes and pixels
 * are shared by the whole pass and end it when a file costs too much.
 */
#include "platform/codecs/WmfPlayer.h"

#include "platform/base/ByteReader.h"
#include "platform/codecs/Dib.h"
#include "platform/codecs/WmfRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace codecs {
namespace {

// Beyond these a file is no drawing anyone made: every record costs the
// player a unit of work (and a clip rectangle it copies or cuts one more),
// every shape cairo's set-up of a fill or stroke.
constexpr std::size_t kMaxWork = 4'000'000;
constexpr std::size_t kMaxShapes = 250'000;
// Pixels filled, stroked or copied inside the picture, at a fraction of a
// nanosecond each; hatches count three times (a fill, a clip and a mask).
constexpr double kMaxPixels = 2e9;
// Saved states and clip rectangles kept at most.
constexpr std::size_t kMaxSaved = 1024;
constexpr std::size_t kMaxClipRects = 512;
// Pictures inside the file are drawn up to this many pixels each, and
// decoded up to this many pixels in all: compressed, a few bytes claim many.
constexpr std::int64_t kMaxDibPixels = 16 << 20;
constexpr std::int64_t kMaxDecodedPixels = 64 << 20;

// The underlying type matches the record's function word, which Record switches on directly.
enum : std::uint16_t {
    kSaveDc = 0x001E,
    kRealizePalette = 0x0035,
    kCreatePalette = 0x00F7,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSetRop2 = 0x0104,
    kSetPolyFillMode = 0x0106,
    kRestoreDc = 0x0127,
    kPaintRegion = 0x012B,
    kSelectClipRegion = 0x012C,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDibCreatePatternBrush = 0x0142,
    kDeleteObject = 0x01F0,
    kCreatePatternBrush = 0x01F9,
    kSetBkColor = 0x0201,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kSetViewportOrg = 0x020D,
    kSetViewportExt = 0x020E,
    kOffsetWindowOrg = 0x020F,
    kOffsetViewportOrg = 0x0211,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kOffsetClipRgn = 0x0220,
    kFillRegion = 0x0228,
    kCreatePen = 0x02FA,
    kCreateFont = 0x02FB,
    kCreateBrush = 0x02FC,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kScaleWindowExt = 0x0410,
    kScaleViewportExt = 0x0412,
    kExcludeClipRect = 0x0415,
    kIntersectClipRect = 0x0416,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kPolyPolygon = 0x0538,
    kRoundRect = 0x061C,
    kPatBlt = 0x061D,
    kCreateRegion = 0x06FF,
    kArc = 0x0817,
    kPie = 0x081A,
    kChord = 0x0830,
    kDibBitBlt = 0x0940,
    kExtTextOut = 0x0A32,
    kDibStretchBlt = 0x0B41,
    kStretchDib = 0x0F43,
};

// Modes 2 to 6 have fixed scales and appear as plain numbers in Playback::Scale.
constexpr int kMmText = 1, kMmIsotropic = 7, kMmAnisotropic = 8;
constexpr int kOpaque = 2;

struct Rgb {
    double r = 0, g = 0, b = 0;
    // Red sits in the lowest byte, and the top byte is ignored: 0x000080FF gives r = 1, g = 128 /
    // 255 and b = 0.
    static Rgb From(std::uint32_t colorref) {
        return {(colorref & 0xFF) / 255.0, ((colorref >> 8) & 0xFF) / 255.0,
                ((colorref >> 16) & 0xFF) / 255.0};
    }
};

// The style word packs three things that StrokeWithPen takes apart: the line style in the low four
// bits, the cap in 0x0F00 and the join in 0xF000.
struct PenObject {
    int style = 0; // PS_SOLID
    int width = 0; // logical units; 0 is one pixel
    Rgb color;
};

// Style 1 paints nothing, 2 is a hatch, and 3 or 5 use the pattern. Other styles, and a pattern
// style whose pattern is null, fill with the plain colour. The pattern is shared, so copying a
// brush into the context or a saved state copies no pixels.
struct BrushObject {
    int style = 0; // BS_SOLID
    int hatch = 0;
    Rgb color{1, 1, 1};
    std::shared_ptr<const gfx::Bitmap> pattern;
};

// The sign of the height matters: negative is the size of the letters, positive includes the
// leading, and 0 asks for a default size. The escapement is in tenths of a degree.
struct FontObject {
    int height = 0, escapement = 0, weight = 400;
    bool italic = false;
    int family = 0;
    std::string face;
};

// The unit depends on the holder: logical units in a RegionObject, device pixels in Dc::clip.
// Region boxes keep their edges as the file gives them, while DeviceBox sorts them.
struct Box {
    double left, top, right, bottom;
};

struct RegionObject {
    std::vector<Box> rects; // logical units
};

// The kind tells which of the four members counts; the rest stay at their defaults. Other stands
// for an object that does nothing but take up its number in the table.
struct Object {
    enum Kind { Free, Pen, Brush, Font, Region, Other } kind = Free;
    PenObject pen;
    BrushObject brush;
    FontObject font;
    RegionObject region;
};

// The device context: everything SAVEDC keeps.
struct Dc {
    int mapMode = kMmText;
    double winOrgX = 0, winOrgY = 0, winExtX = 1, winExtY = 1;
    double vpOrgX = 0, vpOrgY = 0, vpExtX = 1, vpExtY = 1;
    // While this is false the viewport extents are not used and the window's stand in for them,
    // which makes the scale 1.
    bool vpExtSet = false;
    PenObject pen;
    BrushObject brush;
    FontObject font;
    Rgb textColor, bkColor{1, 1, 1};
    // The starting values are an opaque background, alternate (even-odd) filling, the plain copy
    // mode 13 and text anchored at its top left.
    int bkMode = kOpaque, polyFill = 1, rop2 = 13, textAlign = 0;
    double curX = 0, curY = 0;
    // False means no clipping at all. True with an empty list is the opposite: nothing may be
    // drawn.
    bool clipped = false;
    std::vector<Box> clip; // device pixels
};

// Code page 1252 to UTF-8.
std::string Utf8FromAnsi(std::span<const std::uint8_t> s) {
    // Holds the codes 0x80 to 0x9F, where the code page differs from Unicode. Its five undefined
    // codes map to themselves.
    static const char16_t k80[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string out;
    for (std::uint8_t c : s) {
        const char32_t u = c >= 0x80 && c < 0xA0 ? k80[c - 0x80] : c;
        // Stops at a zero byte, as the result is later passed to cairo as a C string.
        if (u == 0) break;
        // One to three bytes are enough, since no value here reaches 0x10000. Byte 0xE9 becomes C3
        // A9, and byte 0x80, the euro sign 0x20AC, becomes E2 82 AC.
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// One pass over the records, holding the whole state of that pass. Without a call to Target it has
// no cairo context and just measures; the mapping, the objects and the bounds are kept up in both
// cases. It is built anew for each pass because its counters and object table are not reset.
class Playback {
  public:
    Playback(std::span<const std::uint8_t> file, std::optional<WmfPlayer::Placeable> placeable)
        : file_(file), placeable_(placeable) {
        // A placeable header fixes the mapping in advance: its box is the window, and the viewport
        // is that box at 96 pixels an inch. A box 2880 units wide at 1440 units an inch becomes
        // 192 pixels. The viewport origin stays 0, so the box's corner lands at device 0, 0, where
        // Frame puts it.
        if (placeable_) {
            const auto& p = *placeable_;
            dc_.mapMode = kMmAnisotropic;
            dc_.winOrgX = p.left, dc_.winOrgY = p.top;
            dc_.winExtX = p.right - p.left, dc_.winExtY = p.bottom - p.top;
            dc_.vpExtX = dc_.winExtX * 96.0 / p.unitsPerInch;
            dc_.vpExtY = dc_.winExtY * 96.0 / p.unitsPerInch;
            dc_.vpExtSet = true;
        }
    }

    // Drawing: `cr` draws `frame` (device pixels) into the picture.
    void Target(const CairoLib* c, cairo_t* cr, const WmfFrame& frame, double width,
                double height) {
        // Must run before Play when the pass is to draw. The frame's width and height are divisors
        // here and must not be zero.
        c_ = c;
        cr_ = cr;
        frame_ = frame;
        fitX_ = width / frame.width;
        fitY_ = height / frame.height;
        pictureWidth_ = width;
        pictureHeight_ = height;
    }

    // Returns false when a limit was passed, which ends the pass early; what was drawn up to then
    // is still on the target.
    bool Play(std::size_t first) {
        bool within = true;
        ForEachWmfRecord(file_, first, WmfEnd::EndRecord, [&](const WmfRecord& r) {
            // The limits are tested before each record, so a record that follows the one that
            // broke a limit is not run.
            ++work_;
            within = Within();
            if (!within) return false;
            // The count is in 16-bit words, hence the doubling. The span views the file and lasts
            // until the next record replaces it.
            args_ = file_.subspan(r.args, r.count * 2);
            Record(r.function);
            return true;
        });
        // Tested once more because the last record can break a limit with no further record to
        // notice it.
        return within && Within();
    }

    bool Within() const {
        return work_ <= kMaxWork && shapes_ <= kMaxShapes && decodedPixels_ <= kMaxDecodedPixels &&
               pixels_ <= kMaxPixels;
    }

    // What a measuring play found.
    bool WindowSet() const { return windowFrame_.width > 0; }
    WmfFrame Window() const { return windowFrame_; }
    // The bounds of the points noted so far, in device pixels, or a default frame when nothing was
    // noted.
    WmfFrame Drawn() const {
        if (!drawnAny_) return {};
        return {drawnLow_[0], drawnLow_[1], drawnHigh_[0] - drawnLow_[0],
                drawnHigh_[1] - drawnLow_[1]};
    }

  private:
    // Argument words, signed; missing ones read as 0.
    int Arg(std::size_t i) const {
        // Handlers can therefore read arguments from a short record without a test of their own;
        // those that would draw nonsense from zeros check ArgCount first.
        if (2 * i + 2 > args_.size()) return 0;
        // Words are little-endian and signed: the bytes FF FF read as -1, and UArg turns that back
        // into 65535.
        return static_cast<std::int16_t>(args_[2 * i] | (args_[2 * i + 1] << 8));
    }
    std::uint16_t UArg(std::size_t i) const { return static_cast<std::uint16_t>(Arg(i)); }
    std::uint32_t Arg32(std::size_t i) const {
        return UArg(i) | (std::uint32_t{UArg(i + 1)} << 16);
    }
    std::size_t ArgCount() const { return args_.size() / 2; }

    // --- mapping -------------------------------------------------------

    double ScaleX() const {
        // With no viewport extent set, the window's extent is passed on both sides and the ratio
        // comes to 1.
        return Scale(dc_.winExtX, dc_.vpExtSet ? dc_.vpExtX : dc_.winExtX, true);
    }
    double ScaleY() const {
        return Scale(dc_.winExtY, dc_.vpExtSet ? dc_.vpExtY : dc_.winExtY, false);
    }
    // Device pixels per logical unit for one axis, at 96 pixels an inch in the fixed modes. Those
    // have y growing upwards, so their vertical scale is negative. In mode 2 an inch is 254 units,
    // so 254 units across become 96 pixels.
    double Scale(double win, double vp, bool x) const {
        switch (dc_.mapMode) {
        case 2:
            return x ? 96 / 254.0 : -96 / 254.0; // MM_LOMETRIC
        case 3:
            return x ? 96 / 2540.0 : -96 / 2540.0; // MM_HIMETRIC
        case 4:
            return x ? 0.96 : -0.96; // MM_LOENGLISH
        case 5:
            return x ? 0.096 : -0.096; // MM_HIENGLISH
        case 6:
            return x ? 96 / 1440.0 : -96 / 1440.0; // MM_TWIPS
        case kMmIsotropic:
        case kMmAnisotropic: {
            // A zero window extent gives scale 1 instead of a division by zero.
            const double s = win != 0 ? vp / win : 1;
            if (dc_.mapMode == kMmAnisotropic) return s;
            // Isotropic: both axes take the smaller scale, keeping their signs.
            const double sx =
                dc_.winExtX != 0 ? (dc_.vpExtSet ? dc_.vpExtX : dc_.winExtX) / dc_.winExtX : 1;
            const double sy =
                dc_.winExtY != 0 ? (dc_.vpExtSet ? dc_.vpExtY : dc_.winExtY) / dc_.winExtY : 1;
            // A window of 100 x 100 on a viewport of 200 x 300 has scales 2 and 3, and both axes
            // use 2.
            const double m = std::min(std::abs(sx), std::abs(sy));
            return s < 0 ? -m : m;
        }
        default:
            return 1;
        }
    }
    // The window origin maps onto the viewport origin. With window origin 100, scale 2 and
    // viewport origin 10, x = 150 becomes 50 * 2 + 10 = 110.
    double DeviceX(double x) const { return (x - dc_.winOrgX) * ScaleX() + dc_.vpOrgX; }
    double DeviceY(double y) const { return (y - dc_.winOrgY) * ScaleY() + dc_.vpOrgY; }
    // Picture pixels.
    double OutX(double x) const { return (DeviceX(x) - frame_.left) * fitX_; }
    // The frame's corner becomes picture 0, and the fit factor stretches the frame to the asked
    // size.
    double OutY(double y) const { return (DeviceY(y) - frame_.top) * fitY_; }
    // For lengths such as pen widths and advances: no origin is involved, and the sign of a
    // flipped axis is dropped.
    double Across(double units) const { return std::abs(units * ScaleX() * fitX_); }
    double Down(double units) const { return std::abs(units * ScaleY() * fitY_); }

    // Called by the drawing records in both kinds of pass, before they test for a cairo context,
    // since the measuring pass depends on it.
    void NoteDrawn(double x, double y) {
        const double dx = DeviceX(x), dy = DeviceY(y);
        // The first point sets both ends of the bounds. Starting from 0 instead would pull the
        // device origin into each drawing.
        if (!drawnAny_) {
            drawnLow_[0] = drawnHigh_[0] = dx;
            drawnLow_[1] = drawnHigh_[1] = dy;
            drawnAny_ = true;
        }
        drawnLow_[0] = std::min(drawnLow_[0], dx), drawnHigh_[0] = std::max(drawnHigh_[0], dx);
        drawnLow_[1] = std::min(drawnLow_[1], dy), drawnHigh_[1] = std::max(drawnHigh_[1], dy);
        // Without a placeable frame, the window in force when drawing starts is the picture.
        if (!placeable_ && !windowSeen_) windowSeen_ = true, windowFrame_ = WindowNow();
    }
    WmfFrame WindowNow() const {
        // Default extents do not count as a window; a record must have set them.
        if (!windowExtSet_) return {};
        const int units = static_cast<int>(std::max(std::abs(dc_.winExtX), std::abs(dc_.winExtY)));
        // In text mode a unit is a pixel, so the extents are sizes already. The frame starts at
        // the window origin even when an extent is negative.
        if (dc_.mapMode == kMmText)
            return {DeviceX(dc_.winOrgX), DeviceY(dc_.winOrgY), std::abs(dc_.winExtX),
                    std::abs(dc_.winExtY), units};
        // Both corners are mapped and then sorted, as a negative scale or extent can put the far
        // corner to the left or above.
        const double x0 = DeviceX(dc_.winOrgX), x1 = DeviceX(dc_.winOrgX + dc_.winExtX);
        const double y0 = DeviceY(dc_.winOrgY), y1 = DeviceY(dc_.winOrgY + dc_.winExtY);
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0), units};
    }

    // --- objects -------------------------------------------------------

    // Into the lowest free slot, as the platform does.
    void AddObject(Object o) {
        // No slot below firstFree_ is free, so the search never has to start at 0. With slots 0, 1
        // and 2 in use, deleting 1 makes the next object number 1, which is the number later
        // records will use for it.
        while (firstFree_ < objects_.size() && objects_[firstFree_].kind != Object::Free)
            ++firstFree_;
        if (firstFree_ < objects_.size())
            objects_[firstFree_] = std::move(o);
        else if (objects_.size() < 0xFFFF)
            objects_.push_back(std::move(o));
    }
    // The slot is emptied and not erased, since erasing would renumber the objects after it. A pen
    // or brush in use survives, because Select copied it into the context.
    void DeleteObject(std::size_t i) {
        if (i >= objects_.size()) return;
        objects_[i] = Object{};
        firstFree_ = std::min(firstFree_, i);
    }
    // Copies the object into the context, so later changes to the table do not reach it. Selecting
    // a region sets the clip. A free slot or a palette changes nothing.
    void Select(std::size_t i) {
        if (i >= objects_.size()) return;
        const Object& o = objects_[i];
        if (o.kind == Object::Pen)
            dc_.pen = o.pen;
        else if (o.kind == Object::Brush)
            dc_.brush = o.brush;
        else if (o.kind == Object::Font)
            dc_.font = o.font;
        else if (o.kind == Object::Region)
            SelectClip(&o.region);
    }

    // Decodes the picture that starts at a byte offset in the current record's arguments. It
    // returns null when the header is refused, a limit is passed or decoding fails.
    std::shared_ptr<const gfx::Bitmap> DibAt(std::size_t offset) {
        if (offset + 16 > args_.size()) return nullptr;
        base::ByteReader h(args_.subspan(offset));
        std::uint32_t size = 0;
        std::int32_t w = 0, ht = 0;
        h.ReadU32(size);
        h.ReadI32(w);
        h.ReadI32(ht);
        // Widened before the sign is dropped, as the most negative 32-bit height has no positive
        // 32-bit counterpart. A negative height is valid and marks rows stored from the top.
        const std::int64_t pixels = std::abs(std::int64_t{w}) * std::abs(std::int64_t{ht});
        if (size < 40 || w <= 0 || ht == 0 || pixels > kMaxDibPixels) return nullptr;
        // The claimed size is charged before decoding, so a picture that breaks the total is not
        // decoded. Four pictures of 4096 x 4096 use up the allowance exactly; a fifth is refused,
        // and Within then ends the pass.
        decodedPixels_ += pixels;
        if (decodedPixels_ > kMaxDecodedPixels) return nullptr;
        auto dib = detail::DecodeDib(args_, offset, std::nullopt, detail::DibUse::File);
        if (!dib) return nullptr;
        return std::make_shared<const gfx::Bitmap>(std::move(dib->bitmap));
    }

    // --- clipping ------------------------------------------------------

    Box DeviceBox(int l, int t, int r, int b) const {
        // Sorted because a negative scale swaps the edges, and the clip arithmetic relies on left
        // <= right and top <= bottom.
        const double x0 = DeviceX(l), x1 = DeviceX(r), y0 = DeviceY(t), y1 = DeviceY(b);
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }
    // Cuts each box of the clip to the new one. Long clip lists make this dear, so their length is
    // charged as work.
    void IntersectClip(const Box& b) {
        work_ += dc_.clip.size();
        if (!dc_.clipped) {
            dc_.clip = {b};
        } else {
            std::vector<Box> kept;
            for (const Box& c : dc_.clip) {
                const Box i{std::max(c.left, b.left), std::max(c.top, b.top),
                            std::min(c.right, b.right), std::min(c.bottom, b.bottom)};
                // Pieces without area are dropped. When none is left the clip is empty but still
                // in force, which hides everything drawn after it.
                if (i.left < i.right && i.top < i.bottom) kept.push_back(i);
            }
            dc_.clip = std::move(kept);
        }
        dc_.clipped = true;
        clipChanged_ = true;
    }
    void ExcludeClip(const Box& b) {
        work_ += dc_.clip.size();
        // With no clip in force there is nothing to cut from, so a box far larger than the picture
        // stands in for the whole plane.
        if (!dc_.clipped) dc_.clip = {{-1e7, -1e7, 1e7, 1e7}};
        std::vector<Box> kept;
        for (const Box& c : dc_.clip) {
            // Boxes that miss b, or just touch its edge, are kept whole.
            if (b.right <= c.left || b.left >= c.right || b.bottom <= c.top || b.top >= c.bottom) {
                kept.push_back(c);
                continue;
            }
            // The parts of c above, below, left and right of b.
            if (c.top < b.top) kept.push_back({c.left, c.top, c.right, b.top});
            if (b.bottom < c.bottom) kept.push_back({c.left, b.bottom, c.right, c.bottom});
            // The side pieces span just the height shared with b, so the pieces do not overlap.
            // Cutting 4, 4, 6, 6 out of 0, 0, 10, 10 leaves rows 0 to 4 and 6 to 10 at full width,
            // and between them columns 0 to 4 and 6 to 10.
            const double top = std::max(c.top, b.top), bottom = std::min(c.bottom, b.bottom);
            if (c.left < b.left) kept.push_back({c.left, top, b.left, bottom});
            if (b.right < c.right) kept.push_back({b.right, top, c.right, bottom});
        }
        // One cut can turn a box into four, so the list could grow without end. Past the cap the
        // clip stays as it was before this record.
        if (kept.size() > kMaxClipRects) return;
        dc_.clip = std::move(kept);
        dc_.clipped = true;
        clipChanged_ = true;
    }
    // Null lifts the clip. The region's corners are mapped with the scale in force now, so a later
    // change of mapping does not move a clip already selected.
    void SelectClip(const RegionObject* region) {
        work_ += region ? region->rects.size() : 0;
        dc_.clipped = region != nullptr;
        dc_.clip.clear();
        if (region)
            for (const Box& b : region->rects)
                dc_.clip.push_back(DeviceBox(static_cast<int>(b.left), static_cast<int>(b.top),
                                             static_cast<int>(b.right),
                                             static_cast<int>(b.bottom)));
        clipChanged_ = true;
    }
    // Brings cairo's clip into line with the context, and does so late: several clip records in a
    // row cost one update. It replaces the current path, so callers run it before they build
    // theirs.
    void ApplyClip() {
        if (!clipChanged_) return;
        clipChanged_ = false;
        // Cairo can only narrow a clip, so a changed one has to be lifted and built again from the
        // start.
        c_->reset_clip(cr_);
        if (!dc_.clipped) return;
        c_->new_path(cr_);
        for (const Box& b : dc_.clip)
            c_->rectangle(cr_, (b.left - frame_.left) * fitX_, (b.top - frame_.top) * fitY_,
                          (b.right - b.left) * fitX_, (b.bottom - b.top) * fitY_);
        // An empty list hides everything; the rectangle without area gives the clip a path that
        // covers nothing.
        if (dc_.clip.empty()) c_->rectangle(cr_, 0, 0, 0, 0);
        c_->clip(cr_);
    }

    // --- drawing -------------------------------------------------------

    bool Drawing() { return cr_ && dc_.rop2 != 11; } // R2_NOP draws nothing

    // Of the raster modes, black and white replace the colour here and mode 11 is stopped in
    // Drawing. The remaining ones paint as a plain copy.
    Rgb Ink(const Rgb& c) const {
        if (dc_.rop2 == 1) return {0, 0, 0};  // R2_BLACK
        if (dc_.rop2 == 16) return {1, 1, 1}; // R2_WHITE
        return c;
    }

    // Fills the current path with the brush; keeps the path.
    void FillWithBrush(const BrushObject& brush) {
        if (brush.style == 1) return; // BS_NULL
        c_->set_fill_rule(cr_,
                          dc_.polyFill == 2 ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        if (brush.style == 2) { // hatched: eight pixels a line
            // A hatch is just lines, so with an opaque background the gaps are painted first in
            // the background colour.
            if (dc_.bkMode == kOpaque) {
                const Rgb bk = Ink(dc_.bkColor);
                c_->set_source_rgb(cr_, bk.r, bk.g, bk.b);
                c_->fill_preserve(cr_);
            }
            cairo_surface_t* tile = HatchTile(brush.hatch);
            if (!tile) return;
            const Rgb ink = Ink(brush.color);
            // The mask paints as far as the clip reaches, so the shape becomes the clip for that
            // one call and restore lifts it. Cairo's clip uses up the path, which is not part of
            // the saved state, so callers begin a new path before they stroke.
            c_->save(cr_);
            c_->clip(cr_);
            cairo_pattern_t* p = c_->pattern_create_for_surface(tile);
            c_->pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            c_->pattern_set_filter(p, CAIRO_FILTER_NEAREST);
            // The tile is the hatch as coverage: the ink shows through it.
            c_->set_source_rgb(cr_, ink.r, ink.g, ink.b);
            c_->mask(cr_, p);
            c_->pattern_destroy(p);
            c_->surface_destroy(tile);
            c_->restore(cr_);
            return;
        }
        // A pattern brush whose picture could not be read has no pattern; it skips this branch and
        // fills with its plain colour.
        if ((brush.style == 3 || brush.style == 5) && brush.pattern) {
            cairo_surface_t* s = SurfaceOf(*brush.pattern);
            if (!s) return;
            cairo_pattern_t* p = c_->pattern_create_for_surface(s);
            c_->pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
            // Nearest keeps the pattern's pixels sharp. The tile repeats from the picture's
            // corner, so neighbouring shapes share one continuous pattern.
            c_->pattern_set_filter(p, CAIRO_FILTER_NEAREST);
            c_->set_source(cr_, p);
            c_->fill_preserve(cr_);
            c_->pattern_destroy(p);
            c_->surface_destroy(s);
            return;
        }
        const Rgb ink = Ink(brush.color);
        c_->set_source_rgb(cr_, ink.r, ink.g, ink.b);
        c_->fill_preserve(cr_);
    }

    // A surface to write into; nullptr when cairo cannot make it.
    cairo_surface_t* NewSurface(cairo_format_t format, int width, int height) {
        cairo_surface_t* s = c_->image_surface_create(format, width, height);
        // Cairo reports failure through an error surface and not through null, so the status has
        // to be asked for.
        if (c_->surface_status(s) != CAIRO_STATUS_SUCCESS) {
            c_->surface_destroy(s);
            return nullptr;
        }
        // Cairo requires a flush before the pixels are written directly, and a mark_dirty after
        // it, which the two callers do.
        c_->surface_flush(s);
        return s;
    }

    cairo_surface_t* HatchTile(int hatch) {
        cairo_surface_t* s = NewSurface(CAIRO_FORMAT_ARGB32, 8, 8);
        if (!s) return nullptr;
        unsigned char* d = c_->image_surface_get_data(s);
        const int stride = c_->image_surface_get_stride(s);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // The line and the column through the tile's corner, and the two diagonals.
                // Repeated, the 8 x 8 tile joins them into unbroken lines.
                const bool h = y == 0, v = x == 0, f = x == y, b = x == 7 - y;
                const bool on = hatch == 0   ? h
                                : hatch == 1 ? v
                                : hatch == 2 ? f
                                : hatch == 3 ? b
                                : hatch == 4 ? h || v
                                             : f || b;
                // ARGB32 colours are premultiplied by alpha, so all four bytes at 0xFF are a valid
                // opaque white and all at 0 are clear. As a mask just the alpha counts.
                std::memset(d + y * stride + 4 * x, on ? 0xFF : 0, 4); // opaque white as alpha
            }
        c_->surface_mark_dirty(s);
        return s;
    }

    // Copies a bitmap into a surface that the caller must destroy. Three bytes are taken from each
    // pixel, so the bitmap needs at least 24 bits a pixel; an alpha byte is left behind.
    cairo_surface_t* SurfaceOf(const gfx::Bitmap& b) {
        cairo_surface_t* s = NewSurface(CAIRO_FORMAT_RGB24, b.Width(), b.Height());
        if (!s) return nullptr;
        unsigned char* d = c_->image_surface_get_data(s);
        const int stride = c_->image_surface_get_stride(s);
        for (int y = 0; y < b.Height(); ++y) {
            const std::uint8_t* src = b.Row(y);
            std::uint8_t* row = d + static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < b.Width(); ++x) {
                const std::uint8_t* p = src + x * b.BytesPerPixel();
                // RGB24 is a 32-bit word with an unused top byte, which on a little-endian machine
                // lies in memory as blue, green, red, unused.
                row[4 * x] = p[0], row[4 * x + 1] = p[1], row[4 * x + 2] = p[2],
                        row[4 * x + 3] = 0xFF;
            }
        }
        c_->surface_mark_dirty(s);
        return s;
    }

    // Strokes the current path with the pen and clears it.
    void StrokeWithPen() {
        const PenObject& pen = dc_.pen;
        const int style = pen.style & 0x0F;
        if (style == 5) { // PS_NULL
            // The null pen still clears the path, as a stroke would, so the caller finds the same
            // state either way.
            c_->new_path(cr_);
            return;
        }
        // A pen is at least one pixel wide in the picture, however far the drawing is scaled down;
        // width 0 relies on this.
        const double width = std::max(1.0, Across(pen.width));
        c_->set_line_width(cr_, width);
        // Zero bits in either field mean round caps and round joins.
        const int cap = pen.style & 0x0F00, join = pen.style & 0xF000;
        c_->set_line_cap(cr_, cap == 0x100   ? CAIRO_LINE_CAP_SQUARE
                              : cap == 0x200 ? CAIRO_LINE_CAP_BUTT
                                             : CAIRO_LINE_CAP_ROUND);
        c_->set_line_join(cr_, join == 0x1000   ? CAIRO_LINE_JOIN_BEVEL
                               : join == 0x2000 ? CAIRO_LINE_JOIN_MITER
                                                : CAIRO_LINE_JOIN_ROUND);
        static const double kDash[] = {18, 6}, kDot[] = {3, 3}, kDashDot[] = {9, 6, 3, 6},
                            kDashDotDot[] = {9, 3, 3, 3, 3, 3};
        // Styled pens are one pixel wide; wider ones draw solid.
        if (width <= 1.5 && style >= 1 && style <= 4) {
            // Styles 1 to 4 index these two tables, and each count must equal the length of its
            // array. Style 3 takes {9, 6, 3, 6} with count 4.
            const double* dashes[] = {kDash, kDot, kDashDot, kDashDotDot};
            const int counts[] = {2, 2, 4, 6};
            c_->set_dash(cr_, dashes[style - 1], counts[style - 1], 0);
        } else {
            // Cairo keeps the dash from one stroke to the next, so a solid line has to switch it
            // off.
            c_->set_dash(cr_, nullptr, 0, 0);
        }
        const Rgb ink = Ink(pen.color);
        c_->set_source_rgb(cr_, ink.r, ink.g, ink.b);
        c_->stroke(cr_);
    }

    // An ellipse's arc in picture pixels, from angle a0 to a1 (radians,
    // clockwise on screen); `backwards` runs it counter-clockwise on screen.
    void EllipseArc(double cx, double cy, double rx, double ry, double a0, double a1,
                    bool backwards) {
        // Scaling by a zero radius would give a matrix without an inverse, and that error would
        // stick to the context and stop later drawing. A flat ellipse is drawn as a line between
        // its two end points instead.
        if (rx < 1e-6 || ry < 1e-6) {
            c_->line_to(cr_, cx + rx * std::cos(a0), cy + ry * std::sin(a0));
            c_->line_to(cr_, cx + rx * std::cos(a1), cy + ry * std::sin(a1));
            return;
        }
        // A unit circle is drawn under a scale that makes it the ellipse. Path points are
        // transformed as they are added, so restoring at once keeps the shape and leaves the pen's
        // width unstretched.
        c_->save(cr_);
        c_->translate(cr_, cx, cy);
        c_->scale(cr_, rx, ry);
        (backwards ? c_->arc_negative : c_->arc)(cr_, 0, 0, 1, a0, a1);
        c_->restore(cr_);
    }

    struct OutBox {
        double l, t, r, b;
        double Cx() const { return (l + r) / 2; }
        double Cy() const { return (t + b) / 2; }
        double Rx() const { return (r - l) / 2; }
        double Ry() const { return (b - t) / 2; }
        // The inset is held to half of each side, so the edges cannot cross: a box 0.6 wide inset
        // by 0.5 closes up at its middle.
        OutBox Inset(double d) const {
            return {l + std::min(d, Rx()), t + std::min(d, Ry()), r - std::min(d, Rx()),
                    b - std::min(d, Ry())};
        }
    };
    // A box given as bottom, right, top, left from argument `from` on.
    OutBox BoxArg(std::size_t from) {
        // Both corners are noted for the bounds, then the box is returned in picture pixels with
        // its edges sorted, which the radii of OutBox rely on.
        const int b = Arg(from), r = Arg(from + 1), t = Arg(from + 2), l = Arg(from + 3);
        NoteDrawn(l, t);
        NoteDrawn(r, b);
        const double x0 = OutX(l), x1 = OutX(r), y0 = OutY(t), y1 = OutY(b);
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    // Fill by `path(box)` and outline by `path(box inset by half a pixel)`:
    // the platform draws outlines on the pixels just inside a shape.
    // The pixels of a box inside the picture.
    double Covered(double l, double t, double r, double b) const {
        // Parts outside the picture cost nothing, so a huge shape that barely touches it is
        // counted by what shows.
        const double w = std::min(r, pictureWidth_) - std::max(l, 0.0);
        const double h = std::min(b, pictureHeight_) - std::max(t, 0.0);
        return w > 0 && h > 0 ? w * h : 0;
    }
    // A fill of `covered` pixels with the brush, and a stroke of `length`
    // with the pen, counted.
    void Count(double covered, bool filled, double length) {
        if (filled && dc_.brush.style != 1) pixels_ += covered * (dc_.brush.style == 2 ? 3 : 1);
        if ((dc_.pen.style & 0x0F) == 5) return;
        const double diagonal = pictureWidth_ + pictureHeight_;
        pixels_ += std::min(length, 4 * diagonal) *
                   std::min(std::max(1.0, Across(dc_.pen.width)), diagonal);
    }

    template <typename Path> void Shape(const OutBox& box, bool filled, Path path) {
        // Counted before the test for a context, so a measuring pass is held to the same number of
        // shapes.
        ++shapes_;
        if (!Drawing()) return;
        Count(
            Covered(box.l, box.t, box.r, box.b), filled,
            2 * (std::min(box.r - box.l, pictureWidth_) + std::min(box.b - box.t, pictureHeight_)));
        ApplyClip();
        if (filled) {
            c_->new_path(cr_);
            path(box);
            FillWithBrush(dc_.brush);
        }
        // The path is built a second time because the outline uses the inset box, not the one that
        // was filled. It is stroked last and so lies over the fill.
        c_->new_path(cr_);
        path(box.Inset(0.5));
        StrokeWithPen();
    }

    void RoundRectPath(const OutBox& b, double rx, double ry) {
        // Radii larger than half the box would make the corners overlap; capped, the shape becomes
        // an ellipse at most.
        rx = std::min(rx, b.Rx()), ry = std::min(ry, b.Ry());
        const double pi = M_PI;
        c_->new_sub_path(cr_);
        // The corners run clockwise from the top right. Cairo joins the end of one arc to the
        // start of the next with a straight line, which forms the sides.
        EllipseArc(b.r - rx, b.t + ry, rx, ry, -pi / 2, 0, false);
        EllipseArc(b.r - rx, b.b - ry, rx, ry, 0, pi / 2, false);
        EllipseArc(b.l + rx, b.b - ry, rx, ry, pi / 2, pi, false);
        EllipseArc(b.l + rx, b.t + ry, rx, ry, pi, 3 * pi / 2, false);
        c_->close_path(cr_);
    }

    // ARC, CHORD, PIE: end and start points, then the box.
    void ArcShape(int kind) {
        if (ArgCount() < 8) return;
        // Arguments come last parameter first, so y stands before x, and the end point before the
        // start.
        const int ye = Arg(0), xe = Arg(1), ys = Arg(2), xs = Arg(3);
        const OutBox box = BoxArg(4);
        const double sx = OutX(xs), sy = OutY(ys), ex = OutX(xe), ey = OutY(ye);
        Shape(box, kind != kArc, [&](const OutBox& b) {
            // Dividing by the radii turns the ellipse into a unit circle, which is the space
            // EllipseArc draws in. The tiny minimum avoids dividing by zero for a flat box.
            auto angle = [&](double x, double y) {
                return std::atan2((y - b.Cy()) / std::max(1e-9, b.Ry()),
                                  (x - b.Cx()) / std::max(1e-9, b.Rx()));
            };
            // With y pointing down, angles grow clockwise, so running counter-clockwise needs a1
            // below a0. From the right (0) to the top (-pi / 2) is already a quarter turn; from
            // the right to the bottom (pi / 2) becomes -3 pi / 2, three quarters.
            double a0 = angle(sx, sy), a1 = angle(ex, ey);
            // Counter-clockwise on screen from start to end; equal angles make a whole ellipse.
            if (a1 >= a0) a1 -= 2 * M_PI;
            // Starting at the centre gives a pie its two straight edges. A chord closes straight
            // from end to start, and an arc stays open.
            if (kind == kPie)
                c_->move_to(cr_, b.Cx(), b.Cy());
            else
                c_->new_sub_path(cr_);
            EllipseArc(b.Cx(), b.Cy(), b.Rx(), b.Ry(), a0, a1, true);
            if (kind != kArc) c_->close_path(cr_);
        });
    }

    std::vector<std::pair<double, double>> PointsAt(std::size_t from, std::size_t n) {
        // A count larger than the record holds is cut to the points that are there: 7 words read
        // from word 1 give at most 3 points. A start past the end gives none.
        n = std::min(n, (ArgCount() - std::min(ArgCount(), from)) / 2);
        std::vector<std::pair<double, double>> p(n);
        for (std::size_t i = 0; i < n; ++i) {
            const int x = Arg(from + 2 * i), y = Arg(from + 2 * i + 1);
            NoteDrawn(x, y);
            p[i] = {OutX(x), OutY(y)};
        }
        return p;
    }

    // Draws one or more point runs as a single shape. Filling them together lets the fill rule
    // work between polygons, so an inner one can become a hole.
    void Polys(const std::vector<std::pair<double, double>>& points,
               const std::vector<std::size_t>& counts, bool closed) {
        ++shapes_;
        if (!Drawing() || points.empty()) return;
        {
            // The cost is estimated first, from the bounds of all points and the length along
            // them, each step capped so that far-off points stay cheap.
            double l = points[0].first, t = points[0].second, r = l, b = t, length = 0;
            const double diagonal = pictureWidth_ + pictureHeight_;
            for (std::size_t i = 1; i < points.size(); ++i) {
                const auto [x, y] = points[i];
                l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
                length += std::min(diagonal, std::abs(x - points[i - 1].first) +
                                                 std::abs(y - points[i - 1].second));
            }
            Count(Covered(l, t, r, b), closed, length);
        }
        ApplyClip();
        auto path = [&](double off) {
            c_->new_path(cr_);
            std::size_t at = 0;
            // The counts slice the flat list of points into runs. They may add up to more than the
            // list holds, as PointsAt can shorten it, hence the second test on the index.
            for (std::size_t n : counts) {
                for (std::size_t i = 0; i < n && at + i < points.size(); ++i)
                    (i == 0 ? c_->move_to : c_->line_to)(cr_, points[at + i].first + off,
                                                         points[at + i].second + off);
                if (closed) c_->close_path(cr_);
                at += n;
            }
        };
        if (closed) {
            path(0);
            FillWithBrush(dc_.brush);
        }
        // The half pixel moves the line onto pixel centres, so a one-pixel pen covers one row
        // instead of straddling two.
        path(0.5);
        StrokeWithPen();
    }

    void Text(int x, int y, std::span<const std::uint8_t> bytes, const std::vector<int>& dx,
              int options, const int* rect) {
        ++shapes_;
        NoteDrawn(x, y);
        // Tests the context and not Drawing, so text appears whatever the raster mode is.
        if (!cr_) return;
        // With this bit of the alignment set, text starts at the current position and the record's
        // own point is ignored.
        const bool updateCp = dc_.textAlign & 1;
        if (updateCp) x = static_cast<int>(dc_.curX), y = static_cast<int>(dc_.curY);
        const std::string text = Utf8FromAnsi(bytes);
        // Has to come before the save below. Otherwise the restore would bring back the old clip
        // while clipChanged_ already says it is up to date.
        ApplyClip();
        c_->save(cr_);
        if (rect && (options & 0x0006)) {
            const OutBox b{OutX(rect[0]), OutY(rect[1]), OutX(rect[2]), OutY(rect[3])};
            c_->new_path(cr_);
            c_->rectangle(cr_, std::min(b.l, b.r), std::min(b.t, b.b), std::abs(b.r - b.l),
                          std::abs(b.b - b.t));
            // The rectangle is filled before it becomes the clip, and the clip is limited to this
            // text by the save and restore.
            if (options & 0x0002) { // ETO_OPAQUE
                c_->set_source_rgb(cr_, dc_.bkColor.r, dc_.bkColor.g, dc_.bkColor.b);
                c_->fill_preserve(cr_);
            }
            if (options & 0x0004) c_->clip(cr_); // ETO_CLIPPED
            c_->new_path(cr_);
        }
        const FontObject& f = dc_.font;
        const std::string& face = f.face;
        auto has = [&](const char* s) { return face.find(s) != std::string::npos; };
        // A fixed-pitch or roman family is recognised by the face name or by the upper four bits
        // of the family byte. Other faces fall back to sans.
        const char* family = has("Courier") || (f.family & 0xF0) == 0x30 ? "Liberation Mono"
                             : has("Times") || has("Roman") || (f.family & 0xF0) == 0x10
                                 ? "Liberation Serif"
                                 : "Liberation Sans";
        c_->select_font_face(cr_, family,
                             f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                             f.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        // Negative heights are the letters' own size, positive ones include the leading.
        double size = f.height == 0 ? 16 * fitY_ : Down(f.height);
        // Takes the leading off again: a height of 23 gives letters of size 20.
        if (f.height > 0) size /= 1.15;
        // Keeps the size positive and stops a wild height from asking for letters many times the
        // picture.
        size = std::clamp(size, 0.5, 4 * pictureHeight_ + 1);
        // Each letter's box, at most the picture.
        pixels_ += static_cast<double>(bytes.size()) *
                   std::min(size * size, pictureWidth_ * pictureHeight_);
        c_->set_font_size(cr_, size);
        cairo_text_extents_t ext;
        c_->text_extents(cr_, text.c_str(), &ext);
        cairo_font_extents_t fe;
        c_->font_extents(cr_, &fe);
        double advance = ext.x_advance;
        // The file's own spacing, when given, replaces the measured width, so alignment and
        // background match where the letters really go.
        if (!dx.empty()) {
            advance = 0;
            for (int d : dx)
                advance += Across(d);
        }
        // The origin moves to the text's anchor first, so that the rotation turns about it and
        // what follows can count from 0, 0.
        c_->translate(cr_, OutX(x), OutY(y));
        // Tenths of a degree, counter-clockwise, while cairo turns clockwise with y down; hence
        // the minus. An escapement of 900 gives -pi / 2, text that runs upwards.
        c_->rotate(cr_, -f.escapement * M_PI / 1800);
        // Two bit fields: 6 centres and 2 aligns right, else left; 24 anchors at the baseline and
        // 8 at the bottom, else at the top.
        const int h = dc_.textAlign & 6, v = dc_.textAlign & 24;
        const double left = h == 6 ? -advance / 2 : h == 2 ? -advance : 0;
        // Where the baseline lies below the anchor: at the anchor itself, a descent above it, or
        // an ascent below it.
        const double base = v == 24 ? 0 : v == 8 ? -fe.descent : fe.ascent;
        // Skipped when the record asked for an opaque rectangle, which has been painted already.
        if (dc_.bkMode == kOpaque && !(options & 0x0002)) {
            c_->rectangle(cr_, left, base - fe.ascent, advance, fe.ascent + fe.descent);
            c_->set_source_rgb(cr_, dc_.bkColor.r, dc_.bkColor.g, dc_.bkColor.b);
            c_->fill(cr_);
        }
        const Rgb ink = dc_.textColor;
        c_->set_source_rgb(cr_, ink.r, ink.g, ink.b);
        if (dx.empty()) {
            c_->move_to(cr_, left, base);
            c_->show_text(cr_, text.c_str());
        } else {
            // Each letter at its own advance.
            double at = left;
            std::size_t i = 0;
            // One advance belongs to each letter, but a letter can take several bytes in UTF-8.
            // The inner loop gathers the continuation bytes, whose top two bits are 10, so that no
            // letter is split.
            for (std::size_t k = 0; k < text.size() && i < dx.size();) {
                std::size_t len = 1;
                while (k + len < text.size() &&
                       (static_cast<unsigned char>(text[k + len]) & 0xC0) == 0x80)
                    ++len;
                const std::string letter = text.substr(k, len);
                c_->move_to(cr_, at, base);
                c_->show_text(cr_, letter.c_str());
                at += Across(dx[i++]);
                k += len;
            }
        }
        c_->restore(cr_);
        // The advance is in picture pixels and the current position in logical units, so it is
        // divided by the scale: 60 pixels at half a pixel a unit move it by 120.
        if (updateCp) dc_.curX += advance / std::max(1e-9, std::abs(ScaleX() * fitX_));
    }

    // A picture from the file: source box in its pixels, destination in logical units.
    void Picture(std::uint32_t rop, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                 std::size_t dibAt) {
        // Counted and noted before the picture is decoded, so a measuring pass learns its place
        // without the cost of decoding.
        ++shapes_;
        NoteDrawn(dx, dy);
        NoteDrawn(dx + dw, dy + dh);
        if (!Drawing()) return;
        auto bitmap = DibAt(dibAt);
        if (!bitmap) return;
        // Bottom-up pictures count source rows from the bottom.
        base::ByteReader h(args_.subspan(dibAt + 8));
        // The height is read again from the header because its sign, which says how rows are
        // counted, is needed here. DibAt has already made sure that these bytes exist.
        std::int32_t storedHeight = 0;
        h.ReadI32(storedHeight);
        // Turns the row count round to start at the top: in a picture 100 high, 30 rows from row
        // 10 up become rows 60 to 89.
        if (storedHeight > 0) sy = bitmap->Height() - sy - sh;
        // An empty source box would divide by zero in the scale below.
        if (sw == 0 || sh == 0) return;
        cairo_surface_t* s = SurfaceOf(*bitmap);
        if (!s) return;
        ApplyClip();
        c_->save(cr_);
        // Left unsorted on purpose of the scale: when x1 lies left of x0, kx comes out negative
        // and the picture is mirrored.
        const double x0 = OutX(dx), y0 = OutY(dy), x1 = OutX(dx + dw), y1 = OutY(dy + dh);
        pixels_ += Covered(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)) +
                   static_cast<double>(bitmap->Width()) * bitmap->Height();
        c_->translate(cr_, x0, y0);
        const double kx = (x1 - x0) / sw, ky = (y1 - y0) / sh;
        // A scale near zero shows nothing and would put cairo's context into an error state.
        if (std::abs(kx) > 1e-9 && std::abs(ky) > 1e-9) {
            c_->scale(cr_, kx, ky);
            // The three raster operations named here have cairo counterparts that combine with
            // what is already drawn; any other code copies the picture.
            c_->set_operator(cr_, rop == 0x008800C6u   ? CAIRO_OPERATOR_MULTIPLY   // SRCAND
                                  : rop == 0x00EE0086u ? CAIRO_OPERATOR_LIGHTEN    // SRCPAINT
                                  : rop == 0x00660046u ? CAIRO_OPERATOR_DIFFERENCE // SRCINVERT
                                                       : CAIRO_OPERATOR_SOURCE);
            // After this, user space is the source's own pixels, with sx, sy at the destination
            // corner. The rectangle can then be given as the source box, and just that part shows.
            c_->translate(cr_, -sx, -sy);
            cairo_pattern_t* p = c_->pattern_create_for_surface(s);
            // Enlarged, the platform repeats pixels; reduced, we average them.
            c_->pattern_set_filter(p, std::abs(kx) >= 1 && std::abs(ky) >= 1 ? CAIRO_FILTER_NEAREST
                                                                             : CAIRO_FILTER_GOOD);
            c_->set_source(cr_, p);
            c_->new_path(cr_);
            c_->rectangle(cr_, sx, sy, sw, sh);
            c_->fill(cr_);
            c_->pattern_destroy(p);
        }
        c_->restore(cr_);
        c_->surface_destroy(s);
    }

    // A block filled by a raster operation without a source picture.
    void Block(std::uint32_t rop, int x, int y, int w, int h) {
        ++shapes_;
        NoteDrawn(x, y);
        NoteDrawn(x + w, y + h);
        if (!Drawing()) return;
        // A copy, so that black or white can replace the brush for this block without changing the
        // one selected.
        BrushObject fill = dc_.brush;
        if (rop == 0x00000042u)
            fill = {0, 0, {0, 0, 0}, nullptr}; // BLACKNESS
        else if (rop == 0x00FF0062u)
            fill = {0, 0, {1, 1, 1}, nullptr}; // WHITENESS
        else if (rop != 0x00F00021u)
            return; // only PATCOPY else
        ApplyClip();
        const double x0 = OutX(x), y0 = OutY(y), x1 = OutX(x + w), y1 = OutY(y + h);
        pixels_ += Covered(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
        c_->new_path(cr_);
        c_->rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0),
                      std::abs(y1 - y0));
        FillWithBrush(fill);
        c_->new_path(cr_);
    }

    // A negative number counts back from the newest state and a positive one counts from the
    // oldest, starting at 1. With three saved, -1 restores index 2 and 1 restores index 0. Numbers
    // outside the stack, and 0 itself with nothing at that place, are ignored.
    void Restore(int which) {
        const std::int64_t n = static_cast<std::int64_t>(saved_.size());
        const std::int64_t keep = which < 0 ? n + which : which - 1;
        if (keep < 0 || keep >= n) return;
        dc_ = saved_[static_cast<std::size_t>(keep)];
        work_ += dc_.clip.size();
        // The restored state leaves the stack together with those saved after it. The copy above
        // has to come first.
        saved_.resize(static_cast<std::size_t>(keep));
        clipChanged_ = true;
    }

    // The flag lives outside the context, so restoring an older state does not make the pass
    // forget that the file set a window.
    void SetWindowExt(double x, double y) {
        dc_.winExtX = x, dc_.winExtY = y;
        windowExtSet_ = true;
    }

    // Applies one record to the state. Arguments stand in the file last parameter first, so y is
    // Arg(0) and x is Arg(1) in most records. Records without a case are skipped.
    void Record(std::uint16_t function) {
        switch (function) {
        case kSetMapMode: {
            const int mode = Arg(0);
            if (mode < 1 || mode > 8) break;
            // A placeable frame is mapped onto: only the two scaling modes keep it.
            if (placeable_ && mode != kMmIsotropic && mode != kMmAnisotropic) break;
            dc_.mapMode = mode;
            break;
        }
        case kSetWindowOrg:
            dc_.winOrgX = Arg(1), dc_.winOrgY = Arg(0);
            break;
        case kSetWindowExt:
            // Zero extents are ignored, since the extents are divisors in Scale.
            if (Arg(0) != 0 && Arg(1) != 0) SetWindowExt(Arg(1), Arg(0));
            break;
        case kOffsetWindowOrg:
            dc_.winOrgX += Arg(1), dc_.winOrgY += Arg(0);
            break;
        case kScaleWindowExt:
            // The words are y divisor, y factor, x divisor, x factor. An extent of 200 with factor
            // 1 and divisor 2 becomes 100. Zero factors are refused too, as they would leave a
            // zero extent.
            if (Arg(0) != 0 && Arg(2) != 0 && Arg(1) != 0 && Arg(3) != 0)
                SetWindowExt(dc_.winExtX * Arg(3) / Arg(2), dc_.winExtY * Arg(1) / Arg(0));
            break;
        // Viewport records place the picture on a device; a placeable frame already has.
        case kSetViewportOrg:
            if (!placeable_) dc_.vpOrgX = Arg(1), dc_.vpOrgY = Arg(0);
            break;
        case kSetViewportExt:
            if (!placeable_ && Arg(0) != 0 && Arg(1) != 0)
                dc_.vpExtX = Arg(1), dc_.vpExtY = Arg(0), dc_.vpExtSet = true;
            break;
        case kOffsetViewportOrg:
            if (!placeable_) dc_.vpOrgX += Arg(1), dc_.vpOrgY += Arg(0);
            break;
        case kScaleViewportExt:
            if (!placeable_ && Arg(0) != 0 && Arg(2) != 0 && Arg(1) != 0 && Arg(3) != 0) {
                // Without a viewport extent of its own the context acts as if it equalled the
                // window's, so the scaling starts from there.
                const double x = dc_.vpExtSet ? dc_.vpExtX : dc_.winExtX;
                const double y = dc_.vpExtSet ? dc_.vpExtY : dc_.winExtY;
                dc_.vpExtX = x * Arg(3) / Arg(2), dc_.vpExtY = y * Arg(1) / Arg(0),
                dc_.vpExtSet = true;
            }
            break;
        case kSetBkMode:
            dc_.bkMode = Arg(0);
            break;
        case kSetBkColor:
            dc_.bkColor = Rgb::From(Arg32(0));
            break;
        case kSetTextColor:
            dc_.textColor = Rgb::From(Arg32(0));
            break;
        case kSetRop2:
            dc_.rop2 = Arg(0);
            break;
        case kSetPolyFillMode:
            dc_.polyFill = Arg(0);
            break;
        case kSetTextAlign:
            dc_.textAlign = Arg(0);
            break;
        case kSaveDc:
            // States past the cap are not kept, but the work is charged all the same.
            if (saved_.size() < kMaxSaved) saved_.push_back(dc_);
            work_ += dc_.clip.size();
            break;
        case kRestoreDc:
            Restore(Arg(0));
            break;
        case kCreatePen: {
            Object o;
            o.kind = Object::Pen;
            // The width is a point whose x comes first; its y in Arg(2) is not used, so the colour
            // starts at word 3.
            o.pen = {UArg(0), UArg(1), Rgb::From(Arg32(3))};
            AddObject(std::move(o));
            break;
        }
        case kCreateBrush: {
            Object o;
            o.kind = Object::Brush;
            o.brush = {UArg(0), UArg(3), Rgb::From(Arg32(1)), nullptr};
            // This record carries no picture, so a pattern style is turned into a solid fill.
            if (o.brush.style == 3 || o.brush.style == 5) o.brush.style = 0; // no pattern here
            AddObject(std::move(o));
            break;
        }
        case kDibCreatePatternBrush: {
            Object o;
            o.kind = Object::Brush;
            // The picture starts after two words, at byte 4. A measuring pass does not decode it,
            // and the grey colour serves when there is no pattern.
            o.brush = {5, 0, {0.5, 0.5, 0.5}, cr_ ? DibAt(4) : nullptr};
            AddObject(std::move(o));
            break;
        }
        case kCreatePatternBrush: {
            Object o;
            o.kind = Object::Brush;
            o.brush = {0, 0, {0.5, 0.5, 0.5}, nullptr}; // old device bitmaps: grey
            AddObject(std::move(o));
            break;
        }
        case kCreateFont: {
            Object o;
            o.kind = Object::Font;
            o.font.height = Arg(0);
            o.font.escapement = Arg(2);
            o.font.weight = Arg(4);
            // The five words before it take 10 bytes; from there the fields are single bytes. The
            // face name begins at byte 18 and ends at a zero, after 32 bytes or with the record.
            o.font.italic = args_.size() > 10 && args_[10] != 0;
            o.font.family = args_.size() > 17 ? args_[17] : 0;
            for (std::size_t i = 18; i < args_.size() && i < 18 + 32 && args_[i]; ++i)
                o.font.face += static_cast<char>(args_[i]);
            AddObject(std::move(o));
            break;
        }
        case kCreateRegion: {
            Object o;
            o.kind = Object::Region;
            o.region = ReadRegion();
            AddObject(std::move(o));
            break;
        }
        case kCreatePalette: {
            Object o;
            // The palette itself is not used, but it must occupy a slot, or the objects created
            // after it would get the wrong numbers.
            o.kind = Object::Other;
            AddObject(std::move(o));
            break;
        }
        case kSelectObject:
            Select(UArg(0));
            break;
        case kDeleteObject:
            DeleteObject(UArg(0));
            break;
        case kSelectClipRegion: {
            const std::size_t i = UArg(0);
            // A number that names no region lifts the clip.
            SelectClip(i < objects_.size() && objects_[i].kind == Object::Region
                           ? &objects_[i].region
                           : nullptr);
            break;
        }
        case kIntersectClipRect:
            IntersectClip(DeviceBox(Arg(3), Arg(2), Arg(1), Arg(0)));
            break;
        case kExcludeClipRect:
            ExcludeClip(DeviceBox(Arg(3), Arg(2), Arg(1), Arg(0)));
            break;
        case kOffsetClipRgn: {
            // A shift is a distance, so it is scaled without the origins. The boxes are in device
            // pixels already.
            const double ox = Arg(1) * ScaleX(), oy = Arg(0) * ScaleY();
            for (Box& b : dc_.clip)
                b = {b.left + ox, b.top + oy, b.right + ox, b.bottom + oy};
            clipChanged_ = true;
            break;
        }
        case kMoveTo:
            dc_.curX = Arg(1), dc_.curY = Arg(0);
            break;
        case kLineTo: {
            const double x = Arg(1), y = Arg(0);
            // Both ends are noted, since the line's start may come from a move, and a move alone
            // is not drawing.
            NoteDrawn(dc_.curX, dc_.curY);
            NoteDrawn(x, y);
            ++shapes_;
            if (Drawing()) {
                Count(0, false, Across(x - dc_.curX) + Down(y - dc_.curY));
                ApplyClip();
                c_->new_path(cr_);
                c_->move_to(cr_, OutX(dc_.curX) + 0.5, OutY(dc_.curY) + 0.5);
                c_->line_to(cr_, OutX(x) + 0.5, OutY(y) + 0.5);
                StrokeWithPen();
            }
            // The position moves on even when nothing is painted, because the next line starts
            // from it.
            dc_.curX = x, dc_.curY = y;
            break;
        }
        case kRectangle:
            if (ArgCount() >= 4)
                Shape(BoxArg(0), true,
                      [&](const OutBox& b) { c_->rectangle(cr_, b.l, b.t, b.r - b.l, b.b - b.t); });
            break;
        case kEllipse:
            if (ArgCount() >= 4)
                Shape(BoxArg(0), true, [&](const OutBox& b) {
                    c_->new_sub_path(cr_);
                    EllipseArc(b.Cx(), b.Cy(), b.Rx(), b.Ry(), 0, 2 * M_PI, false);
                    c_->close_path(cr_);
                });
            break;
        case kRoundRect:
            if (ArgCount() >= 6) {
                // The record gives the full width and height of the corner ellipse; the path wants
                // radii.
                const double rx = Across(Arg(1)) / 2, ry = Down(Arg(0)) / 2;
                Shape(BoxArg(2), true, [&](const OutBox& b) { RoundRectPath(b, rx, ry); });
            }
            break;
        case kArc:
        case kPie:
        case kChord:
            ArcShape(function);
            break;
        case kPolygon:
        case kPolyline:
            if (ArgCount() >= 1) {
                const std::size_t n = UArg(0);
                Polys(PointsAt(1, n), {n}, function == kPolygon);
            }
            break;
        case kPolyPolygon:
            if (ArgCount() >= 1) {
                const std::size_t polygons = UArg(0);
                // The counts take one word each, so a number of polygons beyond the words left
                // cannot be true. The test also bounds the allocation below.
                if (polygons > ArgCount() - 1) break;
                std::vector<std::size_t> counts(polygons);
                std::size_t total = 0;
                for (std::size_t i = 0; i < polygons; ++i)
                    total += counts[i] = UArg(1 + i);
                Polys(PointsAt(1 + polygons, total), counts, true);
            }
            break;
        case kSetPixel:
            if (ArgCount() >= 4) {
                const int x = Arg(3), y = Arg(2);
                NoteDrawn(x, y);
                ++shapes_;
                if (Drawing()) {
                    ApplyClip();
                    // The record brings its own colour, so neither the pen nor the raster mode's
                    // black and white apply.
                    const Rgb ink = Rgb::From(Arg32(0));
                    c_->new_path(cr_);
                    c_->rectangle(cr_, OutX(x), OutY(y), std::max(1.0, Across(1)),
                                  std::max(1.0, Down(1)));
                    c_->set_source_rgb(cr_, ink.r, ink.g, ink.b);
                    c_->fill(cr_);
                }
            }
            break;
        case kPatBlt:
            if (ArgCount() >= 6) Block(Arg32(0), Arg(5), Arg(4), Arg(3), Arg(2));
            break;
        case kDibBitBlt:
            // The form without a picture is told by its exact length of nine words. It has one
            // extra word at index 4, so its box begins at word 5 instead of word 4.
            if (ArgCount() == 9) { // no picture: a block
                Block(Arg32(0), Arg(8), Arg(7), Arg(6), Arg(5));
            } else if (ArgCount() > 8) {
                const int w = Arg(5), h = Arg(4);
                // Source and destination share one size, so nothing is stretched in logical units.
                // The picture starts after eight words, at byte 16.
                Picture(Arg32(0), Arg(3), Arg(2), w, h, Arg(7), Arg(6), w, h, 16);
            }
            break;
        case kDibStretchBlt:
            // The same distinction as above, with two more words for the source size: eleven words
            // mean no picture, and a picture starts at byte 20.
            if (ArgCount() == 11)
                Block(Arg32(0), Arg(10), Arg(9), Arg(8), Arg(7));
            else if (ArgCount() > 10)
                Picture(Arg32(0), Arg(5), Arg(4), Arg(3), Arg(2), Arg(9), Arg(8), Arg(7), Arg(6),
                        20);
            break;
        case kStretchDib:
            if (ArgCount() > 11)
                Picture(Arg32(0), Arg(6), Arg(5), Arg(4), Arg(3), Arg(10), Arg(9), Arg(8), Arg(7),
                        22);
            break;
        case kTextOut:
            if (ArgCount() >= 1) {
                // The string is padded to whole words and its position follows it. For 5 letters
                // the string takes 3 words, y is word 4 and x is word 5.
                const std::size_t n = UArg(0), words = (n + 1) / 2;
                if (ArgCount() < 1 + words + 2) break;
                Text(Arg(2 + words), Arg(1 + words), args_.subspan(2, n), {}, 0, nullptr);
            }
            break;
        case kExtTextOut:
            if (ArgCount() >= 4) {
                const int y = Arg(0), x = Arg(1), options = UArg(3);
                const std::size_t n = UArg(2);
                std::size_t at = 4;
                int rect[4] = {0, 0, 0, 0};
                const bool hasRect = options & 0x0006;
                if (hasRect) {
                    if (ArgCount() < 8) break;
                    rect[0] = Arg(4), rect[1] = Arg(5), rect[2] = Arg(6), rect[3] = Arg(7);
                    // The rectangle is stored just when one of its two option bits is set, and it
                    // pushes the string back by four words.
                    at = 8;
                }
                // The letters must be there in full, or the record is skipped.
                if (n > args_.size() - std::min(args_.size(), 2 * at)) break;
                std::vector<int> dx;
                const std::size_t dxAt = at + (n + 1) / 2;
                // The spacing is used when there is an entry for each byte of the string; if it is
                // cut short, dx stays empty and Text uses the font's own advances.
                if (ArgCount() >= dxAt + n)
                    for (std::size_t i = 0; i < n; ++i)
                        dx.push_back(Arg(dxAt + i));
                Text(x, y, args_.subspan(2 * at, n), dx, options, hasRect ? rect : nullptr);
            }
            break;
        case kFillRegion:
        case kPaintRegion: {
            const std::size_t ri = UArg(0);
            if (ri >= objects_.size() || objects_[ri].kind != Object::Region) break;
            // Painting uses the selected brush, while filling names another one by its number in
            // the second argument.
            BrushObject brush = dc_.brush;
            if (function == kFillRegion) {
                const std::size_t bi = UArg(1);
                if (bi >= objects_.size() || objects_[bi].kind != Object::Brush) break;
                brush = objects_[bi].brush;
            }
            ++shapes_;
            for (const Box& b : objects_[ri].region.rects) {
                NoteDrawn(b.left, b.top);
                NoteDrawn(b.right, b.bottom);
            }
            if (!Drawing()) break;
            ApplyClip();
            c_->new_path(cr_);
            // All boxes go into one path and are filled together. Their edges are sorted here, as
            // the region keeps them in logical units.
            for (const Box& b : objects_[ri].region.rects) {
                const double x0 = OutX(b.left), y0 = OutY(b.top), x1 = OutX(b.right),
                             y1 = OutY(b.bottom);
                c_->rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0),
                              std::abs(y1 - y0));
            }
            FillWithBrush(brush);
            c_->new_path(cr_);
            break;
        }
        default:
            break;
        }
    }

    // A region: its header, its bounds, then scans of a count, top, bottom,
    // the left and right ends of each run, and the count again.
    RegionObject ReadRegion() const {
        RegionObject region;
        std::size_t at = 10; // words: next, type, count (2), size, scans
        const std::size_t scans = UArg(5);
        at += 4; // largest scan, then the bounds' four words
        for (std::size_t s = 0; s < scans && at + 3 <= ArgCount(); ++s) {
            const std::size_t count = UArg(at);
            const int top = Arg(at + 1), bottom = Arg(at + 2);
            // A scan that runs past the record ends the reading, and the scans before it are kept.
            if (at + 3 + count + 1 > ArgCount()) break;
            // Edges come in pairs of left and right; an odd one at the end is left out.
            for (std::size_t i = 0; i + 1 < count && region.rects.size() < kMaxClipRects; i += 2)
                region.rects.push_back(
                    {static_cast<double>(Arg(at + 3 + i)), static_cast<double>(top),
                     static_cast<double>(Arg(at + 4 + i)), static_cast<double>(bottom)});
            // Three words of header, the edges and the repeated count: a scan with one run has
            // count 2 and takes 6 words.
            at += 3 + count + 1;
        }
        return region;
    }

    // A view, so the file's bytes must outlive the pass.
    std::span<const std::uint8_t> file_;
    std::optional<WmfPlayer::Placeable> placeable_;
    const CairoLib* c_ = nullptr;
    cairo_t* cr_ = nullptr;
    // The frame and the fit start at 1 and not 0, so the mapping to picture pixels also works in a
    // measuring pass, which never sets them.
    WmfFrame frame_{0, 0, 1, 1};
    double fitX_ = 1, fitY_ = 1, pictureWidth_ = 1, pictureHeight_ = 1;
    std::span<const std::uint8_t> args_;
    Dc dc_;
    std::vector<Dc> saved_;
    std::vector<Object> objects_;
    // Set by whatever changes the clip and cleared by ApplyClip. A change to dc_.clip that does
    // not set it would not reach cairo.
    bool clipChanged_ = false;
    std::size_t shapes_ = 0, work_ = 0, firstFree_ = 0;
    double pixels_ = 0;
    std::int64_t decodedPixels_ = 0;
    bool windowExtSet_ = false, windowSeen_ = false, drawnAny_ = false;
    WmfFrame windowFrame_;
    double drawnLow_[2] = {0, 0}, drawnHigh_[2] = {0, 0};
};

} // namespace

// The second argument is where the records begin; it is handed to Play as the starting point.
WmfPlayer::WmfPlayer(std::span<const std::uint8_t> file, std::size_t records,
                     std::optional<Placeable> placeable)
    : file_(file), records_(records), placeable_(placeable) {}

WmfFrame WmfPlayer::Frame() const {
    if (placeable_) {
        const Placeable& p = *placeable_;
        // The same 96 pixels an inch as in Playback's constructor; the two have to agree, or the
        // drawing would not fill its frame.
        return {0, 0, (p.right - p.left) * 96.0 / p.unitsPerInch,
                (p.bottom - p.top) * 96.0 / p.unitsPerInch,
                std::max(p.right - p.left, p.bottom - p.top)};
    }
    // Plays the file without a context, so nothing is painted and embedded pictures are not
    // decoded. When a limit ends the pass, the frame comes from the records played so far.
    Playback measure(file_, std::nullopt);
    measure.Play(records_);
    // A window set by the file says what the drawing is meant to cover, so it goes before the
    // bounds of what was drawn.
    return measure.WindowSet() ? measure.Window() : measure.Drawn();
}

base::Result<gfx::Bitmap> WmfPlayer::Draw(const CairoLib& c, const WmfFrame& frame, int width,
                                          int height) const {
    cairo_surface_t* surface = c.image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // Declared before the context's owner, so on each return the context is destroyed first and
    // the surface after it.
    std::unique_ptr<cairo_surface_t, decltype(c.surface_destroy)> owner(surface, c.surface_destroy);
    if (c.surface_status(surface) != CAIRO_STATUS_SUCCESS) return base::Fail("wmf: no surface");
    cairo_t* cr = c.create(surface);
    std::unique_ptr<cairo_t, decltype(c.destroy)> crOwner(cr, c.destroy);
    // The drawing assumes white paper, while a new surface starts out black.
    c.set_source_rgb(cr, 1, 1, 1);
    c.paint(cr);
    // The platform draws without smoothing; so do we, pixel for pixel.
    c.set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    Playback play(file_, placeable_);
    play.Target(&c, cr, frame, width, height);
    // Too dear a file gives an error and not the half-finished picture.
    if (!play.Play(records_)) return base::Fail("wmf: too costly to draw");
    // The context is let go first, and the flush then completes any pending drawing before the
    // pixels are read.
    crOwner.reset();
    c.surface_flush(surface);
    return SurfacePicture(c, surface, width, height);
}

} // namespace codecs
