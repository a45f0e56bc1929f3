/*
 * Paints strips of button frames side by side in one bitmap, for text buttons and for the minimise
 * and close buttons of a title bar. Both strip functions run each frame through Shell(), which
 * lays down outline, face, bevel and rounded corners; frame buttons then get their glyph on top.
 * The bevel tones are derived from the face colour by Lighter() and Darker(), so a caller supplies
 * only flat colours.
 */
#include "resources/common/ButtonStrips.h"

#include "platform/gfx/Canvas.h"

#include <algorithm>
#include <cstdlib>

namespace resources {
namespace {

using gfx::Color;
using gfx::Point;
using gfx::Rect;

std::uint8_t Clamp(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

Color Mix(Color a, Color b) {
    return Color(static_cast<std::uint8_t>((a.R() + b.R()) / 2),
                 static_cast<std::uint8_t>((a.G() + b.G()) / 2),
                 static_cast<std::uint8_t>((a.B() + b.B()) / 2));
}

void Fill(gfx::Canvas& c, Rect r, Color color) {
    c.GetBrush() = gfx::Brush{color, gfx::BrushStyle::Solid};
    c.FillRect(r);
}

// The shell every button frame shares: outline, rounded corners, flat face and
// a one-pixel bevel that is raised when up and sunken when down.
void Shell(gfx::Canvas& c, Rect r, Color face, Color outline, Color back, StripPress press) {
    c.SetPen(gfx::Pen{outline});
    c.GetBrush() = gfx::Brush{face, gfx::BrushStyle::Solid};
    c.Rectangle(r);
    // A Rect's right and bottom lie just outside it, so the last column and row are one less: a 22
    // pixel frame at 0 has rt = 21.
    const int l = r.left, t = r.top, rt = r.right - 1, b = r.bottom - 1;
    if (press == StripPress::Up) {
        Fill(c, {l + 1, t + 1, rt, t + 2}, Lighter(face, 48));
        Fill(c, {l + 1, t + 2, l + 2, b}, Lighter(face, 48));
        Fill(c, {l + 1, b - 1, rt, b}, Darker(face, 36));
        Fill(c, {rt - 1, t + 2, rt, b - 1}, Darker(face, 36));
    } else {
        Fill(c, {l + 1, t + 1, rt, t + 2}, Darker(face, 60));
        Fill(c, {l + 1, t + 2, l + 2, b}, Darker(face, 60));
    }
    // Soften the outline's corners towards the background, then round them.
    const Color soft = Mix(outline, back);
    for (Point p : {Point{l + 1, t}, Point{l, t + 1}, Point{rt - 1, t}, Point{rt, t + 1},
                    Point{l + 1, b}, Point{l, b - 1}, Point{rt - 1, b}, Point{rt, b - 1}})
        c.SetPixel(p.x, p.y, soft);
    // No transparency is involved: the corners look round only on a surface coloured exactly
    // `back`.
    for (Point p : {Point{l, t}, Point{rt, t}, Point{l, b}, Point{rt, b}})
        c.SetPixel(p.x, p.y, back);
}

// Both glyphs start 6 pixels into the frame, which centres their 10 pixel width in 22. The cross
// sets pixels within one step of either diagonal: row v = 0 gets u = 0, 1, 8 and 9, and row v = 4
// gets u = 3 to 6, where the arms meet.
void Glyph(gfx::Canvas& c, FrameGlyph glyph, int ox, int oy, Color color) {
    if (glyph == FrameGlyph::Minimise) {
        Fill(c, {ox + 6, oy + 13, ox + 16, oy + 16}, color);
        return;
    }
    // A bold cross, symmetric about both diagonals of its 10x10 square.
    for (int v = 0; v < 10; ++v)
        for (int u = 0; u < 10; ++u)
            if (std::abs(u - v) <= 1 || std::abs(u + v - 9) <= 1)
                c.SetPixel(ox + 6 + u, oy + 6 + v, color);
}

} // namespace

// Each channel stops at 0 or 255: 0xF0 + 48 gives 255 rather than wrapping to 32. Darker() by the
// same amount therefore need not restore the colour.
Color Lighter(Color c, int amount) {
    return Color(Clamp(c.R() + amount), Clamp(c.G() + amount), Clamp(c.B() + amount));
}

Color Darker(Color c, int amount) {
    return Lighter(c, -amount);
}

gfx::Bitmap TextButtonStrip(gfx::Size frame, int frames, const TextButtonColors& colors,
                            StripPress press) {
    // The face table below has three entries, so a count of 0 becomes 1 and 5 becomes 3.
    frames = std::clamp(frames, 1, 3);
    if (frame.width < 6 || frame.height < 6) return gfx::Bitmap();
    gfx::Bitmap strip(frame.width * frames, frame.height, gfx::PixelFormat::Bgr24, colors.back);
    gfx::Canvas c(strip);
    const Color faces[3] = {colors.face, colors.over, colors.disabled};
    for (int i = 0; i < frames; ++i) {
        const Rect r = Rect::FromXywh(i * frame.width, 0, frame.width, frame.height);
        const bool disabled = i == 2;
        const Color outline = disabled ? Mix(colors.outline, colors.disabled) : colors.outline;
        // The disabled frame never looks pressed.
        Shell(c, r, faces[i], outline, colors.back, disabled ? StripPress::Up : press);
    }
    return strip;
}

FrameButtonColors CloseButtonColors() {
    return CloseColors({}, kCloseRed);
}

// Changes only the pointer-over colours of its own copy, so the resting frame still matches the
// other buttons on the bar.
FrameButtonColors CloseColors(FrameButtonColors frame, Color red) {
    frame.over = red;
    frame.overGlyph = Color::White();
    return frame;
}

gfx::Bitmap FrameButtonStrip(FrameGlyph glyph, const FrameButtonColors& colors, StripPress press) {
    constexpr int s = kFrameButtonSide;
    gfx::Bitmap strip(2 * s, s, gfx::PixelFormat::Bgr24, colors.back);
    gfx::Canvas c(strip);
    // When pressed, the glyph moves one pixel right and down while the shell stays put. Each shell
    // must come before its glyph, since its face fills the frame.
    const int shift = press == StripPress::Down ? 1 : 0;
    Shell(c, Rect::FromXywh(0, 0, s, s), colors.face, colors.outline, colors.back, press);
    Glyph(c, glyph, shift, shift, colors.glyph);
    Shell(c, Rect::FromXywh(s, 0, s, s), colors.over, colors.outline, colors.back, press);
    Glyph(c, glyph, s + shift, shift, colors.overGlyph);
    return strip;
}

} // namespace resources
