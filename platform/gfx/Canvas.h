#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"

#include <span>
#include <string_view>
#include <vector>

namespace gfx {

struct TextRun;

// Raster operations of the pen, applied per channel.
enum class PenMode {
    Copy,        // pen
    NotXor,      // ~(dst ^ pen)
    Xor,         // dst ^ pen
    MergePenNot, // pen | ~dst
    Not,         // ~dst
    MaskPen,     // dst & pen
    MergePen,    // dst | pen
};

enum class PenStyle { Solid, Dot, Dash, Clear };
enum class BrushStyle { Solid, Clear };
enum class StretchMode { ColorOnColor, Halftone };
enum class FillStyle { Surface, Border };

struct Pen {
    Color color = Color::Black();
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    Color color = Color::White();
    BrushStyle style = BrushStyle::Solid;
};

// Flags of DrawText: single line only.
enum TextFlags : unsigned {
    kTextLeft = 0,
    kTextCenter = 1u << 0,
    kTextRight = 1u << 1,
    kTextVCenter = 1u << 2,
    kTextNoPrefix = 1u << 3, // '&' drawn as is instead of underlining the next letter
};

// GDI-like drawing on a Bitmap it does not own. Coordinates are in the
// canvas' own space: the origin is added, then everything is clipped to the
// clip rectangle (in bitmap coordinates) and the bitmap.
//
// The pen mode applies to everything the pen draws and to the brush inside
// Rectangle, RoundRect, Ellipse and Polygon; FillRect, FrameRect, FloodFill,
// SetPixel, text and the bitmap copies always write plainly.
//
// Dot (1 on, 1 off) and dash (6 on, 2 off) apply to 1-pixel pens on lines,
// rectangles and polygons; wider pens and the outlines of RoundRect and
// Ellipse draw solid. The pattern is anchored to the bitmap, not to the
// line's start: a pixel is on by its coordinate along the line's major
// axis, so a piece of a line drawn again later matches the line it repeats.
// RoundRect and Ellipse outlines lie inside the shape, as wide as the pen;
// pens wider than 256 pixels draw 256 wide.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    Bitmap& Target() { return *target_; }
    Pen& GetPen() { return pen_; }
    Brush& GetBrush() { return brush_; }
    Font& GetFont() { return font_; }
    void SetPen(const Pen& p) { pen_ = p; }
    void SetBrush(const Brush& b) { brush_ = b; }
    void SetFont(const Font& f) { font_ = f; }
    // Opaque (with a solid brush): dotted/dashed pen gaps and text cells take
    // the brush colour; otherwise they are left alone.
    void SetBackgroundOpaque(bool opaque) { opaqueBackground_ = opaque; }
    bool BackgroundOpaque() const { return opaqueBackground_; }

    // Translation added to every coordinate (a control painting into its form).
    void SetOrigin(Point origin) { origin_ = origin; }
    Point Origin() const { return origin_; }
    // Clip in canvas coordinates; always also limited to the bitmap.
    void SetClipRect(Rect clip);
    // Clip in canvas coordinates (the whole bitmap when none was set).
    Rect ClipRect() const;
    void ResetClip() { clipSet_ = false; }

    // Everything a painter may change, to put back afterwards.
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        Point origin;
        Rect clip; // bitmap coordinates
        bool clipSet = false;
        bool opaqueBackground = false;
        StretchMode stretchMode = StretchMode::ColorOnColor;
    };
    State Save() const;
    void Restore(const State& s);
    // Puts back only the clip of `s`.
    void RestoreClip(const State& s);

    void MoveTo(int x, int y);
    // Draws from the current point to (x, y), excluding (x, y) itself.
    void LineTo(int x, int y);
    Point PenPos() const { return penPos_; }
    void Polyline(std::span<const Point> points);

    // Outline by the pen, inside by the brush; right and bottom exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(Rect r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    // Brush only, no pen.
    void FillRect(Rect r);
    // One-pixel frame in the brush colour.
    void FrameRect(Rect r);
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void Ellipse(int left, int top, int right, int bottom);
    // Closed polygon: interior by the brush (alternate fill), outline by the pen.
    void Polygon(std::span<const Point> points);

    // Surface: fills the area of `color` connected to (x, y);
    // Border: fills outwards from (x, y) until pixels of `color`.
    void FloodFill(int x, int y, Color color, FillStyle style);

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);

    void Draw(int x, int y, const Bitmap& src);
    // Like Draw, but source pixels equal to `key` are left out.
    void DrawTransparent(int x, int y, const Bitmap& src, Color key);
    void SetStretchMode(StretchMode m) { stretchMode_ = m; }
    // Copies (and scales, by the stretch mode) `srcRect` of `src` into `dst`.
    void CopyRect(Rect dst, const Bitmap& src, Rect srcRect);
    void StretchDraw(Rect dst, const Bitmap& src) { CopyRect(dst, src, src.Bounds()); }

    void TextOut(int x, int y, std::string_view utf8);
    Size TextExtent(std::string_view utf8);
    int TextWidth(std::string_view utf8) { return TextExtent(utf8).width; }
    int TextHeight(std::string_view utf8) { return TextExtent(utf8).height; }
    // Single line in `r` by `flags`; a '&' underlines the letter after it
    // (and "&&" draws one '&') unless kTextNoPrefix is given.
    void DrawText(Rect r, std::string_view utf8, unsigned flags);

private:
    // Helpers work in bitmap coordinates, already translated by the origin.
    Rect DeviceClip() const;
    bool FillsGaps() const { return opaqueBackground_ && brush_.style == BrushStyle::Solid; }
    void FillSpan(int y, int x0, int x1, Color c, PenMode mode, const Rect& clip);
    void FillBox(Rect r, Color c, PenMode mode);
    // The pen along a chain of points; closes it back to the first when `closed`.
    void Stroke(std::span<const Point> devicePoints, bool closed);
    void StrokeThin(Point a, Point b, const Rect& clip);
    void StrokeWide(std::span<const Point> devicePoints, bool closed, const Rect& clip);
    // Pixels of a rounded box (an ellipse when the corners span the whole box).
    void RoundShape(Rect box, int ellipseWidth, int ellipseHeight);
    void DrawKeyed(int x, int y, const Bitmap& src, const Color* key);
    // A text run (see CanvasText.cpp) with its cell's top-left at `at`
    // (bitmap coordinates); the caller holds the glyph cache's lock.
    void DrawRun(Point at, const TextRun& run, const Rect& clip);
    // The same glyph by glyph, for runs whose glyphs overlap.
    void DrawRunByGlyph(Point at, const TextRun& run, const Rect& clip);
    // The run's pixels that several glyphs touch, inside `vis`.
    void DrawShared(Point at, const TextRun& run, const Rect& vis);

    Bitmap* target_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Point origin_;
    Point penPos_;
    Rect clip_;
    bool clipSet_ = false;
    bool opaqueBackground_ = false;
    StretchMode stretchMode_ = StretchMode::ColorOnColor;
};

} // namespace gfx
