#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Point.h"

namespace resources {

// Which of a button's two strips: the up strip or the strip shown while down.
enum class StripPress { Up, Down };

// Colours of a text button strip. `back` is what lies around the button: its
// four corner pixels take it, which rounds the button and, as the top-left
// pixel, is the colour a transparent picture button leaves out.
struct TextButtonColors {
    gfx::Color face = gfx::Color::FromRgb(0xD6DCE6);
    gfx::Color over = gfx::Color::FromRgb(0xEAF0F8);
    gfx::Color disabled = gfx::Color::FromRgb(0xC8C8C8);
    gfx::Color outline = gfx::Color::FromRgb(0x4A5568);
    gfx::Color back = gfx::Color::BtnFace();
};

// A strip of `frames` (1..3) frames of `frame` size side by side: normal,
// pointer over, disabled. The faces are flat from (2, 2) inwards, so a window
// can flood-fill a frame from (3, 3) to recolour it; the caption is drawn
// later by the button.
gfx::Bitmap TextButtonStrip(gfx::Size frame, int frames, const TextButtonColors& colors,
                            StripPress press);

enum class FrameGlyph { Minimise, Close };

// Colours of the 22x22 minimise and close buttons of the window frame.
struct FrameButtonColors {
    gfx::Color face = gfx::Color::FromRgb(0xDCE1EA);
    gfx::Color over = gfx::Color::FromRgb(0xF4F7FB);
    gfx::Color outline = gfx::Color::FromRgb(0x3E4756);
    gfx::Color glyph = gfx::Color::FromRgb(0x262D3A);
    gfx::Color overGlyph = gfx::Color::FromRgb(0x262D3A);
    gfx::Color back = gfx::Color::BtnFace();
};

constexpr int kFrameButtonSide = 22;

// A 44x22 strip: normal frame, pointer-over frame.
gfx::Bitmap FrameButtonStrip(FrameGlyph glyph, const FrameButtonColors& colors, StripPress press);

// The red a close button turns under the pointer.
inline constexpr gfx::Color kCloseRed = gfx::Color::FromRgb(0xD8453A);

// The close button's usual colours: it turns red under the pointer.
FrameButtonColors CloseButtonColors();
// The close button beside a minimise button in `frame`: the same, but `red`
// with a white glyph under the pointer.
FrameButtonColors CloseColors(FrameButtonColors frame, gfx::Color red);

// Channel-wise brighter or darker, saturating.
gfx::Color Lighter(gfx::Color c, int amount);
gfx::Color Darker(gfx::Color c, int amount);

} // namespace resources
